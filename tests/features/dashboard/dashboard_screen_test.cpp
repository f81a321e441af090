/*
 * Opens the real dashboard screen in a test window and checks what it shows: the rows for today,
 * the tiles, the deadline cards and the navigation. The Dashboard fixture replaces the providers
 * with fixed values, shows the screen at a fixed time and lets pending events run, so a test can
 * read the screen as soon as the fixture is built. Tests vary the company, the journal, the
 * invoices, the agreements or the clock, then read either the screen's own lists or its child
 * widgets by object name. The closing test calls the date and chart helpers directly, without a
 * window.
 */
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/dashboard/presentation/revenue_bars.h"

#include "core/theme/app_theme.h"
#include "core/widgets/empty_state.h"
#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/assets/data/assets_repositories.h"
#include "features/firm/data/firm_lists.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/page_fixture.h"
#include "features/partners/data/partner_repositories.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/rent/data/rent_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/items/data/item_repositories.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

using merivane::testing::u;

// Every registration number is filled in, so the book check finds nothing on this company. Tests
// clear a single field to provoke a single warning; leaving one out here would change the counts
// they expect.
Company clientCompany()
{
    Company company;
    company.id = "c1";
    company.name = "Drini Market";
    company.nui = "811111111";
    company.fiscalNumber = "600000001";
    company.vatNumber = "330000001";
    company.taxRegime = TaxRegime::real;
    return company;
}

// Gives the screen a router in which the pages are empty labels, so that navigation can be checked
// by location without building the real pages.
std::shared_ptr<GoRouter> dashboardRouter()
{
    GoRouter::Config config;
    config.initialLocation = QStringLiteral("/");
    config.routes.push_back(RouteNode::page("/", "home", [](const RouterState&) { return new QLabel; }));
    // Written by hand because "new" has to be nested under it; this is what makes /companies/new
    // reachable from the add button.
    config.routes.push_back(RouteNode::page("/companies", "companies", [](const RouterState&) { return new QLabel; },
                                            {RouteNode::page("new", "companyNew", [](const RouterState&) { return new QLabel; })}));
    // Skips the two routes already registered above, and those whose path does not start with a
    // slash, as such a path cannot stand at the top level.
    for (const AppRoute route : allAppRoutes())
        if (pathOf(route).startsWith('/') && pathOf(route) != "/" && route != AppRoute::companies)
            config.routes.push_back(RouteNode::page(pathOf(route), toName(route), [](const RouterState&) { return new QLabel; }));
    return std::make_shared<GoRouter>(config);
}

// The tests fill this by position, as in {{}, {}, {agreement}}, so the order of the fields
// matters.
struct Lists {
    QList<JournalEntry> journal;
    QList<Invoice> invoices;
    QList<TaxAgreement> agreements;
};

// The router is declared first because members are initialised in that order and the constructor
// body hands it to the overrides. Tests keep using it afterwards to read the location.
struct Dashboard {
    std::shared_ptr<GoRouter> router = dashboardRouter();
    std::unique_ptr<PageWindow> page;
    DashboardScreen* screen = nullptr;

