/*
 * Tests the firm dashboard as a user meets it: counts, deadlines, filters, clicks, keys and
 * accessibility. Each dashboard test fills an Office with data and hands it to a Board, which
 * turns it into provider overrides, shows the screen in a PageWindow and lets events run.
 * Assertions read labels, today rows and grid entries back through the Board, and navigation shows
 * up as the location of a router whose pages are bare labels. A Board takes its Office by value,
 * so a changed Office needs another Board. The last test paints the card grid alone and compares
 * images.
 */
#include "features/firm/presentation/firm_dashboard_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_theme.h"
#include "core/widgets/empty_state.h"
#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/presentation/new_client_wizard.h"
#include "features/firm/data/firm_lists.h"
#include "features/firm/presentation/client_cards.h"
#include "features/firm/presentation/ring.h"
#include "features/ledger/page_fixture.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

const QColor gold(0xE6, 0xB4, 0x22);

// The name is read as UTF-8 because "alfa ndërtim" has a letter outside ASCII; ids and nui are
// plain ASCII, so Latin-1 is enough for them.
Company company(const char* id, const char* name, const char* nui = "")
{
    Company c;
    c.id = QString::fromLatin1(id);
    c.firmId = QStringLiteral("firm");
    c.name = QString::fromUtf8(name);
    c.nui = QString::fromLatin1(nui);
    return c;
}

// A stored closing of June 2025 for the client: a board column fixed by hand, or every step ticked.
PeriodClosing closing(const char* companyId, std::optional<ClosingStage> stage, bool allDone = false)
{
    PeriodClosing c;
    c.companyId = QString::fromLatin1(companyId);
    c.period = QStringLiteral("2025-06");
    // The id is derived from company and month, so it has to be set after both.
    c.id = PeriodClosing::idFor(c.companyId, c.period);
    c.stage = stage;
    // Payroll is ticked too, but a client without staff has no payroll step to count, so such a
    // closing adds three done steps, not four.
    if (allDone)
        c.booksDone = c.vatDone = c.payrollDone = c.submittedDone = true;
    return c;
}

// Gives the routes bare labels as pages, so a test can check where an action leads by reading
// location() without building the target screen. It starts at "/zyra", which is therefore the
// location that means "nothing was opened".
std::shared_ptr<GoRouter> recordingRouter()
{
    GoRouter::Config config;
    config.initialLocation = QStringLiteral("/zyra");
    const auto page = [](const RouterState&) { return new QLabel; };
    // The sales route is written by hand because it needs the child "new", without which
    // "/sales/new" would lead nowhere. The loop below leaves it out so that it is not registered
    // twice.
    config.routes.push_back(RouteNode::page("/sales", "sales", page, {RouteNode::page("new", "saleNew", page)}));
    // Routes whose path does not begin with a slash are relative to a parent and cannot stand at
    // the top level, so they are passed over.
    for (const AppRoute route : allAppRoutes())
        if (pathOf(route).startsWith('/') && route != AppRoute::sales)
            config.routes.push_back(RouteNode::page(pathOf(route), toName(route), page));
    return std::make_shared<GoRouter>(config);
}

// What a test can vary about the office before the screen is built. The defaults describe a
// signed-in office with no companies, no closings and nothing selected.
struct Office {
    QList<Company> companies;
    QList<PeriodClosing> closings;
    QList<TaxAgreement> agreements;
    std::optional<QString> own;
    std::optional<QString> selected;
    // Noon on 14 July 2025 makes June the month being closed and leaves 7 days to its deadline of
    // 21 July; the expected texts of several tests rest on this.
    QDateTime now = QDateTime(QDate(2025, 7, 14), QTime(12, 0));
    int width = 1300;
    // When set, the companies stream delivers nothing and the companies list is empty, whatever
    // stands in companies.
    bool loading = false;
};

// Shows one dashboard for an Office and offers short ways to read and operate it. The router is
// declared before the page, so the page is destroyed first and the router is still there while it
// goes.
struct Board {
    std::shared_ptr<GoRouter> router = recordingRouter();
    std::unique_ptr<PageWindow> page;
    FirmDashboardScreen* screen = nullptr;

