/*
 * Decides what stands in a client's menu, which entry counts as active and what opening one does,
 * without creating any widget. clientTabs lists the entries in display order, sets their badges
 * and keeps those the company's modules allow. groupClientTabs cuts that list into sections and
 * applies the search, isActive compares an entry with the location, and openClientTab carries out
 * the choice. Sections rest on order: entries of one section must stand next to each other in
 * clientTabs. The set of folded sections is the only changeable state kept between calls.
 */
#include "features/workspace/presentation/client_menu.h"

#include "core/l10n/app_l10n.h"
#include "core/platform/url_launcher.h"
#include "core/state/consumer_widget.h"
#include "features/invoices/domain/invoice.h"
#include "features/payroll/domain/employee.h"
#include "features/rentacar/domain/vehicle_rental.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QRegularExpression>
#include <QUrl>

namespace merivane {

namespace {

using M = CompanyModule;

// The path comes from the route itself, so isActive compares the location with the same path the
// entry leads to. Leaving the modules empty makes the entry visible for every company.
ClientTab routeTab(AppIcon icon, const QString& label, AppRoute route, QList<CompanyModule> modules = {})
{
    ClientTab tab;
    tab.icon = icon;
    tab.label = label;
    tab.kind = ClientTabKind::route;
    tab.route = route;
    tab.path = pathOf(route);
    tab.modules = std::move(modules);
    return tab;
}

// A page of the client workspace: "/klientet/:companyId/<sub>" matched by its last step.
ClientTab clientTab(AppIcon icon, const QString& label, AppRoute route, const QString& path,
                    QList<CompanyModule> modules = {})
{
    // The path is only used for matching; navigation goes by the route, with the company id
    // supplied in openClientTab.
    ClientTab tab;
    tab.icon = icon;
    tab.label = label;
    tab.kind = ClientTabKind::client;
    tab.route = route;
    tab.path = path;
    tab.modules = std::move(modules);
    return tab;
}

// An entry that leaves this program for a module's own address. It is external, so isActive never
// marks it, and it needs exactly the module it opens.
ClientTab appTab(AppIcon icon, const QString& label, CompanyModule module)
{
    ClientTab tab;
    tab.icon = icon;
    tab.label = label;
    tab.kind = ClientTabKind::app;
    tab.external = true;
    tab.app = module;
    tab.modules = {module};
    return tab;
}

// One of the listed modules is enough; an empty list asks for none.
bool isShown(const ClientTab& tab, const Company& company)
{
    return tab.modules.isEmpty() || company.hasAny(tab.modules);
}

// The last steps that isActive compares with the end of the location. Each path given to
// clientTab, other than "/klientet", must stand here too: otherwise "/librat" would be compared
// with the start of "/klientet/7/librat" and the entry would never be active.
const QStringList& clientSubPaths()
{
    static const QStringList paths {QStringLiteral("/librat"),      QStringLiteral("/cilesimet"),
                                    QStringLiteral("/fiskalizimi"), QStringLiteral("/dokumentet"),
                                    QStringLiteral("/kontimi"),     QStringLiteral("/veprimet")};
    return paths;
}

struct Badges {
    int purchases = 0;
    int sales = 0;
    int employees = 0;
    int openRentals = 0;
};

// A list that is absent leaves its counts at 0, the same as an empty one. Purchases count in any
// status, while other invoices count only once they are no longer drafts: a draft purchase, a
// draft sale and an issued sale give 1 purchase and 1 sale. Employees must be active, and rentals
// are looked at only for a company that rents cars.
Badges countBadges(const Company& company, const ClientMenuLists& lists, bool hasRentACar)
{
    Badges b;
    if (lists.invoices) {
        for (const Invoice& invoice : *lists.invoices) {
            if (invoice.companyId != company.id)
                continue;
            if (invoice.kind == InvoiceKind::purchase)
                ++b.purchases;
            else if (invoice.status != InvoiceStatus::draft)
                ++b.sales;
        }
    }
    if (lists.employees) {
        for (const Employee& employee : *lists.employees)
            if (employee.companyId == company.id && employee.isActive)
                ++b.employees;
    }
    if (hasRentACar && lists.rentals) {
        for (const VehicleRental& rental : *lists.rentals)
            if (rental.status == RentalStatus::open)
                ++b.openRentals;
    }
    return b;
}

} // namespace

// Works on a copy, so the call can be chained onto a freshly made entry. Whatever the entry should
// carry, such as a badge or the relative mark, must be set before this call, because later changes
// to the original do not reach the copy.
ClientTab ClientTab::inGroup(const QString& title, AppIcon icon) const
{
    ClientTab copy = *this;
    copy.group = title;
    copy.groupIcon = icon;
    return copy;
}

// The order of the tests matters. An external entry or one without a path is never active, even
// when it is marked relative. A relative entry is matched by pattern and its path is not compared
// at all.
bool ClientTab::isActive(const QString& location) const
{
    if (external || path.isEmpty())
        return false;
    if (relative) {
        // Matches the client's own page and nothing below it: "/klientet/7" and "/klientet/7/"
        // pass, "/klientet" and "/klientet/7/librat" do not.
        static const QRegularExpression clientPage(QStringLiteral("^/klientet/[^/]+/?$"));
        return clientPage.match(location).hasMatch();
    }
    if (path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("/klientet"))
        && clientSubPaths().contains(path))
        return location.endsWith(path);
    // The added slash keeps the match to whole steps: a path "/a" covers "/a" and "/a/b", but not
    // "/ab".
    return location == path || location.startsWith(path + QLatin1Char('/'));
}

