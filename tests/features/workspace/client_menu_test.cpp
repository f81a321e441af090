/*
 * Checks the client menu as plain data, without showing a window. A company's modules and sector
 * go into clientTabs, which returns a flat list of entries; the tests then compare their labels,
 * order, routes, sections and badges. That same list feeds clientMenuBarTitle, which names the
 * current place, and groupClientTabs, which splits it into titled sections and applies the search.
 * The last test covers the initials and the facts line of the client header. Each test builds its
 * own company and list, so the tests can run in any order.
 */
#include "features/workspace/presentation/client_menu.h"

#include "core/l10n/app_l10n.h"
#include "features/invoices/domain/invoice.h"
#include "features/payroll/domain/employee.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

std::shared_ptr<const AppL10n> english() { return lookupAppL10n(QStringLiteral("en")); }

// The id k9 has to agree with the locations under /klientet/k9 and with the rows built for the
// badge test; a different id here would make those checks miss.
Company companyWith(QList<CompanyModule> modules, QString sector = {})
{
    Company c;
    c.id = QStringLiteral("k9");
    c.name = QStringLiteral("Dardania Trade");
    c.modules = std::move(modules);
    c.sector = std::move(sector);
    return c;
}

QStringList labelsOf(const QList<ClientTab>& tabs)
{
    QStringList labels;
    for (const ClientTab& tab : tabs)
        labels << tab.label;
    return labels;
}

// Returns a reference into the list passed in, so that list must outlive the result. A missing
// label records a failure and yields an empty static entry, which lets the caller's remaining
// checks run instead of reading past the end.
const ClientTab& tabNamed(const QList<ClientTab>& tabs, const QString& label)
{
    for (const ClientTab& tab : tabs)
        if (tab.label == label)
            return tab;
    static const ClientTab none;
    ADD_FAILURE() << "no entry " << label.toStdString();
    return none;
}

// Sets only the three fields the badge counts are tested on; everything else keeps its default.
Invoice invoice(QString companyId, InvoiceKind kind, InvoiceStatus status)
{
    Invoice i;
    i.companyId = std::move(companyId);
    i.kind = kind;
    i.status = status;
    return i;
}

} // namespace

