#pragma once
// The Banks section of the settings: the office's bank names with add, rename, delete and restore.
#include "core/state/consumer_widget.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class SectionTitle;

class BanksSection : public ConsumerWidget {
    Q_OBJECT
public:
    explicit BanksSection(QWidget* parent = nullptr);

    // The list the section shows and every edit starts from.
    QStringList shown() const { return shown_; }

    // The edits (the buttons open the name dialog, then call these). Each is queued and applied to
    // the list as it stands after the edits before it were stored, so quick edits never drop one
    // another. Nothing happens without a team id.
    void add(const QString& typed);
    void rename(const QString& oldName, const QString& typed);
    void remove(const QString& name);
    void restore();

protected:
    void build(WidgetRef& ref) override;

private:
    using Edit = std::function<std::optional<QStringList>(const QStringList& shown)>;
    void enqueue(Edit edit);
    QCoro::Task<> runEdits();
    void showList();
    QCoro::Task<> askAndAdd();
    QCoro::Task<> askAndRename(QString name);

    SectionTitle* title_;
    QPushButton* addButton_;
    QLabel* hint_;
    QVBoxLayout* rows_;
    QPushButton* restoreButton_;
    QStringList shown_;
    QStringList lastDelivered_;
    std::optional<QString> teamId_;
    std::deque<Edit> pending_;
    bool saving_ = false;
};

// The name dialog: title, one field "Bank" (focused, pre-filled when renaming), Cancel and Save;
// Enter saves. Gives the text as typed, or nothing when cancelled.
QCoro::Task<std::optional<QString>> askBankName(QWidget* context, QString title, QString current);

} // namespace merivane
