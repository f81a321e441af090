// The navigation the shell offers: the office's sections, a company's sections, the highlighted
// entry and the compact layout's bottom entries.
#include "features/companies/domain/company_module.h"
#include "features/shell/presentation/app_shell.h"
#include "features/shell/presentation/shell_neighbours.h"

namespace merivane {

namespace {

NavItem entry(AppIcon icon, QString label, AppRoute route) { return NavItem {icon, std::move(label), route, std::nullopt}; }

// Whether the company uses one of the modules; without a company every entry is shown.
bool hasAny(const std::optional<Company>& company, const QList<CompanyModule>& modules)
{
    return !company || company->hasAny(modules);
}

} // namespace

QList<NavItem> itemsOf(const QList<NavSection>& sections)
{
    QList<NavItem> items;
    for (const NavSection& section : sections)
        items += section.items;
    return items;
}

QList<NavSection> AppShell::sections(const AppL10n& l, bool isStaff, bool isOffice)
{
    using namespace ShellIcons;
    QList<NavSection> result;
    NavSection first;
    if (isStaff)
        first.items << entry(adminPanel, l.pick("Administrimi", "Administration", "Administracija"), AppRoute::staffConsole);
    first.items << entry(apartment, l.pick("Kompanitë", "Companies", "Firme"), AppRoute::home);
    if (isOffice)
        first.items << entry(dashboard, l.pick("Paneli i zyrës", "Office board", "Tabla kancelarije"), AppRoute::officeBoard);
    first.items << entry(upload, l.pick("Importo", "Import", "Uvoz"), AppRoute::importHub)
                << entry(settings, l.pick("Cilësimet", "Settings", "Podešavanja"), AppRoute::settings);
    result << first;
    if (isOffice) {
        result << NavSection {
            l.pick("Deklarimet e zyrës", "Office declarations", "Prijave kancelarije"),
            {entry(document, l.pick("Deklarimet", "Declarations", "Prijave"), AppRoute::declarations),
             entry(openBook, l.pick("Librat ATK", "ATK books", "PAK knjige"), AppRoute::books),
             entry(summary, l.pick("Pasqyrat Financiare", "Financial statements", "Finansijski izveštaji"), AppRoute::officeStatements),
             entry(scales, l.pick("Analizë Fitim/Humbje", "Profit/loss analysis", "Analiza dobiti/gubitka"), AppRoute::analysis),
             entry(trendingDown, l.pick("Zhvlerësimi", "Depreciation", "Amortizacija"), AppRoute::officeDepreciation)}};
    }
    result << NavSection {{},
                          {entry(installDesktop, l.pick("Instalo aplikacionin", "Install the app", "Instaliraj aplikaciju"), AppRoute::install),
                           entry(feedback, l.pick("Raporto problem", "Report a problem", "Prijavi problem"), AppRoute::report)}};
    return result;
}

QList<NavSection> AppShell::ownerSections(const AppL10n& l, const std::optional<Company>& company, bool isRentACar)
{
    using namespace ShellIcons;
    using M = CompanyModule;
    const bool showRentACar = isRentACar || (company && (company->sector == QStringLiteral("rentacar") || company->has(M::rent)));

    QList<NavSection> result;
    result << NavSection {{}, {entry(dashboard, l.pick("Paneli", "Dashboard", "Panel"), AppRoute::client)}};

    NavSection client {l.pick("Klienti", "Client", "Klijent"), {}};
    client.items << entry(longReceipt, l.pick("Faturat e shitjes", "Sales invoices", "Izlazne fakture"), AppRoute::sales);
    if (hasAny(company, {M::accounting, M::pos, M::rest, M::agent}))
        client.items << entry(shoppingBag, l.pick("Blerjet", "Purchases", "Nabavke"), AppRoute::purchases);
    if (hasAny(company, {M::accounting, M::pos, M::rest}))
        client.items << entry(bank, l.pick("Banka & arka", "Bank & cash", "Banka i kasa"), AppRoute::bank);
    client.items << entry(people, l.pick("Blerësit & furnitorët", "Customers & suppliers", "Kupci i dobavljači"), AppRoute::partners);
    if (hasAny(company, {M::accounting, M::sef, M::pos, M::rest, M::agent, M::clinic}))
        client.items << entry(inventory, l.pick("Artikujt", "Items", "Artikli"), AppRoute::items);
    if (hasAny(company, {M::accounting, M::pos, M::rest, M::clinic}))
        client.items << entry(badge, l.pick("Pagat", "Payroll", "Plate"), AppRoute::payroll);
    if (showRentACar)
        client.items << entry(car, QStringLiteral("Rent a Car"), AppRoute::rentACar);
    if (hasAny(company, {M::accounting})) {
        client.items << entry(homeWork, l.pick("Qiraja", "Rent", "Zakup"), AppRoute::rent)
                     << entry(trendingDown, l.pick("Asetet", "Fixed assets", "Osnovna sredstva"), AppRoute::assets)
                     << entry(openBook, l.pick("Ditari", "Ledger", "Glavna knjiga"), AppRoute::ledger)
                     << entry(tableRows, l.pick("Kartelat", "Cards & reports", "Kartice"), AppRoute::cards)
                     << entry(history, l.pick("Auditimi", "Audit log", "Revizija"), AppRoute::audit)
                     << entry(percent, l.pick("TVSH", "VAT", "PDV"), AppRoute::vat)
                     << entry(summary, l.pick("Raportet", "Reports", "Izveštaji"), AppRoute::reports)
                     << entry(calendarTick, l.pick("Afatet", "Deadlines", "Rokovi"), AppRoute::deadlines);
    }
    result << client;

    // The section is there when some module of the company has an application of its own, even when
    // none of the four entries below applies (rent-a-car is reached through its own page).
    if (company && std::any_of(company->modules.cbegin(), company->modules.cend(),
                               [](CompanyModule m) { return appUrl(m).has_value(); })) {
        NavSection modules {l.pick("Modulet", "Modules", "Moduli"), {}};
        const struct {
            M module;
            AppIcon icon;
            const char *sq, *en, *sr;
        } apps[] = {{M::pos, pointOfSale, "Hap arkën", "Open the till", "Otvori kasu"},
                    {M::rest, cafe, "Hap lokalin", "Open the venue", "Otvori lokal"},
                    {M::agent, mapPin, "Hap agjentin", "Open the agent app", "Otvori agenta"},
                    {M::clinic, medicalBag, "Hap klinikën", "Open the clinic", "Otvori kliniku"}};
        for (const auto& app : apps) {
            if (company->has(app.module))
                modules.items << NavItem {app.icon, l.pick(app.sq, app.en, app.sr), std::nullopt, appUrl(app.module)};
        }
        result << modules;
    }
    result << NavSection {l.pick("Sistemi", "System", "Sistem"),
                          {entry(settings, l.pick("Cilësimet", "Settings", "Podešavanja"), AppRoute::settings)}};
    return result;
}

bool AppShell::matches(const QString& location, AppRoute route)
{
    if (route == AppRoute::home)
        return location == QStringLiteral("/");
    const QString path = pathOf(route);
    return location == path || location.startsWith(path + QLatin1Char('/'));
}

std::optional<AppRoute> AppShell::activeRoute(const QString& location, const QList<NavSection>& sections)
{
    const QList<NavItem> items = itemsOf(sections);
    std::optional<AppRoute> best;
    qsizetype bestLength = -1;
    for (const NavItem& item : items) {
        if (!item.route || !matches(location, *item.route))
            continue;
        const qsizetype length = pathOf(*item.route).size();
        if (length > bestLength) {
            best = item.route;
            bestLength = length;
        }
    }
    if (best)
        return best;
    if (location.startsWith(QStringLiteral("/klientet")) || ClientFrame::isClientLocation(location)) {
        for (const NavItem& item : items) {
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
            if (item.route == AppRoute::home || item.route == AppRoute::importHub || item.route == AppRoute::settings)
                result << item;
        }
        return result;
    }
    const QList<AppRoute> main {AppRoute::client, AppRoute::sales, AppRoute::purchases, AppRoute::items, AppRoute::deadlines};
    for (const NavItem& item : itemsOf(ownerSections(l, company, isRentACar))) {
        if (item.route && main.contains(*item.route) && result.size() < 4)
            result << item;
    }
    return result;
}

int AppShell::selectedBottomItem(const QString& location, const QList<NavItem>& items, bool clientLocation)
{
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].route && matches(location, *items[i].route))
            return i;
    }
    if (clientLocation) {
        for (int i = 0; i < items.size(); ++i) {
            if (items[i].route == AppRoute::home)
                return i;
        }
    }
    return int(items.size());
}

} // namespace merivane