    explicit Board(Office setup)
    {
        // The loading case uses the stream of a controller to which nothing is added, so the
        // screen stays in its waiting state for as long as the test runs.
        const auto stream = setup.loading
            ? companiesStreamProvider.overrideWith([](Ref&) { return StreamController<QList<Company>>().stream(); })
            : companiesStreamProvider.overrideWithValue(setup.companies);
        // The client rows come from these overrides and not from a backend. Lists that no test
        // here varies are set to empty, which is why no client has staff and the payroll step
        // counts nobody.
        std::vector<Override> overrides {
            stream,
            firmCompaniesProvider.overrideWithValue(setup.loading ? QList<Company>() : setup.companies),
            officeCompanyIdProvider.overrideWithValue(setup.own),
            firmClosingsProvider.overrideWithValue(setup.closings),
            firmBooksProvider.overrideWithValue({}),
            firmDeclarationsProvider.overrideWithValue({}),
            firmEmployeesProvider.overrideWithValue({}),
            firmPayslipsProvider.overrideWithValue({}),
            firmInvoicesProvider.overrideWithValue({}),
            firmRentsProvider.overrideWithValue({}),
            firmDevicesProvider.overrideWithValue({}),
            firmTaxAgreementsProvider.overrideWithValue(setup.agreements),
            goRouterProvider.overrideWithValue(router),
        };
        page = std::make_unique<PageWindow>(setup.selected, setup.now, setup.width, overrides);
        screen = page->show(new FirmDashboardScreen);
        drainEvents(10);
    }

    template <class W = QWidget>
    W* find(const char* name) const
    {
        // Looks up by object name and widget type; the result is null if either does not match.
        // Tests that expect a widget to be absent rely on that null.
        return screen->findChild<W*>(QString::fromLatin1(name));
    }
    // The label must exist, because the result of the lookup is used without a check.
    QString text(const char* name) const { return find<QLabel>(name)->text(); }
    const TodayRow* row(const QString& name) const
    {
        // Several rows can share a name, as the "deadline" rows do, and the first of them is
        // returned; null means there is no such row.
        for (const TodayRow& row : screen->todayRows())
            if (row.name == name)
                return &row;
        return nullptr;
    }
    ClientCards* cards() const { return screen->clientCards(); }
    // Names in the order the client grid holds them. The office's own business sits in a separate
    // grid and does not appear here.
    QStringList shownNames() const
    {
        QStringList names;
        for (const CompanyClosing& e : cards()->grid()->entries())
            names.append(e.company.name);
        return names;
    }
    void search(const QString& text) const
    {
        auto* field = find<QLineEdit>("clientSearch");
        // Typing adds to what is in the field, so the old text goes first. An empty search
        // therefore just clears the field.
        field->clear();
        QTest::keyClicks(field, text);
        drainEvents();
    }
    void clickChip(ClosingStage stage) const
    {
        // Chips are named after their stage, such as "chip:review". The temporary byte array lives
        // until the end of the whole statement, so the pointer is valid during the lookup.
        QTest::mouseClick(find<QPushButton>(("chip:" + toName(stage)).toLatin1().constData()), Qt::LeftButton);
        drainEvents();
    }
};

// The mixed capitals are deliberate test data: the lower-case "alfa ndërtim" sorts after the
// capitalised names, and the lower-case k in "81k22222" lets a search for "81K2" show that case is
// ignored there too.
QList<Company> clients()
{
    return {company("own", "Zyra Libra", "810000009"), company("k1", "Drini Market", "811111111"),
            company("k2", "alfa ndërtim", "81k22222"), company("k3", "Vala Caffe", "813333333")};
}

} // namespace

