/*
 * Drives the client page through real widgets, with its data supplied by provider overrides. The
 * ClientPage fixture opens the screen in a window with fixed office lists and a declarations
 * repository in memory; a test clicks or types, runs the event loop until the expected state
 * appears, then reads the screen or the repository. Writes finish later than the click that starts
 * them, so the tests wait on a condition before they compare. Other tests check the row and count
 * texts without a window, the failure and retry of three office screens, and the employee import
 * from a file.
 */
#include "features/workspace/presentation/client_page_screen.h"

#include "core/data/local_entity_repository.h"
#include "core/preferences/preferences_providers.h"
#include "core/supabase/supabase_client.h"
#include "core/utils/formats.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/controls.h"
#include "core/widgets/snack_bar.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/domain/company_codec.h"
#include "features/companies/data/newest_companies.h"
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/declarations/domain/declaration_codec.h"
#include "features/firm/data/firm_lists.h"
#include "features/companies/companies_fixture.h"
#include "features/firm/presentation/firm_dashboard_screen.h"
#include "features/ledger/page_fixture.h"
#include "features/workspace/presentation/client_settings_screen.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/error_view.h"
#include "core/widgets/page_header.h"
#include "features/payroll/domain/payroll_codecs.h"
#include "features/payroll/data/payroll_repositories.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/failing_repository.h"
#include "support/fake_supabase.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// One fixed time goes to both the declaration codec and the window, so a submission time written
// during a test can be compared exactly.
const QDateTime now(QDate(2025, 7, 10), QTime(9, 30));

// Gives every absolute route a blank page. Navigation then succeeds and can be read from the
// router's location, without building the real target screens.
std::shared_ptr<GoRouter> recordingRouter()
{
    GoRouter::Config config;
    config.initialLocation = QStringLiteral("/");
    config.routes.push_back(RouteNode::page("/", "home", [](const RouterState&) { return new QLabel; }));
    // The root is skipped because it is already registered above, and paths that do not start with
    // a slash are skipped because they cannot stand as top-level pages here.
    for (const AppRoute route : allAppRoutes())
        if (pathOf(route).startsWith('/') && pathOf(route) != "/")
            config.routes.push_back(RouteNode::page(pathOf(route), toName(route), [](const RouterState&) { return new QLabel; }));
    return std::make_shared<GoRouter>(config);
}

// The firm id "team" matches the office of the signed-in users built below, which the tests that
// load companies for a user need.
Company client(const char* id, QList<CompanyModule> modules = {CompanyModule::accounting})
{
    Company c;
    c.id = QString::fromLatin1(id);
    c.firmId = QStringLiteral("team");
    c.name = QStringLiteral("Drini SH.P.K.");
    c.modules = modules;
    return c;
}

Declaration declared(const char* company, DeclarationType type, const char* period,
                     DeclarationStatus status = DeclarationStatus::draft)
{
    Declaration d;
    d.companyId = QString::fromLatin1(company);
    d.companyName = QStringLiteral("Drini SH.P.K.");
    d.type = type;
    d.period = QString::fromLatin1(period);
    // The id is built from the company and period already stored in d, so those two fields must be
    // set before this line.
    d.id = Declaration::idFor(d.companyId, type, d.period);
    d.boxes = {{QStringLiteral("Paga bruto"), 1200}, {QStringLiteral("Tatimi"), 84.5}};
    d.total = 84.5;
    d.status = status;
    // Only a submitted declaration carries a submission time. It differs from now on purpose, so
    // that a new submission can be told from the old one.
    if (status == DeclarationStatus::submitted)
        d.submittedAt = QDateTime(QDate(2025, 6, 14), QTime(8, 0));
    return d;
}

// What the office-wide providers will deliver. The declarations also become the starting content
// of the repository.
struct Lists {
    QList<Declaration> declarations;
    QList<AtkBook> books;
    QList<Invoice> invoices;
    QList<Employee> employees;
    QList<RentContract> rents;
};

// The client page in a window of its own, with the office-wide lists fixed and another company
// selected; declarations are written to a repository in memory.
struct ClientPage {
    // Declared before the window, and so destroyed after it: the container in the window uses this
    // store until the end.
    TemporaryPreferences prefs;
    std::shared_ptr<GoRouter> router = recordingRouter();
    std::shared_ptr<LocalEntityRepository<Declaration>> declarations;
    std::unique_ptr<PageWindow> page;
    // Set from what the window's show returns; the fixture does not delete it itself, and it is of
    // no use once page is gone.
    ClientPageScreen* screen = nullptr;