    Dashboard(std::optional<Company> company, Lists lists = {}, QDateTime now = QDateTime(QDate(2026, 3, 16), QTime(10, 0)),
              std::optional<QString> owner = std::nullopt)
    {
        // The lists not passed in are empty, so no row or figure comes from data a test did not
        // give. The balances are computed from the same journal that the stream returns; the two
        // must stay in step, or the book check and the tiles would describe different books.
        std::vector<Override> overrides {
            selectedCompanyProvider.overrideWithValue(company), ownerCompanyIdProvider.overrideWithValue(owner),
            firmCompaniesProvider.overrideWithValue({}), journalStreamProvider.overrideWithValue(lists.journal),
            balancesProvider.overrideWithValue(Balances(lists.journal)), invoicesStreamProvider.overrideWithValue(lists.invoices),
            assetsStreamProvider.overrideWithValue({}), partnersStreamProvider.overrideWithValue({}),
            rentsStreamProvider.overrideWithValue({}), taxAgreementsStreamProvider.overrideWithValue(lists.agreements),
            employeesStreamProvider.overrideWithValue({}), payslipsStreamProvider.overrideWithValue({}),
            rentalsStreamProvider.overrideWithValue({}), fiscalCouponsStreamProvider.overrideWithValue({}),
            itemsStreamProvider.overrideWithValue({}), firmDeclarationsProvider.overrideWithValue({}),
            goRouterProvider.overrideWithValue(router)};
        page = std::make_unique<PageWindow>(std::nullopt, now, 1300, overrides);
        screen = page->show(new DashboardScreen);
        // Lets queued events run, so the rows, tiles and cards are in place before a test reads
        // them.
        drainEvents();
    }
    // Returns the first row with this name, or null if there is none. Names can repeat, as
    // "deadline" does, so later rows are reached through rowNames or the full list.
    const TodayRow* row(const QString& name) const
    {
        for (const TodayRow& row : screen->todayRows())
            if (row.name == name)
                return &row;
        return nullptr;
    }
    QStringList rowNames() const
    {
        QStringList names;
        for (const TodayRow& row : screen->todayRows())
            names.append(row.name);
        return names;
    }
};

// A single debit of 10 with no credit against it, which the book check reports as an error.
JournalEntry unbalanced(const char* description)
{
    JournalEntry entry;
    entry.description = description;
    entry.date = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    entry.lines = {JournalLine {"5100", 10, 0, {}, {}}};
    return entry;
}

JournalEntry booked(QDate day, QString debit, QString credit, double amount)
{
    JournalEntry e;
    e.date = QDateTime(day, QTime(12, 0));
    e.lines = {JournalLine {debit, amount, 0, {}, {}}, JournalLine {credit, 0, amount, {}, {}}};
    return e;
}

} // namespace

TEST(DashboardScreen, WithoutACompanyOnlyOffersToAddOne)
{
    Dashboard dashboard(std::nullopt);
    auto* empty = dashboard.screen->findChild<EmptyState*>("noCompany");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->title(), "No company yet");
    EXPECT_EQ(dashboard.screen->findChild<QWidget*>("todayCard"), nullptr);
    QTest::mouseClick(dashboard.screen->findChild<QPushButton*>("addCompany"), Qt::LeftButton);
    drainEvents();
    EXPECT_EQ(dashboard.router->location(), "/companies/new");
}

TEST(DashboardScreen, TodayRowOfTheChecksCountsErrorsAndWarnings)
{
    // Two unbalanced entries are errors, a company without its NUI a warning.
    Company noNui = clientCompany();
    noNui.nui.clear();
    // Two errors and one warning add up to the 3 problems in the title. The subtitle keeps the two
    // counts apart.
    Dashboard mixed(noNui, {{unbalanced("A"), unbalanced("B")}, {}, {}});
    ASSERT_NE(mixed.row("checks"), nullptr);
    EXPECT_EQ(mixed.row("checks")->title, "The book check found 3 problems");
    EXPECT_EQ(mixed.row("checks")->subtitle, u("2 errors · 1 warnings"));
    EXPECT_EQ(mixed.row("checks")->actionLabel, "Open the check");
    EXPECT_EQ(mixed.row("checks")->colour, AppTheme::of(mixed.screen).colors().error);
    // The checks row leads the list, ahead of the VAT and deadline rows.
    EXPECT_EQ(mixed.screen->todayRows().first().name, "checks");

    Dashboard warningOnly(noNui);
    EXPECT_EQ(warningOnly.row("checks")->subtitle, u("0 errors · 1 warnings"));
    // One error is enough for the error colour; with warnings alone the row takes this amber.
    EXPECT_EQ(warningOnly.row("checks")->colour, QColor(0xE6, 0xB4, 0x22));

    // An overdue instalment of a tax agreement is an error here as on the card.
    TaxAgreement agreement;
    agreement.months = 1;
    // Due on 10 February, before the fixture's default date of 16 March, so it counts as overdue.
    agreement.instalments = {Instalment {1, QDateTime(QDate(2026, 2, 10), QTime()), 100, std::nullopt}};
    Dashboard instalment(clientCompany(), {{}, {}, {agreement}});
    EXPECT_EQ(instalment.row("checks")->subtitle, u("1 errors · 0 warnings"));

    // Notes alone are not problems: an asset behind on depreciation is only a note.
    Dashboard clean(clientCompany());
    EXPECT_EQ(clean.row("checks")->title, "The book check found nothing");
    // With nothing found there is nothing to open, so both the label and the callback must be
    // empty.
    EXPECT_TRUE(clean.row("checks")->actionLabel.isEmpty());
    EXPECT_FALSE(bool(clean.row("checks")->action));
}