TEST(FirmDashboardScreen, ThePanelAndTheTodayCardCountTheSameDaysToOneDeadline)
{
    // The closing deadline is the day the VAT return is due, moved off a weekend: 20 July 2025 and
    // 20 December 2026 are Sundays. Both panels count calendar days to it, whatever the hour.
    struct Case {
        // The clock shown to the screen; the other fields are what must be read from it, first on
        // the pill and then on the today card.
        QDateTime now;
        QString pill;
        bool urgent;
        QString closingRow;
        bool closingInError;
    };
    // The second case tells calendar days from hours: from 17 July 23:00 to the start of 21 July
    // is 73 hours, little more than 3 days, yet 4 days are expected. Urgency begins between 4 days
    // (calm) and 3 days (urgent). On the day itself the pill says "Due today" while the row says
    // "0 days", and after it both count the days past.
    for (const Case& c : {
             Case {QDateTime(QDate(2025, 7, 14), QTime(12, 0)), QString::fromUtf8("Deadline: 21 July · 7 days left"), false,
                   "Closing of June 2025: 7 days, by 21.07.2025", false},
             Case {QDateTime(QDate(2025, 7, 17), QTime(23, 0)), QString::fromUtf8("Deadline: 21 July · 4 days left"), false,
                   "Closing of June 2025: 4 days, by 21.07.2025", false},
             Case {QDateTime(QDate(2025, 7, 18), QTime(9, 0)), QString::fromUtf8("Deadline: 21 July · 3 days left"), true,
                   "Closing of June 2025: 3 days, by 21.07.2025", true},
             Case {QDateTime(QDate(2025, 7, 21), QTime(10, 0)), QString::fromUtf8("Deadline: 21 July · Due today"), true,
                   "Closing of June 2025: 0 days, by 21.07.2025", true},
             Case {QDateTime(QDate(2025, 7, 24), QTime(9, 0)), QString::fromUtf8("Deadline: 21 July · 3 days past"), true,
                   "Closing of June 2025: 3 days past the deadline of 21.07.2025", true},
             Case {QDateTime(QDate(2026, 12, 15), QTime(16, 0)), QString::fromUtf8("Deadline: 21 December · 6 days left"), false,
                   "Closing of November 2026: 6 days, by 21.12.2026", false},
         }) {
        SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString());
        Office setup;
        setup.companies = clients();
        setup.now = c.now;
        // The clock is handed over when the page is built, so each case needs its own board.
        Board board(setup);
        EXPECT_EQ(board.text("deadlineText"), c.pill);
        EXPECT_EQ(board.find("deadlinePill")->property("urgent").toBool(), c.urgent);
        ASSERT_NE(board.row("closing"), nullptr);
        // The closing row leads the today card, before any row about single deadlines.
        EXPECT_EQ(board.screen->todayRows().first().name, "closing");
        EXPECT_EQ(board.row("closing")->title, c.closingRow);
        // The error colour is taken from the theme the screen really uses, while the calm colour
        // is the constant gold.
        EXPECT_EQ(board.row("closing")->colour, c.closingInError ? AppTheme::of(board.screen).colors().error : gold);
    }
}

TEST(FirmDashboardScreen, HeaderAndPanelOfAMonthInProgress)
{
    Office setup;
    setup.companies = clients();
    // One client has everything ticked and the other three have no stored closing, so 3 of 4 × 3 =
    // 12 steps are done, which is 25 percent, and three clients count as not started.
    setup.closings = {closing("k1", std::nullopt, true)};
    Board board(setup);
    const auto labels = board.screen->findChildren<QLabel*>();
    // The header is found by its text among all labels, so this holds wherever in the screen it is
    // placed.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
        return l->text() == QString::fromUtf8("Closing June 2025 · final deadline 21 July");
    }));
    // Four VAT-registered clients without staff: 3 steps each, one client with all three done.
    EXPECT_EQ(board.text("heroPercent"), "25");
    EXPECT_EQ(board.text("heroSummary"), QString::fromUtf8("4 clients · 3 of 12 steps done"));
    EXPECT_EQ(board.find<Ring>("ring")->arcColour(), Ring::progressColour);
    EXPECT_EQ(board.row("closing")->subtitle, QString::fromUtf8("3/12 · 25 %"));
    ASSERT_NE(board.row("notStarted"), nullptr);
    EXPECT_EQ(board.row("notStarted")->title, "3 clients not started");
    // The row's callback is run directly, without a click on the row, so this checks where it
    // leads and not how the row is drawn.
    board.row("notStarted")->action();
    drainEvents();
    EXPECT_EQ(board.router->location(), "/companies");
}

