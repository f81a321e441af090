#pragma once
// Views of neighbouring features that the shell places, kept small until those features arrive:
// the client frame and its drawer menu and the assistant button. The inactivity sign-out that the
// shell places (InactivityWatcher) comes from the settings feature.
// Each keeps the name and arguments its feature will have, so the shell does not change then.
#include "features/settings/presentation/auto_logout.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace merivane {

// The frame of one client's pages: the client's header and menu around the page.
// Stands in until the client workspace arrives: it shows the page alone.
class ClientFrame : public QWidget {
    Q_OBJECT
public:
    ClientFrame(const QString& location, QWidget* page, QWidget* parent = nullptr);
    // Whether the location is one of a client's pages (the client page itself and the pages of
    // the client workspace: invoices, bank, payroll, ledger ...).
    static bool isClientLocation(const QString& location);
};

// The client menu in the compact layout's drawer.
class ClientMenuDrawer : public QWidget {
    Q_OBJECT
public:
    explicit ClientMenuDrawer(const QString& location, QWidget* parent = nullptr);
};

// The floating button that opens the assistant: with its label in the wide layout, round in the
// compact one. Stands in until the assistant arrives: pressing it does nothing yet.
class AssistantFab : public QWidget {
    Q_OBJECT
public:
    explicit AssistantFab(bool extended, QWidget* parent = nullptr);
    QToolButton* button() const { return button_; }

private:
    QToolButton* button_;
};

} // namespace merivane