TEST(DashboardScreen, VatAndDeadlineRowsFollowTheModuleAndTheRegistration)
{
    struct Case {
        const char* name;
        bool accounting;
        bool vat;
        QStringList rows;
    };
    // The accounting module decides whether the VAT and deadline rows appear, and VAT registration
    // decides on the VAT row within it. The list takes two deadlines, although the column beside
    // it can show four.
    for (const Case& c : {Case {"accounting and VAT", true, true, {"checks", "vat", "deadline", "deadline"}},
                          Case {"accounting without VAT", true, false, {"checks", "deadline", "deadline"}},
                          Case {"without accounting", false, true, {"checks"}}}) {
        SCOPED_TRACE(c.name);
        Company company = clientCompany();
        company.isVatRegistered = c.vat;
        if (!c.accounting) {
            // Replaces the whole set of modules, which leaves the company without accounting.
            company.modules = {CompanyModule::sef};
        }
        // Cleared together with the registration, so the company's data do not contradict each
        // other.
        if (!c.vat)
            company.vatNumber.clear();
        Dashboard dashboard(company);
        EXPECT_EQ(dashboard.rowNames(), c.rows);
        // The upcoming deadlines column does not depend on the module.
        const qsizetype cards = dashboard.screen->findChildren<QWidget*>("deadlineCard").size();
        EXPECT_EQ(cards, dashboard.screen->figures().deadlines.size());
        EXPECT_TRUE(!c.vat || cards == 4);
        // The VAT tile follows the registration alone: in the third case it is shown although the
        // VAT row is not.
        EXPECT_EQ(dashboard.screen->findChild<QWidget*>("tile_vatDue") != nullptr, c.vat);
        for (const Deadline& deadline : dashboard.screen->figures().deadlines)
            EXPECT_TRUE(c.vat || deadline.code != "TV");
    }
}

TEST(DashboardScreen, JanuaryLooksBackAtDecember)
{
    Dashboard dashboard(clientCompany(), {}, QDateTime(QDate(2026, 1, 20), QTime(10, 0)));
    ASSERT_NE(dashboard.row("vat"), nullptr);
    // Only the fixed words and the year are compared, which leaves the wording of the month open.
    // The year must be 2025, since the month before January 2026 belongs to it. "Not yet" follows
    // from the empty list of declarations.
    EXPECT_TRUE(dashboard.row("vat")->title.startsWith("VAT return for "));
    EXPECT_TRUE(dashboard.row("vat")->title.endsWith(": not yet"));
    EXPECT_TRUE(dashboard.row("vat")->title.contains("2025"));
    EXPECT_EQ(dashboard.row("vat")->actionLabel, "VAT");
    const auto tiles = dashboard.screen->tiles();
    EXPECT_EQ(tiles.last().name, "vatDue");
    EXPECT_EQ(tiles.last().caption, "12/2025");
}