TEST(FirmDashboardScreen, EverythingDoneTurnsTheRingGreenAndKeepsTheClosingRow)
{
    Office setup;
    setup.companies = {company("k1", "Drini"), company("k2", "Vala")};
    setup.closings = {closing("k1", std::nullopt, true), closing("k2", std::nullopt, true)};
    Board board(setup);
    EXPECT_EQ(board.text("heroPercent"), "100");
    EXPECT_EQ(board.text("heroSummary"), "Everything is in.");
    EXPECT_EQ(board.find<Ring>("ring")->arcColour(), Ring::doneColour);
    EXPECT_EQ(board.row("closing")->title, "Closing of June 2025: 7 days, by 21.07.2025");
    // With nobody left to start, the row is dropped and not shown with a zero.
    EXPECT_EQ(board.row("notStarted"), nullptr);
    for (const char* step : {"step_books", "step_vat", "step_submitted"})
        EXPECT_TRUE(board.find(step)->findChild<QLabel*>("count")->property("complete").toBool()) << step;
    // No client has staff: nothing to do is not done.
    EXPECT_EQ(board.find("step_payroll")->findChild<QLabel*>("count")->text(), "0/0");
    // A 0/0 count would pass a plain "done equals total" test, so complete must also ask for a
    // total above zero.
    EXPECT_FALSE(board.find("step_payroll")->findChild<QLabel*>("count")->property("complete").toBool());
}

TEST(FirmDashboardScreen, TheWeeksDeadlinesComeFromTheCalendarAndTheAgreements)
{
    Office setup;
    setup.companies = clients();
    // From 10 July the returns due on 15 July are 5 days away, which lies inside the week and is
    // not yet coloured as urgent.
    setup.now = QDateTime(QDate(2025, 7, 10), QTime(10, 0));
    Board board(setup);
    QStringList titles;
    const QColor muted = AppTheme::of(board.screen).colors().onSurfaceVariant;
    // Other rows, such as the closing, are skipped. The titles are collected in the order shown,
    // so the comparison below checks the order of the returns as well.
    for (const TodayRow& row : board.screen->todayRows()) {
        if (row.name != "deadline")
            continue;
        titles.append(row.title);
        EXPECT_EQ(row.subtitle, "15.07.2025");
        EXPECT_EQ(row.actionLabel, "5 days left");
        EXPECT_EQ(row.colour, muted);
    }
    // In the user's language: an English screen names the returns in English.
    EXPECT_EQ(titles, (QStringList {QString::fromUtf8("Wage tax and contributions (WM/CM) · 06/2025"),
                                    QString::fromUtf8("Tax withheld on rent (WR) · 06/2025"),
                                    QString::fromUtf8("Profit tax advance (QL) · T2/2025")}));
    board.screen->todayRows().last().action();
    drainEvents();
    EXPECT_EQ(board.router->location(), "/deadlines");

    // Nothing due within the week.
    setup.now = QDateTime(QDate(2025, 7, 22), QTime(10, 0));
    // On 22 July the returns of 15 July have passed and the next ones are more than a week off, so
    // one placeholder row takes the place of the deadline rows.
    Board quiet(setup);
    ASSERT_NE(quiet.row("noDeadline"), nullptr);
    EXPECT_EQ(quiet.row("noDeadline")->title, "No deadline this week");
    EXPECT_EQ(quiet.row("deadline"), nullptr);

    // An instalment due today reads "Due today" in the error colour.
    TaxAgreement agreement;
    agreement.number = QStringLiteral("MP-7");
    agreement.months = 1;
    // The instalment is due at midnight of 22 July and the clock stands at 10:00 that day. By the
    // hour it would be late already; by the calendar day it is due today, which is what must be
    // shown.
    agreement.instalments = {Instalment {1, QDateTime(QDate(2025, 7, 22), QTime(0, 0)), 80, std::nullopt}};
    setup.agreements = {agreement};
    Board instalment(setup);
    ASSERT_NE(instalment.row("deadline"), nullptr);
    EXPECT_EQ(instalment.row("deadline")->actionLabel, "Due today");
    EXPECT_EQ(instalment.row("deadline")->colour, AppTheme::of(instalment.screen).colors().error);
}