TEST(ClientMenu, EntriesFollowTheCompanysModules)
{
    using M = CompanyModule;
    struct Case { const char* name; QList<CompanyModule> modules; QString sector; QStringList labels; };
    // The labels are compared as whole lists, so a wrong order fails just as a missing entry does.
    // Note the two similar entries: the rent module brings "Rent a Car" alone, accounting brings
    // "Rent" alone, and accounting with the sector rentacar has both, "Rent a Car" after the sales
    // invoices and "Rent" after the ATK books.
    const QList<Case> cases {
        {"venue", {M::rest}, {},
         {"Overview", "Documents", "Items & stock", "Price lists", "Customers & suppliers", "Purchases", "Sales invoices",
          "Open the venue", "Velmorin", "Bank & cash", "Payroll", "Settings"}},
        {"clinic", {M::clinic}, {},
         {"Overview", "Documents", "Items & stock", "Customers & suppliers", "Sales invoices", "Open the clinic", "Velmorin",
          "Payroll", "Settings"}},
        {"fiscal till only", {M::sef}, {},
         {"Overview", "Documents", "Items & stock", "Customers & suppliers", "Sales invoices", "Velmorin", "Settings"}},
        {"field agents", {M::agent}, {},
         {"Overview", "Documents", "Items & stock", "Price lists", "Customers & suppliers", "Purchases", "Sales invoices",
          "Open the agent app", "Settings"}},
        {"rent module", {M::rent}, {},
         {"Overview", "Documents", "Customers & suppliers", "Sales invoices", "Rent a Car", "Velmorin", "Settings"}},
        {"accounting", {M::accounting}, {},
         {"Overview", "Deadlines", "Documents", "Items & stock", "Customers & suppliers", "Purchases", "Sales invoices",
          "Velmorin", "Bank & cash", "Ledger", "Accounting operations", "Account mapping", "Account card",
          "Financial statements", "Audit log", "Fixed assets", "Payroll", "VAT", "ATK books", "Rent", "Declarations",
          "Settings"}},
        {"accounting for a car rental", {M::accounting}, QStringLiteral("rentacar"),
         {"Overview", "Deadlines", "Documents", "Items & stock", "Customers & suppliers", "Purchases", "Sales invoices",
          "Rent a Car", "Velmorin", "Bank & cash", "Ledger", "Accounting operations", "Account mapping", "Account card",
          "Financial statements", "Audit log", "Fixed assets", "Payroll", "VAT", "ATK books", "Rent", "Declarations",
          "Settings"}},
    };
    const auto l10n = english();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument holds the lists behind the badges. It stays empty here because labels
        // and routes must not depend on them.
        const QList<ClientTab> tabs = clientTabs(*l10n, companyWith(c.modules, c.sector), {});
        EXPECT_EQ(labelsOf(tabs), c.labels);
        // Without accounting, Overview leads to the client page; with it, to the company dashboard.
        const ClientTab& overview = tabs.first();
        if (c.modules.contains(M::accounting)) {
            EXPECT_EQ(overview.route, AppRoute::client);
            EXPECT_FALSE(overview.relative);
        } else {
            EXPECT_EQ(overview.route, AppRoute::clientPage);
            EXPECT_TRUE(overview.relative);
        }
    }
    // The table above compares labels only, so the section of the sector's extra entry is checked
    // separately.
    const QList<ClientTab> rent = clientTabs(*l10n, companyWith({M::accounting}, QStringLiteral("rentacar")), {});
    EXPECT_EQ(tabNamed(rent, "Rent a Car").group, "Sales");
}

