/*
 * Checks the navigation that AppShell works out from plain values: which sections and entries a
 * user gets, which route is marked for a location, and what the bottom bar holds. Most of the
 * tests reduce the lists to labels or titles and compare them whole, so a changed order fails as
 * well as a missing entry. The same section lists are then passed back to activeRoute and
 * selectedBottomItem, which tie a location to an entry. No window or event loop is needed.
 */
#include "core/l10n/app_l10n.h"
#include "features/shell/presentation/app_shell.h"
#include "features/shell/presentation/shell_neighbours.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The language is passed to each call, so the expected labels are English whatever the
// application's own setting is.
const AppL10nEn en;

Company companyWith(QList<CompanyModule> modules, QString sector = {})
{
    Company c;
    c.id = QStringLiteral("c1");
    c.firmId = QStringLiteral("firm-1");
    c.name = QStringLiteral("Dardania Trade");
    c.modules = std::move(modules);
    c.sector = std::move(sector);
    return c;
}

QStringList labelsOf(const QList<NavItem>& items)
{
    QStringList labels;
    for (const NavItem& item : items)
        labels << item.label;
    return labels;
}

QStringList titlesOf(const QList<NavSection>& sections)
{
    QStringList titles;
    for (const NavSection& s : sections)
        titles << s.title;
    return titles;
}

} // namespace

// An empty title marks a group without a heading, so three sections can show a single heading. The
// first expectation flattens the sections with itemsOf and checks entries only; the second looks
// at the grouping as well.
TEST(AppShellNavigation, OfficeSectionsFollowStaffAndOfficeStatus)
{
    EXPECT_EQ(labelsOf(itemsOf(AppShell::sections(en, false, false))),
              (QStringList {"Companies", "Import", "Settings", "Install the app", "Report a problem"}));
    const QList<NavSection> office = AppShell::sections(en, true, true);
    EXPECT_EQ(titlesOf(office), (QStringList {"", "Office declarations", ""}));
    EXPECT_EQ(labelsOf(office[0].items), (QStringList {"Administration", "Companies", "Office board", "Import", "Settings"}));
    EXPECT_EQ(office[1].items.size(), 5);
}

TEST(AppShellNavigation, OwnerSectionsFollowTheCompanysModules)
{
    const QList<NavSection> sefOnly = AppShell::ownerSections(en, companyWith({CompanyModule::sef}), false);
    EXPECT_EQ(titlesOf(sefOnly), (QStringList {"", "Client", "System"}));
    EXPECT_EQ(labelsOf(sefOnly[1].items), (QStringList {"Sales invoices", "Customers & suppliers", "Items"}));

    // Rent has a web application of its own: the "Modules" heading is there without entries.
    const QList<NavSection> rent = AppShell::ownerSections(en, companyWith({CompanyModule::accounting, CompanyModule::rent}), false);
    EXPECT_EQ(titlesOf(rent), (QStringList {"", "Client", "Modules", "System"}));
    EXPECT_TRUE(rent[2].items.isEmpty());
    EXPECT_TRUE(labelsOf(rent[1].items).contains("Rent a Car"));
    // indexOf compares whole strings, so "Rent" does not stop at "Rent a Car", which is checked by
    // itself above. The slice runs to the end of the section, so an entry added after "Deadlines"
    // fails here too.
    EXPECT_EQ(labelsOf(rent[1].items).mid(labelsOf(rent[1].items).indexOf("Rent")),
              (QStringList {"Rent", "Fixed assets", "Ledger", "Cards & reports", "Audit log", "VAT", "Reports", "Deadlines"}));

    const QList<NavSection> till = AppShell::ownerSections(en, companyWith({CompanyModule::pos, CompanyModule::clinic}), false);
    // An assertion and not an expectation: the lines below index section 2, which exists only if
    // the titles are right.
    ASSERT_EQ(titlesOf(till), (QStringList {"", "Client", "Modules", "System"}));
    EXPECT_EQ(labelsOf(till[2].items), (QStringList {"Open the till", "Open the clinic"}));
    // The till and the clinic open at a web address. They carry no route, so no location can mark
    // them as active.
    for (const NavItem& item : till[2].items) {
        EXPECT_FALSE(item.route);
        EXPECT_TRUE(item.webAddress && !item.webAddress->isEmpty());
    }
    EXPECT_EQ(AppShell::activeRoute(QStringLiteral("/"), till), std::nullopt);

    // Without a company every module entry is listed, and no "Modules" section.
    const QList<NavSection> none = AppShell::ownerSections(en, std::nullopt, false);
    EXPECT_EQ(titlesOf(none), (QStringList {"", "Client", "System"}));
    // Fourteen is the full list, so a new module entry in this section changes the number.
    EXPECT_EQ(none[1].items.size(), 14);
}