TEST(FirmDashboardScreen, SearchAndStageChipsFilterTheClientCards)
{
    Office setup;
    setup.companies = clients();
    // Naming the office's own company moves it out of the client list: four companies are given,
    // but the heading counts three clients.
    setup.own = QStringLiteral("own");
    setup.closings = {closing("k2", ClosingStage::review), closing("k3", ClosingStage::ready)};
    Board board(setup);
    EXPECT_EQ(board.text("clientsHeading"), QString::fromUtf8("Clients · 3"));
    EXPECT_TRUE(board.cards()->ownGrid()->isVisible());
    EXPECT_EQ(board.cards()->ownGrid()->entries().first().company.id, "own");
    // By name, code unit by code unit: capitals first.
    EXPECT_EQ(board.shownNames(), (QStringList {"Drini Market", "Vala Caffe", QString::fromUtf8("alfa ndërtim")}));

    // Case is ignored in names. The own business, "Zyra Libra", does not match either, so its grid
    // is hidden along with the other clients.
    board.search("ALFA");
    EXPECT_EQ(board.shownNames(), (QStringList {QString::fromUtf8("alfa ndërtim")}));
    EXPECT_FALSE(board.cards()->ownGrid()->isVisible());
    // No name contains this text, so the match can come from the nui "81k22222" alone.
    board.search("81K2");
    EXPECT_EQ(board.shownNames(), (QStringList {QString::fromUtf8("alfa ndërtim")}));
    // The chips count the whole board, the own business too, whatever the search.
    EXPECT_EQ(board.find<QPushButton>("chip:processing")->text(), "To process 2");
    // The search for "81K2" is still in the field here, but the counts ignore it: the own business
    // and k1 have no stored closing and make up the two to process, and k2 is the one in review.
    EXPECT_EQ(board.find<QPushButton>("chip:review")->text(), "In review 1");

    board.search("");
    // No client is at this stage, so the grid gives way to the message. The search was cleared
    // first, so the chip alone causes the empty result.
    board.clickChip(ClosingStage::submitted);
    EXPECT_TRUE(board.find<QPushButton>("chip:submitted")->isChecked());
    EXPECT_FALSE(board.cards()->grid()->isVisible());
    EXPECT_TRUE(board.find("noClientMatches")->isVisible());
    EXPECT_EQ(board.text("noClientMatches"), "No client matches.");
    // A second click on the same chip releases it, and all three clients come back.
    board.clickChip(ClosingStage::submitted);
    EXPECT_FALSE(board.find<QPushButton>("chip:submitted")->isChecked());
    EXPECT_EQ(board.shownNames().size(), 3);

    board.clickChip(ClosingStage::review);
    EXPECT_EQ(board.shownNames(), (QStringList {QString::fromUtf8("alfa ndërtim")}));
}

TEST(FirmDashboardScreen, AnOfficeOfOnlyItsOwnBusiness)
{
    Office setup;
    setup.companies = {company("own", "Zyra Libra")};
    setup.own = QStringLiteral("own");
    Board board(setup);
    EXPECT_TRUE(board.cards()->ownGrid()->isVisible());
    EXPECT_EQ(board.text("ownHeading"), "My business");
    // A business with no stored closing still gets a bar, in gold.
    EXPECT_EQ(board.cards()->ownGrid()->barColour(board.cards()->ownGrid()->entries().first()), gold);
    EXPECT_EQ(board.text("clientsHeading"), QString::fromUtf8("Clients · 0"));
    // The message also appears when there are no clients at all, with no search or chip in use.
    EXPECT_TRUE(board.find("noClientMatches")->isVisible());
}

TEST(FirmDashboardScreen, WithoutCompaniesOnlyOffersToApply)
{
    Office setup;
    Board board(setup);
    auto* empty = board.find<EmptyState>("noCompany");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->title(), "No company yet");
    // The today card is not built at all here, whereas the empty state in the loading case below
    // exists and is merely hidden.
    EXPECT_FALSE(board.find("todayCard"));
    QTest::mouseClick(board.find<QPushButton>("applyForCompany"), Qt::LeftButton);
    // The dialog opens through the event loop, not within the click, so the test has to wait for
    // it.
    ASSERT_TRUE(runEventsUntil([] { return openDialog() != nullptr; }));
    EXPECT_TRUE(openDialog()->findChild<NewClientWizard*>());
    // The dialog is closed before the second board is made, so that it cannot be taken for one of
    // that board's.
    openDialog()->reject();
    drainEvents();

    Office loading;
    loading.loading = true;
    Board waiting(loading);
    // The list of companies is empty in both halves of this test. The stream that has not
    // delivered is what tells "still loading" from "has none", and a loading office must not be
    // invited to apply.
    EXPECT_TRUE(waiting.find("dashboardSkeleton")->isVisible());
    EXPECT_FALSE(waiting.find<EmptyState>("noCompany")->isVisible());
}