// The order of the additions is the order on screen. A new entry belongs beside the others of its
// section, since groupClientTabs starts a new section whenever the title changes.
QList<ClientTab> clientTabs(const AppL10n& t, const Company& company, const ClientMenuLists& lists)
{
    const QString general = t.translate("ClientMenu", "General");
    const QString items = t.translate("ClientMenu", "Items");
    const QString subjects = t.translate("ClientMenu", "Subjects");
    const QString purchases = t.translate("ClientMenu", "Purchases", "Blerjet");
    const QString sales = t.translate("ClientMenu", "Sales");
    const QString fiscal = t.translate("ClientMenu", "Fiscalisation");
    const QString bank = t.translate("ClientMenu", "Payments & bank");
    // The Albanian title is the one the office knows from its earlier tools; kept as it is.
    const QString accounting = t.translate("ClientMenu", "Accounting");
    const QString people = t.translate("ClientMenu", "Human resources");
    const QString atk = QStringLiteral("ATK");
    // Decides both whether open rentals are counted and whether the rental entry is added, so the
    // badge and its entry go together.
    const bool hasRentACar = company.isRentACar() || company.has(M::rent);
    const Badges badges = countBadges(company, lists, hasRentACar);

    QList<ClientTab> all;
    const QString overview = t.translate("ClientMenu", "Overview");
    // With accounting the overview is a route of its own, and the client's page belongs to
    // Declarations further down. Without accounting the overview takes that page and Declarations
    // is filtered out. So no menu holds two entries that are active on "/klientet/7".
    if (company.has(M::accounting)) {
        all << routeTab(AppIcon::dashboard, overview, AppRoute::client).inGroup(general, AppIcon::gridView);
    } else {
        ClientTab page = clientTab(AppIcon::dashboard, overview, AppRoute::clientPage, QStringLiteral("/klientet"));
        page.relative = true;
        all << page.inGroup(general, AppIcon::gridView);
    }
    all << routeTab(AppIcon::eventAvailable, t.translate("ClientMenu", "Deadlines"), AppRoute::deadlines, {M::accounting})
               .inGroup(general, AppIcon::gridView);
    all << clientTab(AppIcon::folderOpen, t.translate("ClientMenu", "Documents"), AppRoute::clientDocuments,
                     QStringLiteral("/dokumentet"))
               .inGroup(general, AppIcon::gridView);
    all << routeTab(AppIcon::inventory2, t.translate("ClientMenu", "Items & stock"), AppRoute::items,
                    {M::accounting, M::sef, M::pos, M::rest, M::agent, M::clinic})
               .inGroup(items, AppIcon::inventory2);
    // Shares its route with the entry above, so both are active on that page. Each company that
    // sees this entry also sees the one above, whose modules include these three, and
    // clientMenuBarTitle then names the first.
    all << routeTab(AppIcon::sell, t.translate("ClientMenu", "Price lists"), AppRoute::items, {M::pos, M::rest, M::agent})
               .inGroup(items, AppIcon::inventory2);
    all << routeTab(AppIcon::people, t.translate("ClientMenu", "Customers & suppliers"),
                    AppRoute::partners)
               .inGroup(subjects, AppIcon::peopleOutline);
    ClientTab purchasesTab = routeTab(AppIcon::shoppingBag, t.translate("ClientMenu", "Purchases", "Blerje malli"),
                                      AppRoute::purchases, {M::accounting, M::pos, M::rest, M::agent});
    // The badge is set on a named entry first, because inGroup copies it into the list.
    purchasesTab.badge = badges.purchases;
    all << purchasesTab.inGroup(purchases, AppIcon::shoppingCart);
    ClientTab salesTab = routeTab(AppIcon::receiptLong, t.translate("ClientMenu", "Sales invoices"), AppRoute::sales);
    salesTab.badge = badges.sales;
    all << salesTab.inGroup(sales, AppIcon::sell);
    // Added by condition rather than by modules, since isRentACar() can hold without the rent
    // module and isShown looks at modules alone.
    if (hasRentACar) {
        ClientTab rentACar = routeTab(AppIcon::directionsCar, QStringLiteral("Rent a Car"), AppRoute::rentACar);
        rentACar.badge = badges.openRentals;
        all << rentACar.inGroup(sales, AppIcon::sell);
    }
    all << appTab(AppIcon::pointOfSale, t.translate("ClientMenu", "Open the till"), M::pos).inGroup(sales, AppIcon::sell);
    all << appTab(AppIcon::localCafe, t.translate("ClientMenu", "Open the venue"), M::rest).inGroup(sales, AppIcon::sell);
    all << appTab(AppIcon::place, t.translate("ClientMenu", "Open the agent app"), M::agent).inGroup(sales, AppIcon::sell);
    all << appTab(AppIcon::medicalServices, t.translate("ClientMenu", "Open the clinic"), M::clinic)
               .inGroup(sales, AppIcon::sell);
    all << clientTab(AppIcon::qrCode, QStringLiteral("Velmorin"), AppRoute::clientFiscal, QStringLiteral("/fiskalizimi"),
                     {M::accounting, M::sef, M::pos, M::rest, M::rent, M::clinic})
               .inGroup(fiscal, AppIcon::verifiedUser);
    all << routeTab(AppIcon::accountBalance, t.translate("ClientMenu", "Bank & cash"), AppRoute::bank,
                    {M::accounting, M::pos, M::rest})
               .inGroup(bank, AppIcon::payments);
    const QList<CompanyModule> books {M::accounting};
    all << routeTab(AppIcon::menuBook, t.translate("ClientMenu", "Ledger"), AppRoute::ledger, books)
               .inGroup(accounting, AppIcon::menuBook);
    all << clientTab(AppIcon::swapVert, t.translate("ClientMenu", "Accounting operations"),
                     AppRoute::clientOperations, QStringLiteral("/veprimet"), books)
               .inGroup(accounting, AppIcon::menuBook);
    all << clientTab(AppIcon::accountTree, t.translate("ClientMenu", "Account mapping"), AppRoute::clientAccountMapping,
                     QStringLiteral("/kontimi"), books)
               .inGroup(accounting, AppIcon::menuBook);
    all << routeTab(AppIcon::tableRows, t.translate("ClientMenu", "Account card"), AppRoute::cards, books)
               .inGroup(accounting, AppIcon::menuBook);
    all << routeTab(AppIcon::summarize, t.translate("ClientMenu", "Financial statements"),
                    AppRoute::reports, books)
               .inGroup(accounting, AppIcon::menuBook);
    all << routeTab(AppIcon::history, t.translate("ClientMenu", "Audit log"), AppRoute::audit, books)
               .inGroup(accounting, AppIcon::menuBook);
    all << routeTab(AppIcon::trendingDown, t.translate("ClientMenu", "Fixed assets"), AppRoute::assets, books)
               .inGroup(accounting, AppIcon::menuBook);
    ClientTab payroll = routeTab(AppIcon::badge, t.translate("ClientMenu", "Payroll"), AppRoute::payroll,
                                 {M::accounting, M::pos, M::rest, M::clinic});
    payroll.badge = badges.employees;
    all << payroll.inGroup(people, AppIcon::badge);
    all << routeTab(AppIcon::percent, t.translate("ClientMenu", "VAT"), AppRoute::vat, books).inGroup(atk, AppIcon::accountBalance);
    all << clientTab(AppIcon::menuBook, t.translate("ClientMenu", "ATK books"),
                     AppRoute::clientBooks, QStringLiteral("/librat"), books)
               .inGroup(atk, AppIcon::accountBalance);
    all << routeTab(AppIcon::homeWork, t.translate("ClientMenu", "Rent"), AppRoute::rent, books)
               .inGroup(atk, AppIcon::accountBalance);
    // The path only has to be non-empty here: isActive turns away an empty one before it comes to
    // the relative test.
    ClientTab declarations = clientTab(AppIcon::description, t.translate("ClientMenu", "Declarations"), AppRoute::clientPage,
                                       QStringLiteral("/klientet"), books);
    declarations.relative = true;
    all << declarations.inGroup(atk, AppIcon::accountBalance);
    // Without a group the title stays empty, so this entry forms a last section of its own, and
    // the menu bar shows its label alone.
    all << clientTab(AppIcon::settings, t.translate("ClientMenu", "Settings"), AppRoute::clientSettings,
                     QStringLiteral("/cilesimet"));

    // Filtering keeps the order, and a section whose entries all drop out leaves no trace, because
    // sections are formed only from the entries that remain.
    QList<ClientTab> shown;
    for (const ClientTab& tab : std::as_const(all))
        if (isShown(tab, company))
            shown << tab;
    return shown;
}