    // The declarations are handed over twice: as the fixed list the page shows and as the
    // repository it writes to. A write therefore never changes the rows on screen, and tests check
    // its result in the repository. The companies override is a free slot, so a test may pass a
    // fixed list, a stream or just a signed-in user.
    ClientPage(const char* companyId, bool books, Override companies, Lists lists = {}, std::vector<Override> extra = {})
        : declarations(std::make_shared<LocalEntityRepository<Declaration>>(std::make_shared<DeclarationCodec>(std::make_shared<const FixedClock>(now)), lists.declarations))
    {
        std::vector<Override> overrides {
            sharedPreferencesProvider.overrideWithValue(prefs.store()), companies,
            firmDeclarationsProvider.overrideWithValue(lists.declarations), firmBooksProvider.overrideWithValue(lists.books),
            firmInvoicesProvider.overrideWithValue(lists.invoices), firmEmployeesProvider.overrideWithValue(lists.employees),
            firmRentsProvider.overrideWithValue(lists.rents),
            declarationsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Declaration>>(declarations)),
            goRouterProvider.overrideWithValue(router)};
        // The extras that tests pass name providers which are not in the list above, so no
        // provider is overridden twice here.
        overrides.insert(overrides.end(), extra.begin(), extra.end());
        // The window starts with "other" as the selected company, which lets a test see whether
        // the page changed the selection.
        page = std::make_unique<PageWindow>(QStringLiteral("other"), now, 1200, overrides);
        screen = page->show(new ClientPageScreen(QString::fromLatin1(companyId), books));
        // Lets the first build and its follow-up work finish, so that tests can look up widgets
        // right after construction.
        drainEvents();
    }
    DeclarationsTab* tab() const { return screen->declarationsTab(); }
    template <class T>
    T* find(const char* name) const
    {
        // Gives null when no child has this name and type. The helpers below use the result
        // unchecked, so they need a list that is on the page at that moment.
        return screen->findChild<T*>(QString::fromLatin1(name));
    }
    AppToggleRow* toggle(const char* name) const { return find<AppToggleRow>(name); }
    QStringList titles(const char* list) const
    {
        QStringList shown;
        for (const HistoryRow& row : find<HistoryList>(list)->model()->rows())
            shown << row.title;
        return shown;
    }
    // Clicks the row's button of the action in the list's view.
    void click(const char* list, int row, HistoryAction action) const
    {
        // The row's buttons are drawn by the delegate and are not widgets, so their places are
        // asked from the delegate for the row's rectangle. The click goes to the viewport, whose
        // coordinates visualRect uses. If the row does not offer the action, nothing is clicked
        // and the caller's wait fails.
        HistoryList* history = find<HistoryList>(list);
        const QRect rect = history->view()->visualRect(history->model()->index(row, 0));
        for (const auto& [which, where] : history->delegate()->buttonsOf(history->model()->rows()[row], rect))
            if (which == action)
                QTest::mouseClick(history->view()->viewport(), Qt::LeftButton, {}, where.center());
    }
};

// Delivers the list at once and never again. Tests about loading, failing or refetching override
// the stream or the user instead.
Override companiesAre(QList<Company> companies) { return companiesStreamProvider.overrideWithValue(std::move(companies)); }

} // namespace

