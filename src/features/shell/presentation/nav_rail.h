#pragma once
// The navigation rail (full, or collapsed to icons), its brand and toggle, and the account menu.
// They show what the shell gives them and report the user's choices through callbacks.
#include "core/widgets/rail_toggle.h"
#include "features/auth/domain/app_user.h"
#include "features/shell/presentation/nav_item.h"

#include <QToolButton>
#include <QWidget>

#include <functional>

class QMenu;

namespace merivane {

using OpenItemFn = std::function<void(const NavItem&)>;

struct RailModel {
    QList<NavSection> sections;
    std::optional<AppRoute> active;
    bool collapsed = false; // ignored in the drawer, which always shows the full rail
    bool inDrawer = false;
    QString brandTitle;     // the firm's name, else the user's name, else the product's
};

// The brand's title: the firm's name when known and not empty, else the signed-in user's name
// (even an empty one), else "Merivane".
QString railBrandTitle(const QString& firmName, const AppUserPtr& user);

// A column 232 wide with the brand, the toggle and the titled sections; collapsed: IconRail.
class Rail : public QWidget {
    Q_OBJECT
public:
    Rail(const RailModel& model, OpenItemFn onOpen, std::function<void()> onToggle, QWidget* parent = nullptr);
    static constexpr int width = 232;
};

// A column 64 wide of icon buttons, with the compact brand and the toggle on top.
class IconRail : public QWidget {
    Q_OBJECT
public:
    IconRail(const QList<NavItem>& entries, std::optional<AppRoute> active, OpenItemFn onOpen,
             std::function<void()> onToggle, QWidget* parent = nullptr);
    static constexpr int width = 64;
};

// The brand mark alone (compact) or with the title above "MERIVANE".
class RailBrand : public QWidget {
    Q_OBJECT
public:
    RailBrand(bool compact, const QString& title, QWidget* parent = nullptr);
};

// The user's initials in a circle; its menu shows the name and e-mail and leads to the settings or
// signs out.
class AccountMenu : public QToolButton {
    Q_OBJECT
public:
    AccountMenu(const AppUserPtr& user, std::function<void()> onSettings, std::function<void()> onSignOut,
                QWidget* parent = nullptr);
    QMenu* accountMenu() const { return menu_; }

private:
    QMenu* menu_;
};

} // namespace merivane
