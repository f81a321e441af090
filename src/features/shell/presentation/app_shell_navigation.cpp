// The navigation the shell offers: the office's sections, a company's sections, the highlighted
// entry and the compact layout's bottom entries.
#include "features/companies/domain/company_module.h"
#include "features/shell/presentation/app_shell.h"
#include "features/shell/presentation/shell_neighbours.h"

namespace merivane {

namespace {

// Makes an entry for a page of the application: the route is set and the web address stays empty.
// Entries for outside addresses are built by hand in ownerSections, the other way round.
NavItem entry(AppIcon icon, QString label, AppRoute route) { return NavItem {icon, std::move(label), route, std::nullopt}; }

// Whether the company uses one of the modules; without a company every entry is shown.
bool hasAny(const std::optional<Company>& company, const QList<CompanyModule>& modules)
{
    // The empty optional is tested first, so the company is only dereferenced when there is one.
    return !company || company->hasAny(modules);
}

} // namespace

// Section titles are dropped, and nothing is sorted or merged. The order matters to the callers:
// bottomItems fills its places from the front, and activeRoute keeps the earlier of two equally
// long matches.
QList<NavItem> itemsOf(const QList<NavSection>& sections)
{
    QList<NavItem> items;
    for (const NavSection& section : sections)
        items += section.items;
    return items;
}

QList<NavSection> AppShell::sections(const AppL10n& l, bool isStaff, bool isOffice)
{
    QList<NavSection> result;
    NavSection first;
    // Administration is added before anything else so that it stands above Companies. A user who
    // is both staff and office gets both extra entries, in the order Administration, Companies,
    // Office board, Import, Settings.
    if (isStaff)
        first.items << entry(AppIcon::adminPanelSettings, l.translate("AppShellNavigation", "Administration"), AppRoute::staffConsole);
    first.items << entry(AppIcon::apartment, l.translate("AppShellNavigation", "Companies"), AppRoute::home);
    if (isOffice)
        first.items << entry(AppIcon::dashboard, l.translate("AppShellNavigation", "Office board"), AppRoute::officeBoard);
    first.items << entry(AppIcon::upload, l.translate("AppShellNavigation", "Import"), AppRoute::importHub)
                << entry(AppIcon::settings, l.translate("AppShellNavigation", "Settings"), AppRoute::settings);
    result << first;
    if (isOffice) {
        result << NavSection {
            l.translate("AppShellNavigation", "Office declarations"),
            {entry(AppIcon::description, l.translate("AppShellNavigation", "Declarations"), AppRoute::declarations),
             entry(AppIcon::menuBook, l.translate("AppShellNavigation", "ATK books"), AppRoute::books),
             entry(AppIcon::summarize, l.translate("AppShellNavigation", "Financial statements"), AppRoute::officeStatements),
             entry(AppIcon::balance, l.translate("AppShellNavigation", "Profit/loss analysis"), AppRoute::analysis),
             entry(AppIcon::trendingDown, l.translate("AppShellNavigation", "Depreciation"), AppRoute::officeDepreciation)}};
    }
    // The empty title means that no heading is drawn over these two entries; they are offered to
    // everyone, whatever the flags.
    result << NavSection {{},
                          {entry(AppIcon::installDesktop, l.translate("AppShellNavigation", "Install the app"), AppRoute::install),
                           entry(AppIcon::feedback, l.translate("AppShellNavigation", "Report a problem"), AppRoute::report)}};
    return result;
}

QList<NavSection> AppShell::ownerSections(const AppL10n& l, const std::optional<Company>& company, bool isRentACar)
{
    using M = CompanyModule;
    // Any one of three signs is enough: the caller's flag, the company's sector or its rent
    // module. Without a company only the flag decides, unlike the hasAny entries below, which then
    // all appear.
    const bool showRentACar = isRentACar || (company && (company->sector == QStringLiteral("rentacar") || company->has(M::rent)));

    QList<NavSection> result;
    result << NavSection {{}, {entry(AppIcon::dashboard, l.translate("AppShellNavigation", "Dashboard"), AppRoute::client)}};

    NavSection client {l.translate("AppShellNavigation", "Client"), {}};
    client.items << entry(AppIcon::receiptLong, l.translate("AppShellNavigation", "Sales invoices"), AppRoute::sales);
    // Each condition lists the modules that need the page. A company with only the sef module, for
    // example, gets sales invoices, customers and items from this section, but no purchases, bank
    // or payroll.
    if (hasAny(company, {M::accounting, M::pos, M::rest, M::agent}))
        client.items << entry(AppIcon::shoppingBag, l.translate("AppShellNavigation", "Purchases"), AppRoute::purchases);
    if (hasAny(company, {M::accounting, M::pos, M::rest}))
        client.items << entry(AppIcon::accountBalance, l.translate("AppShellNavigation", "Bank & cash"), AppRoute::bank);
    client.items << entry(AppIcon::people, l.translate("AppShellNavigation", "Customers & suppliers"), AppRoute::partners);
    if (hasAny(company, {M::accounting, M::sef, M::pos, M::rest, M::agent, M::clinic}))
        client.items << entry(AppIcon::inventory2, l.translate("AppShellNavigation", "Items"), AppRoute::items);
    if (hasAny(company, {M::accounting, M::pos, M::rest, M::clinic}))
        client.items << entry(AppIcon::badge, l.translate("AppShellNavigation", "Payroll"), AppRoute::payroll);
    if (showRentACar)
        client.items << entry(AppIcon::directionsCar, QStringLiteral("Rent a Car"), AppRoute::rentACar);
    // These pages hang on accounting alone, so a company with only the till or the clinic sees
    // none of them.
    if (hasAny(company, {M::accounting})) {
        client.items << entry(AppIcon::homeWork, l.translate("AppShellNavigation", "Rent"), AppRoute::rent)
                     << entry(AppIcon::trendingDown, l.translate("AppShellNavigation", "Fixed assets"), AppRoute::assets)
                     << entry(AppIcon::menuBook, l.translate("AppShellNavigation", "Ledger"), AppRoute::ledger)
                     << entry(AppIcon::tableRows, l.translate("AppShellNavigation", "Cards & reports"), AppRoute::cards)
                     << entry(AppIcon::history, l.translate("AppShellNavigation", "Audit log"), AppRoute::audit)
                     << entry(AppIcon::percent, l.translate("AppShellNavigation", "VAT"), AppRoute::vat)
                     << entry(AppIcon::summarize, l.translate("AppShellNavigation", "Reports"), AppRoute::reports)
                     << entry(AppIcon::eventAvailable, l.translate("AppShellNavigation", "Deadlines"), AppRoute::deadlines);
    }
    result << client;

    // The section is there when some module of the company has an application of its own, even when
    // none of the four entries below applies (rent-a-car is reached through its own page).
    if (company && std::any_of(company->modules.cbegin(), company->modules.cend(),
                               [](CompanyModule m) { return appUrl(m).has_value(); })) {
        NavSection modules {l.translate("AppShellNavigation", "Modules"), {}};
        // The texts are kept as untranslated keys. QT_TRANSLATE_NOOP only marks them for the
        // translation tools; the loop below does the translating with the same context, which must
        // stay the same in both places.
        const struct {
            M module;
            AppIcon icon;
            const char* text;
        } apps[] = {{M::pos, AppIcon::pointOfSale, QT_TRANSLATE_NOOP("AppShellNavigation", "Open the till")},
                    {M::rest, AppIcon::localCafe, QT_TRANSLATE_NOOP("AppShellNavigation", "Open the venue")},
                    {M::agent, AppIcon::place, QT_TRANSLATE_NOOP("AppShellNavigation", "Open the agent app")},
                    {M::clinic, AppIcon::medicalServices, QT_TRANSLATE_NOOP("AppShellNavigation", "Open the clinic")}};
        for (const auto& app : apps) {
            // These entries carry a web address and no route, so activeRoute, bottomItems and
            // selectedBottomItem all pass over them and they are never highlighted.
            if (company->has(app.module))
                modules.items << NavItem {app.icon, l.translate("AppShellNavigation", app.text), std::nullopt, appUrl(app.module)};
        }
        result << modules;
    }
    result << NavSection {l.translate("AppShellNavigation", "System"),
                          {entry(AppIcon::settings, l.translate("AppShellNavigation", "Settings"), AppRoute::settings)}};
    return result;
}

bool AppShell::matches(const QString& location, AppRoute route)
{
    if (route == AppRoute::home)
        return location == QStringLiteral("/");
    const QString path = pathOf(route);
    // The added slash keeps a neighbour with the same beginning from matching: for a path "/a",
    // the locations "/a" and "/a/7" match but "/ab" does not. The location is compared as it
    // stands, so a query straight after the path would not match.
    return location == path || location.startsWith(path + QLatin1Char('/'));
}

std::optional<AppRoute> AppShell::activeRoute(const QString& location, const QList<NavSection>& sections)
{
    // The items are searched in two passes: first for the longest matching path, then, only if
    // nothing matched, for the companies entry.
    const QList<NavItem> items = itemsOf(sections);
    std::optional<AppRoute> best;
    // Starts below every possible length, so the first match is taken whatever its path.
    qsizetype bestLength = -1;
    for (const NavItem& item : items) {
        if (!item.route || !matches(location, *item.route))
            continue;
        const qsizetype length = pathOf(*item.route).size();
        // With entries at "/a" and "/a/b", the location "/a/b/c" matches both, and the second wins
        // by 4 characters to 2 wherever it stands in the list. The strict comparison leaves a tie
        // with the earlier entry.
        if (length > bestLength) {
            best = item.route;
            bestLength = length;
        }
    }
    if (best)
        return best;
    // Reached only when no entry matched by path. The company's own sections have no companies
    // entry, so there the search finds nothing and no entry is highlighted.
    if (location.startsWith(QStringLiteral("/klientet")) || ClientFrame::isClientLocation(location)) {
        for (const NavItem& item : items) {
            // An empty optional is unequal to any route, so web entries need no check of their own
            // here.
            if (item.route == AppRoute::home)
                return AppRoute::home;
        }
    }
    return std::nullopt;
}

QList<NavItem> AppShell::bottomItems(const AppL10n& l, bool ownerMode, const std::optional<Company>& company,
                                     bool isRentACar)
{
    QList<NavItem> result;
    if (!ownerMode) {
        // The same entries as in the office sections, whatever the office's status.
        for (const NavItem& item : itemsOf(sections(l, false, false))) {
            // The result follows the order of the sections: Companies, Import, Settings.
            if (item.route == AppRoute::home || item.route == AppRoute::importHub || item.route == AppRoute::settings)
                result << item;
        }
        return result;
    }
    // This list only says which pages may appear; their order comes from ownerSections, so
    // reordering it here changes nothing.
    const QList<AppRoute> main {AppRoute::client, AppRoute::sales, AppRoute::purchases, AppRoute::items, AppRoute::deadlines};
    for (const NavItem& item : itemsOf(ownerSections(l, company, isRentACar))) {
        // Pages the company's modules do not offer are simply absent. A company with only the
        // clinic module gets three entries (dashboard, sales, items), while one with accounting
        // fills all four with dashboard, sales, purchases and items.
        if (item.route && main.contains(*item.route) && result.size() < 4)
            result << item;
    }
    return result;
}

int AppShell::selectedBottomItem(const QString& location, const QList<NavItem>& items, bool clientLocation)
{
    // The first match wins here, not the longest as in activeRoute, so the order of the items
    // would count if one entry's path lay below another's.
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].route && matches(location, *items[i].route))
            return i;
    }
    // A client's page opened from the office belongs under Companies. The company's own bottom
    // entries have no such item, so there the search falls through to "Menu".
    if (clientLocation) {
        for (int i = 0; i < items.size(); ++i) {
            if (items[i].route == AppRoute::home)
                return i;
        }
    }
    // One past the last entry stands for "Menu", so a caller must not use the result as an index
    // into items without checking it.
    return int(items.size());
}

} // namespace merivane