TEST(ClientPageTexts, RowsOfBooksAndDeclarations)
{
    const auto en = lookupAppL10n(QStringLiteral("en"));
    AtkBook purchases;
    purchases.kind = BookKind::purchases;
    purchases.period = QStringLiteral("2025-T2");
    purchases.rowsCount = 7;
    purchases.total = 980.00;
    purchases.vat = false;
    purchases.createdAt = QDateTime(QDate(2025, 7, 3), QTime(10, 15));
    const HistoryRow purchaseRow = bookRow(*en, purchases);
    EXPECT_EQ(purchaseRow.code, "LB");
    EXPECT_EQ(purchaseRow.title, "Purchase book · 2025-T2");
    // The amount is formatted with the same function the page uses, so this checks the order of
    // the parts and the date, not the money format.
    EXPECT_EQ(purchaseRow.subtitle, "7 Rows · " + formatMoney(980.00) + " · 03.07.2025");
    EXPECT_EQ(purchaseRow.pill, "no VAT");
    EXPECT_EQ(purchaseRow.actions, QList<HistoryAction> {HistoryAction::excel});

    // Starts from the purchase book and changes only the kind, the VAT flag and the date, so that
    // differences in the row come from these three.
    AtkBook sales = purchases;
    sales.kind = BookKind::sales;
    sales.vat = true;
    sales.createdAt.reset();
    // The book's code and its VAT pill are the same in all three languages; the title is checked
    // in English only.
    for (const char* language : {"sq", "en", "sr"}) {
        SCOPED_TRACE(language);
        const HistoryRow row = bookRow(*lookupAppL10n(QString::fromLatin1(language)), sales);
        EXPECT_EQ(row.code, "LSH");
        EXPECT_EQ(row.pill, "TVSH");
    }
    EXPECT_EQ(bookRow(*en, sales).title, "Sales book · 2025-T2");
    EXPECT_EQ(bookRow(*en, sales).subtitle, "7 Rows · " + formatMoney(980.00)) << "no date, no trailing separator";

    // The date in the row is that of creation: 1 July is expected, although the submission time
    // set by the helper is 14 June.
    Declaration submitted = declared("c1", DeclarationType::wm, "2025-06", DeclarationStatus::submitted);
    submitted.createdAt = QDateTime(QDate(2025, 7, 1), QTime(12, 0));
    const HistoryRow done = declarationRow(*en, submitted);
    EXPECT_EQ(done.code, "WM");
    EXPECT_EQ(done.title, "2025-06");
    EXPECT_EQ(done.subtitle, "2 Boxes · " + formatMoney(84.50) + " · 01.07.2025");
    EXPECT_EQ(done.pill, "Submitted");
    EXPECT_EQ(done.tone, PillTone::success);
    EXPECT_EQ(done.actions, (QList<HistoryAction> {HistoryAction::excel, HistoryAction::backToDraft}));
    // This draft has no creation date, so its line ends after the amount. The action offered
    // follows the status: a draft can be marked submitted, a submitted one can go back to draft.
    const HistoryRow draft = declarationRow(*en, declared("c1", DeclarationType::wr, "2025-06"));
    EXPECT_EQ(draft.subtitle, "2 Boxes · " + formatMoney(84.50));
    EXPECT_EQ(draft.pill, "Draft");
    EXPECT_EQ(draft.tone, PillTone::neutral);
    EXPECT_EQ(draft.actions, (QList<HistoryAction> {HistoryAction::excel, HistoryAction::markSubmitted}));
}