TEST(FirmDashboardScreen, CardsOpenTheClientOrItsClosingSheet)
{
    Office setup;
    setup.companies = clients();
    setup.selected = QStringLiteral("k1");
    Board board(setup);
    ClientCardsGrid* grid = board.cards()->grid();
    // The position comes from the shown order and not from clients(), because the grid sorts by
    // name.
    const qsizetype vala = board.shownNames().indexOf("Vala Caffe");
    ASSERT_GE(vala, 0);
    // The click goes to the grid itself, at the rectangle it reports for the button inside this
    // card.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->closingButtonRect(int(vala)).center());
    QWidget* sheet = nullptr;
    // The condition stores the sheet as it checks for it. The first half guards the second, since
    // there may be no dialog yet.
    ASSERT_TRUE(runEventsUntil([&] { return openDialog() && (sheet = openDialog()->findChild<QWidget*>("closingSheet")); }));
    const auto labels = sheet->findChildren<QLabel*>();
    // The sheet must belong to the clicked card, not to the selected company k1, which is a
    // different client.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text().contains("Vala Caffe"); }));
    openDialog()->reject();
    drainEvents();
    // The button lies on the card, so its click must not open the client as well.
    EXPECT_EQ(board.router->location(), "/zyra");

    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cardRect(int(vala)).center());
    drainEvents();
    EXPECT_EQ(board.router->location(), "/klientet/k3");
}

// A keyboard user moves between the cards with the arrow keys, opens a client with Enter and its
// closing sheet with Ctrl+Enter; assistive technology names every card.
TEST(FirmDashboardScreen, TheCardsWorkFromTheKeyboardAndEachHasAName)
{
    Office setup;
    setup.companies = clients();
    setup.selected = QStringLiteral("k1");
    Board board(setup);
    ClientCardsGrid* grid = board.cards()->grid();
    const QStringList names = board.shownNames();
    ASSERT_GE(names.size(), 2);
    EXPECT_EQ(grid->focusPolicy(), Qt::StrongFocus);

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    // The loop below asks for a child per name, so a wrong count has to stop the test here.
    ASSERT_EQ(list->childCount(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QAccessibleInterface* card = list->child(i);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->role(), QAccessible::ListItem);
        EXPECT_TRUE(card->text(QAccessible::Name).startsWith(names[i] + ", ")) << card->text(QAccessible::Name).toStdString();
        // Sizes are compared and not positions: accessibility reports screen coordinates, while
        // cardRect is relative to the grid.
        EXPECT_EQ(card->rect().size(), grid->cardRect(i).size());
    }

    // A key and the card that must be current after it. The steps run one after another on the
    // same grid, so each begins where the one before it ended.
    struct Step {
        Qt::Key key;
        int current;
    };
    const int last = int(names.size()) - 1;
    const int columns = grid->columns();
    // With four cards, last is 3 and the walk is 1, 0, 0, 3, 3, 0: the second Left and the Right
    // after End show that the ends do not wrap. Down moves by one row, from card 0 to card number
    // columns, or stays at 0 if there is no second row. The number of columns is read from the
    // grid because it depends on the width.
    for (const Step& step : {Step {Qt::Key_Right, 1}, Step {Qt::Key_Left, 0}, Step {Qt::Key_Left, 0}, Step {Qt::Key_End, last},
                             Step {Qt::Key_Right, last}, Step {Qt::Key_Home, 0},
                             Step {Qt::Key_Down, columns <= last ? columns : 0}, Step {Qt::Key_Up, 0}}) {
        QTest::keyClick(grid, step.key);
        EXPECT_EQ(grid->currentCard(), step.current) << "after key " << step.key;
    }

    const int vala = int(names.indexOf("Vala Caffe"));
    ASSERT_GE(vala, 0);
    // The walk above ended on card 0, so pressing Right as many times as the index lands on the
    // wanted card.
    for (int i = 0; i < vala; ++i)
        QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier);
    QWidget* sheet = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return openDialog() && (sheet = openDialog()->findChild<QWidget*>("closingSheet")); }));
    const auto labels = sheet->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text().contains("Vala Caffe"); }));
    openDialog()->reject();
    drainEvents();
    EXPECT_EQ(board.router->location(), "/zyra");
    // The card is still the current one after the sheet has closed, so plain Enter opens the same
    // client.
    QTest::keyClick(grid, Qt::Key_Return);
    drainEvents();
    EXPECT_EQ(board.router->location(), "/klientet/k3");

    // The press action of a card opens it as a click does.
    board.router->go(QStringLiteral("/zyra"));
    // The router was sent back to the start first; otherwise the location would still be that of
    // the Enter key and this check would prove nothing.
    list->child(vala)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    drainEvents();
    EXPECT_EQ(board.router->location(), "/klientet/k3");
}

