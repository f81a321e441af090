#pragma once
// ShellBody: what AppShell shows around its page area, rebuilt from the router's location and the
// providers it watches. Only the chrome is rebuilt; the page area moves into the new chrome.
#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "features/auth/domain/app_user.h"
#include "features/companies/domain/company.h"
#include "features/shell/presentation/nav_item.h"

#include <QPointer>

class QShortcut;

namespace merivane {

class GoRouter;

// Everything the chrome is drawn from; a new value rebuilds the chrome.
struct ShellState {
    bool compact = false;
    QString location;
    std::optional<QString> ownerId;
    std::optional<QString> actingId;
    QString actingName;
    std::optional<Company> selected;
    bool isRentACar = false;
    bool clientLocation = false;
    bool isStaff = false;
    bool isOffice = false;
    QString firmName;
    AppUserPtr user;
    bool railCollapsed = false;
    QString locale;
    Brightness brightness = Brightness::dark;

    // The owner's company: the selected one while an owner id is set.
    std::optional<Company> company() const { return ownerId ? selected : std::nullopt; }
    bool operator==(const ShellState&) const = default;
};

class ShellBody : public ConsumerWidget {
    Q_OBJECT
public:
    ShellBody(GoRouter& router, QWidget* pageArea, QWidget* parent = nullptr);

    const ShellState& state() const { return state_; }
    void openDrawer();
    void closeDrawer();
    bool isDrawerOpen() const;
    QWidget* drawer() const { return drawer_; }

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuildChrome();
    QWidget* framedPage(QWidget* parent);
    QWidget* wideLayout();
    QWidget* compactLayout();
    QWidget* topBar(QWidget* parent);
    QWidget* title(QWidget* parent);
    QWidget* bottomBar(QWidget* parent);
    QWidget* rail(bool inDrawer, QWidget* parent);
    QWidget* accountMenu(QWidget* parent);
    void placeOverlays();
    void open(const NavItem& item);

    QPointer<GoRouter> router_;
    QWidget* pageArea_;
    QWidget* chrome_ = nullptr;
    QWidget* scrim_ = nullptr;
    QWidget* drawer_ = nullptr;
    QList<QShortcut*> searchShortcuts_;
    ShellState state_;
    bool hasState_ = false;
    bool focusTaken_ = false;
    std::optional<QString> selecting_;
};

} // namespace merivane