TEST(ClientPageTexts, CountedLinesHaveAZeroAOneAndAPluralText)
{
    struct Case {
        const char* language;
        int count;
        const char* employees;
        const char* rents;
    };
    // Serbian needs more than a singular and a plural: 21 takes the form of 1, 23 has "zaposlena"
    // and 25 has "zaposlenih". Zero has a sentence of its own instead of a number.
    const Case cases[] {
        {"en", 0, "No employees on file", "No rent contract"},
        {"en", 1, "1 employee on file", "1 rent contract"},
        {"en", 4, "4 employees on file", "4 rent contracts"},
        {"sr", 0, "Nema zaposlenih", "Nema ugovora o zakupu"},
        {"sr", 1, "1 zaposleni", "1 ugovor o zakupu"},
        {"sr", 21, "21 zaposleni", "21 ugovor o zakupu"},
        {"sr", 23, "23 zaposlena", "23 ugovora o zakupu"},
        {"sr", 25, "25 zaposlenih", "25 ugovora o zakupu"},
        {"sq", 4, "4 punëtorë të regjistruar", "4 kontrata qiraje"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        const auto l10n = lookupAppL10n(QString::fromLatin1(c.language));
        EXPECT_EQ(employeesLine(*l10n, c.count), QString::fromUtf8(c.employees));
        EXPECT_EQ(rentsLine(*l10n, c.count), QString::fromUtf8(c.rents));
    }
}

TEST(ClientPage, HistoryListsByPeriodAndFollowsTheSearchAndTheTypeFilter)
{
    Lists lists;
    // Expected order is newest period first, with the quarter 2025-T2 above its months. The
    // declaration of c2 has the latest period, so it would head the list if the client filter were
    // lost.
    lists.declarations = {declared("c1", DeclarationType::wm, "2024-11"), declared("c1", DeclarationType::tv, "2025-06"),
                          declared("c1", DeclarationType::wr, "2025-T2"), declared("c1", DeclarationType::wr, "2025-05"),
                          declared("c2", DeclarationType::wm, "2025-07")};
    ClientPage p("c1", false, companiesAre({client("c1"), client("c2")}), lists);
    ASSERT_EQ(p.screen->shown(), ClientPageScreen::Shown::declarations);
    EXPECT_EQ(p.titles("declarationHistory"), (QStringList {"2025-T2", "2025-06", "2025-05", "2024-11"}));

    auto* search = p.find<QLineEdit>("declarationSearch");
    // The search ignores case and looks at both the period and the type code: "t2" finds the
    // quarter, "wr" finds the two WR rows.
    QTest::keyClicks(search, "t2");
    EXPECT_EQ(p.titles("declarationHistory"), QStringList {"2025-T2"});
    search->clear();
    QTest::keyClicks(search, "wr");
    EXPECT_EQ(p.titles("declarationHistory"), (QStringList {"2025-T2", "2025-05"}));
    auto* type = p.find<QComboBox>("declarationType");
    // The type is chosen while "wr" is still in the search field. Both conditions must hold, so
    // nothing is left and the empty state shows; clearing the search then leaves the type filter
    // alone in force.
    type->setCurrentIndex(type->findText("WM"));
    EXPECT_TRUE(p.titles("declarationHistory").isEmpty());
    EXPECT_TRUE(p.find<QWidget>("noDeclarations")->isVisible());
    search->clear();
    EXPECT_EQ(p.titles("declarationHistory"), QStringList {"2024-11"}) << "only this client's WM";
}

TEST(ClientPage, TheStatusSwitchWritesOnlyThisClientsDeclarationAtOnce)
{
    Lists lists;
    lists.declarations = {declared("c1", DeclarationType::wm, "2025-06", DeclarationStatus::submitted)};
    ClientPage p("c1", false, companiesAre({client("c1"), client("c2")}), lists);
    const QString id = lists.declarations.first().id;

    p.click("declarationHistory", 0, HistoryAction::backToDraft);
    // The click only starts the write, so the repository is asked again and again until the new
    // status is there.
    ASSERT_TRUE(runEventsUntil([&] { return await(p.declarations->getById("c1", id))->status == DeclarationStatus::draft; }));
    const Declaration draft = *await(p.declarations->getById("c1", id));
    // Going back to draft removes the submission time but must leave the figures untouched.
    EXPECT_FALSE(draft.submittedAt.has_value());
    EXPECT_EQ(draft.boxes, lists.declarations.first().boxes);
    EXPECT_EQ(currentSnackBarText(p.screen), QString()) << "no message";

    // The stored draft is passed in by hand because the page's own list is fixed and still shows
    // the declaration as submitted.
    p.tab()->toggleStatus(draft);
    ASSERT_TRUE(runEventsUntil([&] { return await(p.declarations->getById("c1", id))->status == DeclarationStatus::submitted; }));
    EXPECT_EQ(await(p.declarations->getById("c1", id))->submittedAt, now) << "the clock's time, not the old one";

    // c2 is in the office too, so being listed is not enough: the tab has to compare the
    // declaration's company with its own client.
    Declaration foreign = declared("c2", DeclarationType::wm, "2025-06");
    p.tab()->toggleStatus(foreign);
    // Gives a wrongly started write the chance to land; without this the check below could pass
    // too early.
    drainEvents();
    EXPECT_FALSE(await(p.declarations->getById("c2", foreign.id)).has_value()) << "another client's declaration is not written";
}

TEST(ClientPage, TheZeroPresetIsOneFlagShownOnBothCards)
{
    // The client as stored (at its first version) and as listed.
    Company listed = client("c1");
    listed.version.value = 1;
    ClientPage p("c1", false, companiesAre({listed}), {},
                 {companiesRepositoryProvider.overrideWithValue(
                     std::shared_ptr<CompaniesRepository>(std::make_shared<LocalCompaniesRepository>(QList<Company> {client("c1")})))});
    // Keeps a listener on the provider until the test ends, so it stays in use while the preset is
    // saved.
    auto keep = p.page->container.listen(newestCompaniesProvider, [](const auto&) {});
    EXPECT_FALSE(p.find<QWidget>("presetsBody")->isVisible()) << "collapsed at first";
    QTest::mouseClick(p.find<QWidget>("presetsHeader"), Qt::LeftButton);
    ASSERT_TRUE(p.find<QWidget>("presetsBody")->isVisible());

    // Clicks the WR card and then looks at the WM card first: both toggles show the same flag. The
    // zeroWages preset is separate and must stay off.
    QTest::mouseClick(p.toggle("preset-wr-zero"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return !p.tab()->isSavingPreset(); }));
    EXPECT_TRUE(p.toggle("preset-wm-zero")->toggle()->value());
    EXPECT_TRUE(p.toggle("preset-wr-zero")->toggle()->value());
    EXPECT_FALSE(p.toggle("preset-wm-zeroWages")->toggle()->value());
    EXPECT_TRUE(p.toggle("preset-wm-zeroWages")->isEnabled());
}