// Does nothing without a context or outside a window's providers. An app entry ends here whether
// or not it has an address, so it never reaches the router; of the others, only the client kind
// passes the company id, which its route needs as a path value.
void openClientTab(const ClientTab& tab, const QString& companyId, QWidget* context)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        return;
    if (tab.kind == ClientTabKind::app) {
        const std::optional<QString> address = tab.app ? appUrl(*tab.app) : std::nullopt;
        if (address)
            container->read(urlLauncherProvider)->open(QUrl(*address)); // a refusal shows nothing
        return;
    }
    const std::shared_ptr<GoRouter> router = container->read(goRouterProvider);
    if (tab.kind == ClientTabKind::client)
        router->goNamed(toName(tab.route), {{QStringLiteral("companyId"), companyId}});
    else
        router->goNamed(toName(tab.route));
}

// A single pass that compares each entry with the last section only, so titles in the order A, A,
// B, A would give three sections. The search is trimmed, ignores case and looks at labels, not
// section titles: " BANK " finds "Bank & cash". Sections without a hit are never created, and a
// blank search keeps every entry.
QList<ClientMenuGroup> groupClientTabs(const QList<ClientTab>& tabs, const QString& search)
{
    const QString query = search.trimmed().toLower();
    QList<ClientMenuGroup> groups;
    for (const ClientTab& tab : tabs) {
        if (!query.isEmpty() && !tab.label.contains(query, Qt::CaseInsensitive))
            continue;
        if (groups.isEmpty() || groups.last().title != tab.group)
            groups.append(ClientMenuGroup {tab.group, tab.groupIcon, {}});
        groups.last().tabs.append(tab);
    }
    return groups;
}