TEST(ClientMenu, TheFirstActiveEntryNamesTheCompactBar)
{
    const auto l10n = english();
    // This company has both "Rent" and "Rent a Car", which makes /rent and /rent-a-car a real
    // test: a bare prefix comparison would mark "Rent" active on both.
    const QList<ClientTab> tabs = clientTabs(*l10n, companyWith({CompanyModule::accounting}, QStringLiteral("rentacar")), {});
    struct Case { const char* location; QStringList active; QString bar; };
    // The bar reads section, dot, label. Settings has no section and shows its label alone, and
    // /zyra, where no entry is active, falls back to "Client menu". A page below an entry counts
    // as that entry, as /sales/new does for "Sales invoices", and a trailing slash changes
    // nothing.
    const QList<Case> cases {
        {"/klientet/k9/cilesimet", {"Settings"}, "Settings"},
        {"/klientet/k9/fiskalizimi", {"Velmorin"}, "Fiscalisation · Velmorin"},
        {"/klientet/k9/librat", {"ATK books"}, "ATK · ATK books"},
        {"/klientet/k9", {"Declarations"}, "ATK · Declarations"},
        {"/klientet/k9/", {"Declarations"}, "ATK · Declarations"},
        {"/rent-a-car", {"Rent a Car"}, "Sales · Rent a Car"},
        {"/rent", {"Rent"}, "ATK · Rent"},
        {"/sales/new", {"Sales invoices"}, "Sales · Sales invoices"},
        {"/klienti", {"Overview"}, "General · Overview"},
        {"/zyra", {}, "Client menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        QStringList active;
        for (const ClientTab& tab : tabs)
            if (tab.isActive(c.location))
                active << tab.label;
        EXPECT_EQ(active, c.active);
        EXPECT_EQ(clientMenuBarTitle(*l10n, tabs, c.location), c.bar);
    }

    // Two entries may be active at once: on /items both "Items & stock" and "Price lists" are. The
    // bar then takes the one that comes first in the menu.
    const QList<ClientTab> shop = clientTabs(*l10n, companyWith({CompanyModule::pos}), {});
    QStringList onItems;
    for (const ClientTab& tab : shop)
        if (tab.isActive(QStringLiteral("/items")))
            onItems << tab.label;
    EXPECT_EQ(onItems, (QStringList {"Items & stock", "Price lists"}));
    EXPECT_EQ(clientMenuBarTitle(*l10n, shop, QStringLiteral("/items")), "Items · Items & stock");
    EXPECT_EQ(labelsOf({tabNamed(shop, "Overview")}), QStringList {"Overview"});
    // Without accounting the client's own page belongs to Overview; in the accounting cases above
    // the same location belongs to Declarations.
    EXPECT_TRUE(tabNamed(shop, "Overview").isActive(QStringLiteral("/klientet/k9")));
    // An app entry is never active, not even on its own module's pages.
    for (const QString& location : {QStringLiteral(""), QStringLiteral("/"), QStringLiteral("/sales")})
        EXPECT_FALSE(tabNamed(shop, "Open the till").isActive(location));
}

TEST(ClientMenu, BadgesCountTheCompanysRows)
{
    const auto l10n = english();
    // Both modules are needed: accounting brings Purchases, Payroll and Ledger, while "Rent a Car"
    // comes from the rent module.
    const Company company = companyWith({CompanyModule::accounting, CompanyModule::rent});
    // Worked through for k9: the issued and the cancelled sale make 2 for sales, the draft and the
    // paid purchase make 2 for purchases, and the sale of the other company adds to neither.
    const QList<Invoice> invoices {
        invoice("k9", InvoiceKind::sale, InvoiceStatus::draft),      // a draft sale is not counted
        invoice("k9", InvoiceKind::sale, InvoiceStatus::issued),
        invoice("k9", InvoiceKind::sale, InvoiceStatus::cancelled),
        invoice("k9", InvoiceKind::purchase, InvoiceStatus::draft), // a draft purchase is
        invoice("k9", InvoiceKind::purchase, InvoiceStatus::paid),
        invoice("other", InvoiceKind::sale, InvoiceStatus::paid),
    };
    // Leaves isActive at its default, which the expected Payroll badge of 1 relies on. The two
    // copies differ from it in one field each, so each shows one reason for not being counted.
    Employee active;
    active.companyId = QStringLiteral("k9");
    Employee inactive = active;
    inactive.isActive = false;
    Employee elsewhere = active;
    elsewhere.companyId = QStringLiteral("other");
    const QList<Employee> employees {active, inactive, elsewhere};
    // No company is set on the rentals, yet the two open ones are counted: the menu takes this
    // list as already belonging to the client.
    VehicleRental open;
    open.status = RentalStatus::open;
    VehicleRental closed;
    closed.status = RentalStatus::closed;
    const QList<VehicleRental> rentals {open, closed, open};

    // The lists are passed by address, so they have to be alive during the call.
    const QList<ClientTab> tabs = clientTabs(*l10n, company, ClientMenuLists {&invoices, &employees, &rentals});
    EXPECT_EQ(tabNamed(tabs, "Sales invoices").badge, 2);
    EXPECT_EQ(tabNamed(tabs, "Purchases").badge, 2);
    EXPECT_EQ(tabNamed(tabs, "Payroll").badge, 1);
    EXPECT_EQ(tabNamed(tabs, "Rent a Car").badge, 2);
    // An entry that counts nothing has no badge at all, which is different from a badge of 0.
    EXPECT_EQ(tabNamed(tabs, "Ledger").badge, std::nullopt);

    // A company without rows (or one outside the office-wide lists, as an archived one is) shows 0.
    const QList<Invoice> none;
    // An empty list and a null pointer both lead to 0 for these entries: the invoices are given
    // but empty, the employees are not given.
    const QList<ClientTab> empty = clientTabs(*l10n, company, ClientMenuLists {&none, nullptr, nullptr});
    EXPECT_EQ(tabNamed(empty, "Sales invoices").badge, 0);
    EXPECT_EQ(tabNamed(empty, "Purchases").badge, 0);
    EXPECT_EQ(tabNamed(empty, "Payroll").badge, 0);
}

TEST(ClientMenu, SearchKeepsMatchingEntriesUnderTheirSections)
{
    const auto l10n = english();
    const QList<ClientTab> tabs = clientTabs(*l10n, companyWith({CompanyModule::accounting}), {});
    // The search ignores case and surrounding spaces, so "  BANK " finds "Bank & cash". Sections
    // left without a match are dropped, hence the single group.
    const QList<ClientMenuGroup> found = groupClientTabs(tabs, QStringLiteral("  BANK "));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().title, "Payments & bank");
    EXPECT_EQ(labelsOf(found.first().tabs), QStringList {"Bank & cash"});
    EXPECT_TRUE(groupClientTabs(tabs, QStringLiteral("accounting")).first().tabs.first().label == "Accounting operations")
        << "section titles are not searched";
    // An empty search keeps every section. The three entries expected under General fit the head
    // of the accounting menu: Overview, Deadlines and Documents.
    const QList<ClientMenuGroup> all = groupClientTabs(tabs, QString());
    EXPECT_EQ(all.last().title, QString()) << "Settings stands alone";
    EXPECT_EQ(all.first().title, "General");
    EXPECT_EQ(all.first().tabs.size(), 3);
}