// The hosted list fetches the companies again a moment after a write (here every request of the
// table takes 300 ms). Two flips of different presets before that must both be stored: the second
// starts from the first one's record.
TEST(ClientPage, TwoQuickPresetFlipsAreBothStoredWhileTheHostedListLags)
{
    // Declared first so that it is destroyed last, after the repository and the page that send
    // requests to it.
    FakeSupabase fake;
    fake.defineTable(QStringLiteral("companies"));
    const CompanyCodec codec;
    fake.putRow(QStringLiteral("companies"), codec.toRow(client("c1")));
    fake.setDelay([](const RecordedRequest& request) {
        return request.path.startsWith(QStringLiteral("/rest/v1/companies")) ? 300 : 0;
    });
    auto repository = std::make_shared<SupabaseCompaniesRepository>(std::make_shared<SupabaseClient>(fake.settings()));
    AppUser user {QStringLiteral("u1"), QStringLiteral("Arta"), QStringLiteral("arta@example.com"), QStringLiteral("team")};
    // The companies slot carries a signed-in user instead of a list, so the page has to load its
    // client from the fake service and starts in the loading state.
    ClientPage p("c1", false, currentUserProvider.overrideWithValue(std::make_shared<const AppUser>(user)), {},
                 {companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(repository))});
    EXPECT_EQ(p.screen->shown(), ClientPageScreen::Shown::loading);
    ASSERT_TRUE(runEventsUntil([&] { return p.screen->shown() == ClientPageScreen::Shown::declarations; }, 100000));
    p.tab()->setPresetsExpanded(true);
    // The toggles are looked up anew on each try, since they may not exist yet when the section is
    // opened.
    ASSERT_TRUE(runEventsUntil([&] { return p.toggle("preset-wm-zero") && p.toggle("preset-wm-zeroWages"); }));

    QTest::mouseClick(p.toggle("preset-wm-zero"), Qt::LeftButton);
    // Checked before any events run: the saving state has to begin with the click itself,
    // otherwise a second click could start from the old record.
    EXPECT_TRUE(p.tab()->isSavingPreset());
    EXPECT_FALSE(p.toggle("preset-wm-zeroWages")->isEnabled()) << "no second save starts meanwhile";
    EXPECT_TRUE(p.toggle("preset-wr-zero")->toggle()->value()) << "the value being saved shows on both cards";
    ASSERT_TRUE(runEventsUntil([&] { return !p.tab()->isSavingPreset(); }, 100000));
    // A precondition of the test, not a result. The list still says zero is off; a second flip
    // built on it would write zero back to off and lose the first one.
    ASSERT_FALSE(p.tab()->company().declarationDefaults.zero) << "the list has not fetched again yet";
    ASSERT_TRUE(runEventsUntil([&] { return p.toggle("preset-wm-zeroWages") && p.toggle("preset-wm-zeroWages")->isEnabled(); }));
    QTest::mouseClick(p.toggle("preset-wm-zeroWages"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return !p.tab()->isSavingPreset(); }, 100000));

    // Read from the service's table rather than the page, because the page also shows values that
    // are still being saved.
    const Company stored = codec.fromRow(fake.rows(QStringLiteral("companies")).first());
    EXPECT_TRUE(stored.declarationDefaults.zero);
    EXPECT_TRUE(stored.declarationDefaults.zeroWages);
    // Once the list has been fetched again, the page must agree with what was stored, including
    // the first flip.
    ASSERT_TRUE(runEventsUntil([&] { return p.tab()->company().declarationDefaults.zeroWages; }, 100000));
    EXPECT_TRUE(p.toggle("preset-wm-zero")->toggle()->value());
    repository->dispose();
}