TEST(FirmDashboardScreen, DepreciationAndInvoiceNeedASelectedCompany)
{
    struct Case {
        const char* action;
        bool needsCompany;
        QString location;
    };
    // Each action is tried without and with a selected company, because the two that need one must
    // do nothing in the first case and navigate in the second.
    for (const bool selected : {false, true}) {
        for (const Case& c : {Case {"action_newDeclaration", false, "/deklarimet"}, Case {"action_taxBook", false, "/librat-atk"},
                              Case {"action_photoToExcel", false, "/foto-ne-excel"}, Case {"action_newDepreciation", true, "/assets"},
                              Case {"action_newInvoice", true, "/sales/new"}}) {
            SCOPED_TRACE(std::string(c.action) + (selected ? " with a company" : " without"));
            Office setup;
            setup.companies = clients();
            if (selected)
                setup.selected = QStringLiteral("k1");
            Board board(setup);
            auto* button = board.find<QPushButton>(c.action);
            ASSERT_NE(button, nullptr);
            // An inert button still receives the click below; what is checked is that the location
            // stays at the start.
            const bool inert = c.needsCompany && !selected;
            EXPECT_EQ(button->property("inert").toBool(), inert);
            QTest::mouseClick(button, Qt::LeftButton);
            drainEvents();
            EXPECT_EQ(board.router->location(), inert ? QStringLiteral("/zyra") : c.location);
        }
    }
}

// The cards are kept as last painted: a card whose client moved on in the closing must be painted
// again, not shown as it was before.
TEST(ClientCardsGrid, ACardIsPaintedAgainWhenItsClientChanges)
{
    const auto l10n = lookupAppL10n(QStringLiteral("en"));
    CompanyClosing entry;
    entry.company = company("k1", "Vala Caffe", "81K1");
    entry.month = QStringLiteral("2025-06");
    // Company and month stay the same and just the progress differs, so a kept picture looked up
    // by client alone would be the old one.
    CompanyClosing moved = entry;
    moved.booksDone = true;
    moved.stage = ClosingStage::ready;
    // Gives the grid a single entry and returns what it then paints, so the calls below differ in
    // nothing but grid and entry.
    const auto paintedWith = [&l10n](ClientCardsGrid& grid, const CompanyClosing& shown) {
        grid.setEntries({shown}, {}, l10n);
        return grid.grab().toImage();
    };

    ClientCardsGrid grid(false, {}, {});
    grid.resize(600, ClientCardsGrid::cardHeight);
    const QImage before = paintedWith(grid, entry);
    // The same entry must give the same picture; without this, the difference found below could be
    // chance and not the change.
    EXPECT_EQ(paintedWith(grid, entry), before);
    const QImage after = paintedWith(grid, moved);
    EXPECT_NE(after, before);
    // This grid has not shown the earlier state, so its picture of the moved client cannot come
    // from a kept one and serves as the reference. It needs the same size for the images to be
    // comparable.
    ClientCardsGrid fresh(false, {}, {});
    fresh.resize(600, ClientCardsGrid::cardHeight);
    EXPECT_EQ(paintedWith(fresh, moved), after);
    // Going back must not show the picture of the later state either.
    EXPECT_EQ(paintedWith(grid, entry), before);
}