TEST(ClientMenu, SectionTitlesAreTheOfficesOwnWords)
{
    const auto albanian = lookupAppL10n(QStringLiteral("sq"));
    const QList<ClientTab> tabs = clientTabs(*albanian, companyWith({CompanyModule::accounting}), {});
    // Entries are looked up by their label in the menu's own language, so the English labels used
    // elsewhere would not be found here.
    EXPECT_EQ(tabNamed(tabs, QString::fromUtf8("Hyrjet ditore")).group, "Brassovelindi");
    EXPECT_EQ(tabNamed(tabs, QString::fromUtf8("Cilësimet")).group, QString());
}

TEST(ClientHeader, InitialsAndFactsLine)
{
    struct Case { const char* name; const char* initials; };
    // Only the first two words count, so three words still give "DT". Extra spaces are skipped,
    // small letters are raised, and a blank name gives an empty text rather than a failure.
    for (const Case& c : {Case {"Dardania Trade Group", "DT"}, Case {"  dardania   trade ", "DT"}, Case {"Dardania", "D"},
                          Case {"   ", ""}, Case {"", ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clientInitials(QString::fromUtf8(c.name)), QString::fromUtf8(c.initials));
    }
    Company bare;
    bare.legalForm = QStringLiteral("B.I.");
    // Empty fields are left out together with their separator, so a company with just a legal form
    // shows no dot.
    EXPECT_EQ(clientFactsLine(bare, false), "B.I.");
    Company full = bare;
    full.nui = QStringLiteral("811234567");
    full.vatNumber = QStringLiteral("330123456");
    full.email = QStringLiteral("info@dardania.com");
    full.phone = QStringLiteral("+383 44 123 456");
    EXPECT_EQ(clientFactsLine(full, false), "B.I. · NUI 811234567 · TVSH 330123456 · info@dardania.com · +383 44 123 456");
    // With true as the second argument the line keeps the registration numbers and drops the
    // e-mail and phone.
    EXPECT_EQ(clientFactsLine(full, true), "B.I. · NUI 811234567 · TVSH 330123456");
    // Set last but shown between NUI and TVSH: the order belongs to the line, not to how the
    // company was filled in.
    full.fiscalNumber = QStringLiteral("600111222");
    EXPECT_EQ(clientFactsLine(full, true), "B.I. · NUI 811234567 · NF 600111222 · TVSH 330123456");
}