TEST(ClientPage, AClientWithoutAccountingShowsItsDashboardAndItsBooksUnderBooks)
{
    const Company sefOnly = client("c1", {CompanyModule::sef});
    {
        // The inner block closes this window before the second page is opened.
        ClientPage p("c1", false, companiesAre({sefOnly}));
        EXPECT_EQ(p.screen->shown(), ClientPageScreen::Shown::dashboard);
        EXPECT_NE(p.screen->findChild<DashboardScreen*>(), nullptr);
    }
    const auto invoice = [](InvoiceKind kind, InvoiceStatus status, const char* company = "c1") {
        Invoice i;
        i.companyId = QString::fromLatin1(company);
        i.kind = kind;
        i.status = status;
        return i;
    };
    Lists lists;
    // The expected 3 are the issued sale, the paid purchase and the cancelled sale of c1. The
    // draft is left out, and so is the invoice of c2. Unlike the menu badges, sales and purchases
    // are counted together.
    lists.invoices = {invoice(InvoiceKind::sale, InvoiceStatus::issued), invoice(InvoiceKind::purchase, InvoiceStatus::paid),
                      invoice(InvoiceKind::sale, InvoiceStatus::cancelled), invoice(InvoiceKind::sale, InvoiceStatus::draft),
                      invoice(InvoiceKind::sale, InvoiceStatus::issued, "c2")};
    AtkBook book;
    book.companyId = QStringLiteral("c1");
    book.kind = BookKind::purchases;
    book.period = QStringLiteral("2025-T2");
    lists.books = {book};
    ClientPage p("c1", true, companiesAre({sefOnly}), lists);
    ASSERT_EQ(p.screen->shown(), ClientPageScreen::Shown::books);
    EXPECT_EQ(p.find<QLabel>("issuedInvoices")->text(), "Issued invoices: 3");
    EXPECT_EQ(p.titles("bookList"), QStringList {"Purchase book · 2025-T2"});
    EXPECT_FALSE(p.find<QWidget>("noBooks")->isVisible());
}

TEST(ClientPage, WaitsForTheOfficeListAndShowsTheNotInOfficeStateOnlyOnceLoaded)
{
    // A stream that has delivered nothing yet keeps the page in its loading state. The override
    // captures the controller, so it lives as long as the provider may ask for the stream.
    auto companies = std::make_shared<StreamController<QList<Company>>>(StreamController<QList<Company>>::broadcast());
    ClientPage p("c1", false, companiesStreamProvider.overrideWith([companies](Ref&) { return companies->stream(); }));
    EXPECT_EQ(p.screen->shown(), ClientPageScreen::Shown::loading);
    EXPECT_EQ(p.find<QWidget>("notInOffice"), nullptr) << "never the not-in-office text while loading";
    companies->add({client("c1")});
    ASSERT_TRUE(runEventsUntil([&] { return p.screen->shown() == ClientPageScreen::Shown::declarations; }));
    // The selection changes some time after the list arrives, so it is awaited; it began as
    // "other".
    ASSERT_TRUE(runEventsUntil([&] { return p.page->container.read(selectedCompanyIdProvider) == QStringLiteral("c1"); }))
        << "the page makes its client the selected company";

    Company archived = client("c1");
    archived.isArchived = true;
    // Two ways of not being in the office: the client is listed but archived, or the list has
    // arrived without it. Both must lead to the same state.
    for (const auto& [name, listed] : {std::pair {"archived", QList<Company> {archived}}, {"another office's", QList<Company> {client("c9")}}}) {
        SCOPED_TRACE(name);
        ClientPage q("c1", false, companiesAre(listed));
        ASSERT_EQ(q.screen->shown(), ClientPageScreen::Shown::notInOffice);
        EXPECT_TRUE(q.find<QWidget>("notInOffice")->isVisible());
        // The selection is written late when it is written at all, so pending events run before
        // checking that it stayed as it was.
        drainEvents();
        EXPECT_EQ(q.page->container.read(selectedCompanyIdProvider), QStringLiteral("other")) << "nothing written";
        QTest::mouseClick(q.find<QPushButton>("toCompanies"), Qt::LeftButton);
        EXPECT_EQ(q.router->location(), "/companies");
    }
}