TEST(AppShellNavigation, ActiveRouteIsTheLongestMatchingPath)
{
    const QList<NavSection> office = AppShell::sections(en, true, true);
    const QList<NavSection> owner = AppShell::ownerSections(en, companyWith({CompanyModule::accounting}), false);
    struct Case {
        const char* location;
        const QList<NavSection>* sections;
        std::optional<AppRoute> active;
    };
    // A route matches its own path and whatever follows after a slash: "/sales/new" belongs to
    // sales, "/salesman" does not. In the office's view a client's page falls back to home, while
    // "/companies" marks nothing although "Companies" is one of the entries.
    const Case cases[] = {
        {"/sales/new", &owner, AppRoute::sales},
        {"/sales", &owner, AppRoute::sales},
        {"/salesman", &owner, std::nullopt},
        {"/companies", &office, std::nullopt},
        {"/", &office, AppRoute::home},
        {"/settings", &office, AppRoute::settings},
        {"/settings", &owner, AppRoute::settings},
        {"/klientet/c1/librat", &office, AppRoute::home},
        {"/ledger", &office, AppRoute::home}, // a client page in the office's view
        {"/zyra", &office, AppRoute::officeBoard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(AppShell::activeRoute(QString::fromLatin1(c.location), *c.sections), c.active);
    }
}

// Entries whose module is missing are left out and the rest move up: with sef alone there are no
// "Purchases" and three entries remain. The menu button is not part of the returned list.
TEST(AppShellNavigation, CompactBottomBarHoldsAtMostFourEntriesBeforeMenu)
{
    EXPECT_EQ(labelsOf(AppShell::bottomItems(en, true, companyWith({CompanyModule::sef}), false)),
              (QStringList {"Dashboard", "Sales invoices", "Items"}));
    EXPECT_EQ(labelsOf(AppShell::bottomItems(en, true, companyWith({CompanyModule::accounting}), false)),
              (QStringList {"Dashboard", "Sales invoices", "Purchases", "Items"}));
    const QList<NavItem> office = AppShell::bottomItems(en, false, std::nullopt, false);
    EXPECT_EQ(labelsOf(office), (QStringList {"Companies", "Import", "Settings"}));

    struct Case {
        const char* location;
        int selected;
    };
    // The result is an index into the entries, and the index just past the last one stands for the
    // menu. With three entries, "/zyra" is none of them and gives 3, while a client's page gives
    // 0, the "Companies" entry.
    for (const Case& c : {Case {"/", 0}, Case {"/importo", 1}, Case {"/zyra", 3}, Case {"/klientet/c1", 0}}) {
        SCOPED_TRACE(c.location);
        const QString location = QString::fromLatin1(c.location);
        EXPECT_EQ(AppShell::selectedBottomItem(location, office, ClientFrame::isClientLocation(location)), c.selected);
    }
}

TEST(AppShellNavigation, ClientLocationsAreTheClientWorkspacesPages)
{
    // Both the office's pages of one client under "/klientet" and the pages of the client's own
    // navigation count. "/settings" below does not, although owners have that entry too.
    for (const char* yes : {"/klientet/c1", "/klientet/c1/kontimi", "/klienti", "/sales/new", "/rent-a-car", "/deadlines"}) {
        SCOPED_TRACE(yes);
        EXPECT_TRUE(ClientFrame::isClientLocation(QString::fromLatin1(yes)));
    }
    for (const char* no : {"/", "/companies", "/zyra", "/settings", "/deklarimet", "/importo"}) {
        SCOPED_TRACE(no);
        EXPECT_FALSE(ClientFrame::isClientLocation(QString::fromLatin1(no)));
    }
}