// Hands out a reference to one set, so changes by a caller are seen by all others. It starts
// empty, is not kept per company and lasts until the program ends.
QSet<QString>& foldedClientSections()
{
    static QSet<QString> folded;
    return folded;
}

// The first active entry wins when several match. When none does, the general title stands in, so
// the bar is never blank for want of a match.
QString clientMenuBarTitle(const AppL10n& t, const QList<ClientTab>& tabs, const QString& location)
{
    for (const ClientTab& tab : tabs) {
        if (!tab.isActive(location))
            continue;
        return tab.group.isEmpty() ? tab.label : QString(tab.group + QStringLiteral(" · ") + tab.label);
    }
    return t.translate("ClientMenu", "Client menu");
}

// Takes the first letter of at most two words, and runs of blanks count as one: "north  star
// trade" gives "NS", a single word gives one letter, and a blank name gives an empty text.
QString clientInitials(const QString& name)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = name.split(blanks, Qt::SkipEmptyParts);
    QString initials;
    for (qsizetype i = 0; i < words.size() && i < 2; ++i)
        initials += words[i].left(1).toUpper();
    return initials;
}

// Empty fields are skipped together with their prefix, so no separator is left between missing
// facts. Compact leaves out email and phone: a company that has only those shows its legal form
// alone there, and the full line when wide.
QString clientFactsLine(const Company& company, bool compact)
{
    QStringList facts;
    if (!company.nui.isEmpty())
        facts << QStringLiteral("NUI ") + company.nui;
    if (!company.fiscalNumber.isEmpty())
        facts << QStringLiteral("NF ") + company.fiscalNumber;
    if (!company.vatNumber.isEmpty())
        facts << QStringLiteral("TVSH ") + company.vatNumber;
    if (!compact) {
        if (!company.email.isEmpty())
            facts << company.email;
        if (!company.phone.isEmpty())
            facts << company.phone;
    }
    if (facts.isEmpty())
        return company.legalForm;
    return company.legalForm + QStringLiteral(" · ") + facts.join(QStringLiteral(" · "));
}

} // namespace merivane
