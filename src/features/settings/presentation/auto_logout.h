#pragma once
// The automatic sign-out of this device: the chosen minutes (a preference of the device, not of the
// account), the watcher around the shell that signs the user out after that long without input,
// and the "This device" section of the settings where the minutes are chosen.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "core/state/providers.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QTimer;

namespace merivane {

// The minutes without input after which the user is signed out; 0 is never.
class AutoLogoutMinutes : public Notifier<int> {
public:
    int build() override;
    // Changes the state first (the watcher restarts at once), then stores it.
    QCoro::Task<> set(int minutes);
};

extern const NotifierProvider<AutoLogoutMinutes> autoLogoutMinutesProvider;

// The length of a minute for the watcher's timer: 60,000 ms; tests make it short.
extern const Provider<int> inactivityMinuteMsProvider;

// The choices offered, in order: never, 15 and 30 minutes, 1 and 4 hours.
const QList<int>& autoLogoutChoices();
// "Never", "<n> min" below an hour, else the whole hours "<n> h".
QString autoLogoutLabel(int minutes, const AppL10n& l10n);

// Wraps the shell and signs the user out once the chosen minutes pass without a mouse button
// press, a wheel turn or a key press in any window of the program (dialogs included; hovering and
// releases do not count). One one-shot timer; a change of the minutes restarts it at once.
class InactivityWatcher : public ConsumerWidget {
    Q_OBJECT
public:
    explicit InactivityWatcher(QWidget* child, QWidget* parent = nullptr);
    ~InactivityWatcher() override;
    QTimer* timer() const { return timer_; }

protected:
    void build(WidgetRef& ref) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restart();
    void signOut();

    QTimer* timer_;
    bool started_ = false;
};

// The "This device" section: the automatic sign-out card with its drop-down.
class DeviceSection : public ConsumerWidget {
    Q_OBJECT
public:
    explicit DeviceSection(QWidget* parent = nullptr);
    QComboBox* choices() const { return choices_; }

protected:
    void build(WidgetRef& ref) override;

private:
    class SectionTitle* title_;
    QLabel* cardTitle_;
    QLabel* hint_;
    QComboBox* choices_;
    QList<int> offered_;
};

} // namespace merivane