// A companies list that fails before its first delivery: the office board, the client page and the
// client's settings each show the failure with "Try again", and the retry loads the list.
TEST(OfficeScreens, ACompaniesListThatFailsBeforeItArrivesShowsTheFailureAndARetry)
{
    // One row per screen. make is a function so that each screen is built after its window, failed
    // is the object name of its error view, and loaded tells when the content has arrived. The
    // casts in loaded rely on make of the same row having built that type.
    struct Case {
        const char* name;
        std::function<ConsumerWidget*()> make;
        const char* failed;
        std::function<bool(ConsumerWidget*)> loaded;
    };
    const QList<Case> cases {
        {"office board", [] { return new FirmDashboardScreen; }, "dashboardFailed",
         [](ConsumerWidget* screen) { return screen->findChild<PageHeader*>() && screen->findChild<PageHeader*>()->isVisible(); }},
        {"client page", [] { return new ClientPageScreen(QStringLiteral("c1"), false); }, "clientPageFailed",
         [](ConsumerWidget* screen) { return static_cast<ClientPageScreen*>(screen)->shown() == ClientPageScreen::Shown::declarations; }},
        {"client settings", [] { return new ClientSettingsScreen(QStringLiteral("c1")); }, "settingsFailed",
         [](ConsumerWidget* screen) { return static_cast<ClientSettingsScreen*>(screen)->profilePanel() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryPreferences prefs;
        // Counts how often the companies stream is asked for. It is shared because the override
        // keeps its own copy of the pointer while the test reads the number.
        auto attempts = std::make_shared<int>(0);
        // The other office lists are fixed and empty, so the companies list is the only source of
        // the failure.
        PageWindow page(QStringLiteral("other"), now, 1300,
                        {sharedPreferencesProvider.overrideWithValue(prefs.store()),
                         currentUserProvider.overrideWithValue(companies_fixture::userWith(QStringLiteral("team"))),
                         firmDeclarationsProvider.overrideWithValue({}), firmBooksProvider.overrideWithValue({}),
                         firmInvoicesProvider.overrideWithValue({}), firmEmployeesProvider.overrideWithValue({}),
                         companiesStreamProvider.overrideWith([attempts](Ref&) {
                             // The old value is compared, so the first request fails and every
                             // later one delivers the client.
                             if ((*attempts)++ == 0)
                                 return Stream<QList<Company>>::error(std::make_exception_ptr(AppException(QStringLiteral("The service did not answer"))));
                             return Stream<QList<Company>>::value({client("c1")});
                         })});
        ConsumerWidget* screen = page.show(c.make());
        ASSERT_TRUE(runEventsUntil([&] {
            // Looked up inside the wait because the error view may appear only after the failure
            // has reached the screen.
            auto* failed = screen->findChild<ErrorView*>(QString::fromLatin1(c.failed));
            return failed && failed->isVisible();
        }));
        auto* failed = screen->findChild<ErrorView*>(QString::fromLatin1(c.failed));
        EXPECT_TRUE(failed->state()->message().contains("did not answer"));
        ASSERT_NE(failed->retryButton(), nullptr);
        EXPECT_EQ(failed->retryButton()->text(), "Try again");
        failed->retryButton()->click();
        // Exactly 2 means that the retry asked for the list once more and did not repeat itself.
        ASSERT_TRUE(runEventsUntil([&] { return *attempts == 2 && c.loaded(screen); }));
        // A screen may either remove its error view or hide it after loading, and both are
        // accepted.
        auto* still = screen->findChild<ErrorView*>(QString::fromLatin1(c.failed));
        EXPECT_TRUE(!still || !still->isVisible());
    }
}

namespace {
// Answers the file dialog with a chosen path.
class AnsweringFileDialogs : public FileDialogs {
public:
    // Set before the import begins. Both questions get this same path at once and no system dialog
    // opens, so a test never waits for a user.
    QString answer;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString, QString) override { co_return answer; }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return answer; }
};

// Dialogs are windows of their own and are searched among the top-level widgets, not below the
// page. Hidden ones are passed over, so a closed dialog of the same name is not returned; null
// means none is open.
QDialog* visibleDialogNamed(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->objectName() == name)
            return dialog;
    return nullptr;
}
} // namespace