TEST(DashboardScreen, TilesCompareWithLastMonth)
{
    Lists lists;
    lists.journal = {booked(QDate(2026, 3, 5), "1100", "7000", 900), booked(QDate(2026, 2, 5), "1100", "7000", 1200),
                     booked(QDate(2026, 3, 6), "5100", "1100", 800), booked(QDate(2026, 2, 6), "5100", "1100", 1000)};
    Dashboard dashboard(clientCompany(), lists);
    const auto tiles = dashboard.screen->tiles();
    ASSERT_GE(tiles.size(), 3);
    const AppL10n& en = *lookupAppL10n("en");
    // Revenue went from 1200 to 900, a fall of 300 / 1200 or 25 %, which is bad. Expenses went
    // from 1000 to 800, a fall of 20 %, which is good. The tiles are read by position, so
    // reordering them breaks these checks.
    EXPECT_EQ(DashboardScreen::comparisonText(en, *tiles[0].comparison), "-25 % vs last month");
    EXPECT_FALSE(tiles[0].comparison->isGood);
    EXPECT_EQ(DashboardScreen::comparisonText(en, *tiles[1].comparison), "-20 % vs last month");
    EXPECT_TRUE(tiles[1].comparison->isGood);
    // March revenue of 900 less March expenses of 800.
    EXPECT_NEAR(tiles[2].amount, 100.00, 0.005);

    Lists noLastMonth;
    noLastMonth.journal = {booked(QDate(2026, 3, 5), "1100", "7000", 900)};
    Dashboard fresh(clientCompany(), noLastMonth);
    // This journal has no expenses at all, so last month's value is 0 and the text replaces a
    // percentage.
    EXPECT_EQ(DashboardScreen::comparisonText(en, *fresh.screen->tiles()[1].comparison), "no last month to compare");
    auto* tile = fresh.screen->findChild<QWidget*>("tile_revenue");
    ASSERT_NE(tile, nullptr);
    // The tile puts a comma before the cents and a no-break space before the euro sign, so the
    // amount cannot wrap away from its currency. The chart tooltip tested below uses a different
    // format.
    EXPECT_EQ(tile->findChild<QLabel*>("amount")->text(), u("900,00\u00a0€"));
}

TEST(DashboardScreen, ReceivablesCaptionCountsOnlyOverdueSales)
{
    // A purchase past its due date. It must appear in the purchases caption but neither count as a
    // sale nor turn the receivables caption to the error colour.
    Invoice late;
    late.id = "p1";
    late.kind = InvoiceKind::purchase;
    late.status = InvoiceStatus::issued;
    late.date = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
    late.dueDate = QDateTime(QDate(2026, 2, 5), QTime(9, 0));
    InvoiceLine line;
    line.quantity = 1;
    line.unitPrice = 50;
    late.lines = {line};
    Dashboard dashboard(clientCompany(), {{}, {late}, {}});
    const auto tiles = dashboard.screen->tiles();
    EXPECT_EQ(tiles[3].caption, "0 sales invoices");
    EXPECT_NE(tiles[3].captionColour, AppTheme::of(dashboard.screen).colors().error);
    EXPECT_EQ(tiles[4].caption, "1 purchases");
}

TEST(DashboardScreen, LongDateAndChartHelpers)
{
    EXPECT_EQ(DashboardScreen::longDate(QDate(2025, 3, 5), "en"), "Wednesday, 5 March 2025");
    // The first letter must be a capital in Albanian too, whatever case the locale gives the
    // weekday.
    EXPECT_TRUE(DashboardScreen::longDate(QDate(2025, 3, 5), "sq").at(0).isUpper());
    EXPECT_EQ(RevenueBars::tooltipText(98765.4), u("€98,765.40"));
    // A bar's height is its share of the largest value times 150, and at least 2: 50 of 100 gives
    // 75, while 0.001 of 100 would give 0.0015 and is raised to 2. A largest value of 0 also gives
    // 2, which avoids dividing by zero.
    EXPECT_EQ(RevenueBars::barHeight(0, 0), 2);
    EXPECT_EQ(RevenueBars::barHeight(5, 0), 2);
    EXPECT_EQ(RevenueBars::barHeight(50, 100), 75);
    EXPECT_EQ(RevenueBars::barHeight(0.001, 100), 2);
    EXPECT_EQ(RevenueBars::barHeight(100, 100), 150);
}
