#pragma once
// AppShell: the frame around every page of a signed-in user. It chooses the wide layout (rail, top
// bar) or the compact one (app bar, bottom bar, drawer) by the window's width, offers the office's
// or one company's navigation, frames the page (client frame, acting-as banner) and keeps the
// automatic depreciation running while any signed-in page is shown.
#include "core/l10n/app_l10n.h"
#include "features/companies/domain/company.h"
#include "features/shell/presentation/nav_item.h"
#include "routing/router_view.h"

#include <QPointer>

#include <optional>

namespace merivane {

class GoRouter;
class ShellBody;

class AppShell : public ShellFrame {
    Q_OBJECT
public:
    explicit AppShell(GoRouter& router, QWidget* parent = nullptr);

    // The office's navigation: administration for staff, the office board and the declarations
    // section for an accounting office, the rest for everyone.
    static QList<NavSection> sections(const AppL10n& l10n, bool isStaff, bool isOffice);
    // One company's navigation, by its modules; without a company every module entry is listed.
    static QList<NavSection> ownerSections(const AppL10n& l10n, const std::optional<Company>& company, bool isRentACar);
    // The route whose entry is highlighted at the location: the longest matching path, else the
    // companies entry on a client's pages.
    static std::optional<AppRoute> activeRoute(const QString& location, const QList<NavSection>& sections);
    // "/" matches only itself; any other route its own path and everything below it.
    static bool matches(const QString& location, AppRoute route);

    // The compact layout's bottom entries (before "Menu"): three office entries, or up to four of the
    // company's main pages.
    static QList<NavItem> bottomItems(const AppL10n& l10n, bool ownerMode, const std::optional<Company>& company,
                                      bool isRentACar);
    // The index of the selected bottom entry; items.size() selects "Menu".
    static int selectedBottomItem(const QString& location, const QList<NavItem>& items, bool clientLocation);

    ShellBody* body() const { return body_; }

private:
    ShellBody* body_;
};

} // namespace merivane