// A file of three employees, answered by the file dialog, for the client page's employee import.
struct EmployeeFile {
    // The directory and the file in it are deleted together with this object, so it has to outlive
    // the import.
    QTemporaryDir dir;
    std::shared_ptr<AnsweringFileDialogs> dialogs = std::make_shared<AnsweringFileDialogs>();
    EmployeeFile()
    {
        QFile file(dir.filePath(QStringLiteral("punetoret.csv")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // A heading line and three employees, separated by semicolons. The data is flushed when
        // the file object closes at the end of the constructor, before a test can read it.
        file.write("Emri dhe mbiemri;Numri personal;Paga bruto\nArta Krasniqi;1234567890;600\nBesa Gashi;1234567891;550\n"
                   "Dren Hoxha;1234567892;700\n");
        dialogs->answer = file.fileName();
    }
    Override chooser() const { return fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs)); }
};

// Presses the import, chooses the file and imports every row it holds.
void importFromFile(const ClientPage& p)
{
    // The assertions here leave only this function when they fail. The calling test goes on, so a
    // broken import also shows up in its own later checks.
    QTest::mouseClick(p.find<UploadBox>("registerEmployees"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([] { return visibleDialogNamed("importDialog") != nullptr; }));
    QDialog* first = visibleDialogNamed("importDialog");
    QTest::mouseClick(first->findChild<QPushButton*>("chooseFile"), Qt::LeftButton);
    // The next step is another dialog with the same object name, so it is recognised by being a
    // different object from the first.
    ASSERT_TRUE(runEventsUntil([&] { return visibleDialogNamed("importDialog") && visibleDialogNamed("importDialog") != first; }, 100000));
    QTest::mouseClick(visibleDialogNamed("importDialog")->findChild<QPushButton*>("import"), Qt::LeftButton);
}

TEST(ClientPage, TheEmployeeImportStoresEveryRowForThisClientWhileAnotherIsSelected)
{
    const EmployeeFile file;
    ClientPage p("c1", false, companiesAre({client("c1"), client("other")}), {}, {file.chooser()});
    p.tab()->setPresetsExpanded(true);
    // Another company is selected when the import starts: the import still files every employee
    // under this client.
    await(p.page->container.notifier(selectedCompanyIdProvider).select(QStringLiteral("other")));
    importFromFile(p);

    const auto employees = p.page->container.read(employeesRepositoryProvider);
    // Waits for the full three rows, since they may arrive one after another. The empty list of
    // the other company then shows that none was filed under the selection.
    ASSERT_TRUE(runEventsUntil([&] { return await(firstValueOf(employees->watch("c1"))).size() == 3; }, 100000));
    for (const Employee& employee : await(firstValueOf(employees->watch("c1"))))
        EXPECT_EQ(employee.companyId, "c1");
    EXPECT_TRUE(await(firstValueOf(employees->watch("other"))).isEmpty());
    ASSERT_TRUE(runEventsUntil([&] { return currentSnackBarText(p.screen) == "3 rows imported"; }));
}

// The page once said nothing when the import failed; it tells the store's error as the payroll page does.
TEST(ClientPage, AFailedEmployeeImportIsTold)
{
    const EmployeeFile file;
    auto employees = std::make_shared<FailingRepository<Employee>>(std::make_shared<LocalEntityRepository<Employee>>(std::make_shared<EmployeeCodec>()));
    // Failing at the second write rather than the first means the import breaks partway, the case
    // in which some employees could be left behind.
    employees->failFromWrite = 2;
    ClientPage p("c1", false, companiesAre({client("c1")}), {},
                 {file.chooser(), employeesRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Employee>>(employees))});
    p.tab()->setPresetsExpanded(true);
    importFromFile(p);

    // Any message ends the wait, so a wrong text is reported by the comparison below instead of as
    // a timeout.
    ASSERT_TRUE(runEventsUntil([&] { return !currentSnackBarText(p.screen).isEmpty(); }, 100000));
    EXPECT_EQ(currentSnackBarText(p.screen), "Nothing was stored. You can do it again: nothing is stored twice.");
    EXPECT_EQ(employees->writes, 2) << "the import stops at the failed write";
    EXPECT_TRUE(await(firstValueOf(employees->watch(QStringLiteral("c1")))).isEmpty()) << "and stores no row";
}
