/*
 * Drives the companies home screen and the my-business page as real widgets, with their data
 * supplied through provider overrides. HomePage gives the home screen a fixed list of companies,
 * so its tests check what is drawn, filtered and opened. BusinessPage puts a counting, refusable
 * store under the other page, so its tests can tell a page that merely opened from one that wrote
 * something. Both share a router with blank pages, whose location shows where a click or an answer
 * led. Work that finishes later is awaited through the event loop before anything is checked.
 */
#include "features/companies/presentation/companies_home_screen.h"

#include "core/preferences/preferences_providers.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/page_header.h"
#include "features/auth/data/auth_providers.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/companies/office_fixture.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/domain/company_cards.h"
#include "features/companies/presentation/new_client_wizard.h"
#include "features/ledger/page_fixture.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

using merivane::testing::u;

// The default firm is the one these tests treat as the user's own; passing another firm id makes
// the company an invited one, as the pill test does with firm-2.
Company company(const char* id, const char* name, const char* nui = "", const char* firm = "firm-1")
{
    Company c;
    c.id = id;
    c.firmId = firm;
    c.name = u(name);
    c.nui = nui;
    return c;
}

// The pages behind the routes are blank labels, so navigating changes the location and builds no
// real screen. The start is "/", so a location that still reads "/" means that nothing navigated.
std::shared_ptr<GoRouter> recordingRouter()
{
    GoRouter::Config config;
    config.initialLocation = QStringLiteral("/");
    const QList<std::pair<QString, QString>> routes {{"/", "home"}, {"/zyra", "officeBoard"}, {"/klientet/:companyId", "clientPage"},
                                                     {"/klienti", "client"}, {"/biznesi-im", "myBusiness"}};
    for (const auto& [path, name] : routes)
        config.routes.push_back(RouteNode::page(path, name, [](const RouterState&) { return new QLabel; }));
    return std::make_shared<GoRouter>(config);
}

// The router is kept here as well as given to the page, because the tests read its location after
// a click. It is declared before the page and so outlives it.
struct HomePage {
    std::shared_ptr<GoRouter> router = recordingRouter();
    std::unique_ptr<PageWindow> page;
    CompaniesHomeScreen* screen = nullptr;

    // The companies are an overridden value, not a live stream, so the list is fixed for the life
    // of the page. The selected id "selected-before" belongs to no company used here, which makes
    // a changed selection easy to detect.
    HomePage(QList<Company> companies, bool office = true, int width = 1200)
    {
        page = std::make_unique<PageWindow>(
            QStringLiteral("selected-before"), QDateTime(QDate(2026, 3, 14), QTime(9, 0)), width,
            std::vector<Override> {currentUserProvider.overrideWithValue(officeUser()), companiesStreamProvider.overrideWithValue(companies),
                                   firmIsOfficeProvider.overrideWithValue(office), myApplicationsProvider.overrideWithValue({}),
                                   goRouterProvider.overrideWithValue(router)});
        screen = page->show(new CompaniesHomeScreen);
        drainEvents();
    }
    // A wizard may still be open when a test ends. It is rejected and the events drained while the
    // screen still exists, so code waiting for the dialog finishes before the members are
    // destroyed and the next test starts without a leftover dialog.
    ~HomePage()
    {
        if (QDialog* dialog = openDialog())
            dialog->reject();
        drainEvents();
    }
    QString subtitle() { return screen->findChild<PageHeader*>("header")->findChild<QLabel*>("pageSubtitle")->text(); }
    QLineEdit* search() { return screen->findChild<QLineEdit*>("search"); }
    // The body is one page of a stack, and the object name of the current page tells which state
    // is shown: "companyCards" for the cards, "noMatch" when a search finds nothing.
    QWidget* shownBody() { return screen->findChild<QStackedWidget*>()->currentWidget(); }
    // Reads the names back from the cards view, so they come after the screen has sorted and
    // filtered them and can differ from the list passed in.
    QStringList cardNames()
    {
        QStringList names;
        for (const Company& c : screen->cards()->companies())
            names.append(c.name);
        return names;
    }
};

// numbered(2) gives c0 "Firma 0" with 811000000 and c1 "Firma 1" with 811000001. A count up to ten
// keeps the numbers at nine digits and the names in the same order as the ids. The temporary byte
// arrays live until the whole append expression ends, so the pointers stay valid while company()
// reads them.
QList<Company> numbered(int count)
{
    QList<Company> companies;
    for (int i = 0; i < count; ++i)
        companies.append(company(QByteArray("c" + QByteArray::number(i)).constData(), QByteArray("Firma " + QByteArray::number(i)).constData(),
                                 QByteArray("81100000" + QByteArray::number(i)).constData()));
    return companies;
}

} // namespace

// The table covers both sides of each change in the header: none to one, where a sentence replaces
// the count, and five to six, where the search field appears. A sole archived company must look
// exactly like no company at all.
TEST(CompaniesHomeScreen, CountsTheCompaniesAndSearchesFromSixOn)
{
    Company archived = company("a", "Arkivuar");
    archived.isArchived = true;
    struct Case {
        const char* name;
        QList<Company> companies;
        QString subtitle;
        bool searchField;
        bool firstCompany;
    };
    const QList<Case> cases {
        {"none", {}, "0 companies · open one to work in it", false, true},
        {"only archived", {archived}, "0 companies · open one to work in it", false, true},
        {"one", {company("c1", "Drini")}, "Open the company and get to work.", false, false},
        {"five", numbered(5), "5 companies · open one to work in it", false, false},
        {"six", numbered(6), "6 companies · open one to work in it", true, false},
    };
    // Each pass builds a page of its own, so nothing typed or opened for one case reaches the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomePage page(c.companies);
        EXPECT_EQ(page.subtitle(), c.subtitle);
        EXPECT_EQ(page.search()->isVisible(), c.searchField);
        // The cards and the first-company panel exclude each other: the first check looks at the
        // shown page of the stack, the second at whether the panel exists anywhere in the screen.
        EXPECT_EQ(page.shownBody()->objectName() == "companyCards", !c.firstCompany);
        EXPECT_EQ(bool(page.screen->findChild<QWidget*>("firstCompany")), c.firstCompany);
        // The closing note and the applications card do not depend on the number of companies, so
        // they are checked in all the cases.
        EXPECT_TRUE(page.screen->findChild<QLabel*>("closingNote")->isVisible());
        EXPECT_TRUE(page.screen->findChild<QWidget*>("applicationsCard"));
    }
}

// Six companies are needed here, five numbered ones and Zana Market, because the search field
// stays hidden below that.
TEST(CompaniesHomeScreen, SearchMatchesNamesAndNumbersWhileTheHeaderCountsAll)
{
    QList<Company> companies = numbered(5);
    companies.append(company("z", "Zana Market", "810555111"));
    HomePage page(companies);
    ASSERT_TRUE(page.search()->isVisible());
    EXPECT_EQ(page.cardNames().first(), "Firma 0") << "sorted by name";
    page.search()->setText("   ");
    drainEvents();
    EXPECT_EQ(page.cardNames().size(), 6) << "blanks filter nothing";
    // Part of a number is enough: 810555 occurs in 810555111, while the other five numbers begin
    // with 811000.
    page.search()->setText("810555");
    drainEvents();
    EXPECT_EQ(page.cardNames(), QStringList {"Zana Market"});
    // Upper case finds "Zana Market", so the name comparison ignores case.
    page.search()->setText("ZANA");
    drainEvents();
    EXPECT_EQ(page.cardNames(), QStringList {"Zana Market"});
    page.search()->setText("nothing like it");
    drainEvents();
    // A search without a match swaps the stack to its own page instead of leaving an empty grid of
    // cards.
    EXPECT_EQ(page.shownBody()->objectName(), "noMatch");
    EXPECT_TRUE(page.shownBody()->findChildren<QLabel*>().value(1)->text() == "No client matches.");
    // The header still says six although no card is left, because it counts the companies and not
    // the search results.
    EXPECT_EQ(page.subtitle(), "6 companies · open one to work in it");
}

TEST(CompaniesHomeScreen, CardsShowInitialsFactsAndTheInvitedPill)
{
    struct InitialsCase {
        const char* name;
        const char* initials;
    };
    // The initials come from the first letters of the first two words, in upper case. "drini  vala
    // kodra" gives DV: the doubled space makes no empty word and the third word is ignored. A name
    // of blanks gives no initials, and "çajtore" shows that letters outside ASCII are raised too.
    for (const InitialsCase& c : {InitialsCase {"drini  vala kodra", "DV"}, InitialsCase {"  ", ""}, InitialsCase {"çajtore", "Ç"},
                                  InitialsCase {"Arta", "A"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(companyInitials(u(c.name)), u(c.initials));
    }
    const auto en = lookupAppL10n("en");
    // Neither a number nor a city is set, so the facts line must drop those parts together with
    // their separators and leave just the legal form and the VAT state.
    Company bare = company("b", "Bare");
    bare.isVatRegistered = false;
    EXPECT_EQ(companyFactsLine(*en, bare), u("SH.P.K. · Exempt / 0 %")) << "no NUI and no city";
    Company full = company("f", "Full", "811234567");
    full.city = u("Pejë");
    full.isVatRegistered = true;
    EXPECT_EQ(companyFactsLine(*en, full), u("SH.P.K. · Pejë · NUI 811234567 · Registered for VAT"));

    // The company belongs to firm-2 while the pills are asked for on behalf of firm-1. That
    // difference yields the neutral "Invited" pill, placed ahead of the accented module pills.
    Company invited = company("x", "Other", "", "firm-2");
    invited.modules = {CompanyModule::accounting, CompanyModule::rent};
    using Pills = QList<std::pair<QString, PillTone>>;
    EXPECT_EQ(companyCardPills(*en, invited, "firm-1"),
              (Pills {{"Invited", PillTone::neutral}, {"Accounting", PillTone::accent}, {"Rent-a-car", PillTone::accent}}));
    // No modules were set on this company, so the pill comes from what a new Company starts with;
    // being of firm-1, it gets no "Invited" pill.
    EXPECT_EQ(companyCardPills(*en, bare, "firm-1"), (Pills {{"Accounting", PillTone::accent}}));
}

TEST(CompaniesHomeScreen, ACardClickOpensTheClientPageWithoutSelectingIt)
{
    HomePage page({company("c1", "Drini"), company("c2", "Vala")});
    CompanyCardsView* cards = page.screen->cards();
    // The cards are painted by one widget, so the click is aimed at the rectangle of the second
    // card. By name that is Vala, whose id is c2.
    QTest::mouseClick(cards, Qt::LeftButton, {}, cards->cardRect(1).center());
    EXPECT_EQ(page.router->location(), "/klientet/c2");
    // Looking at a client must not change the company the user is working in, so the earlier
    // selection has to survive the click.
    EXPECT_EQ(page.page->container.read(selectedCompanyIdProvider), std::optional<QString>("selected-before"));
}

TEST(CompaniesHomeScreen, TheCardsWorkFromTheKeyboardAndEachHasAName)
{
    // The ids are out of step with the names on purpose of the check below: sorted by name the
    // cards are Besa, Drini and Vala, so a card's position cannot be mistaken for its place in
    // this list.
    HomePage page({company("c1", "Drini"), company("c2", "Vala"), company("c3", "Besa")});
    CompanyCardsView* cards = page.screen->cards();
    EXPECT_EQ(cards->focusPolicy(), Qt::StrongFocus);
    // The cards are not widgets of their own, so a screen reader can reach them just through
    // children that the view's accessible interface reports, one for each card.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(cards);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 3);
    QStringList named;
    // The accessible name goes on after the company name, so the part before the first comma is
    // compared. That works because none of these three names contains a comma.
    for (int i = 0; i < 3; ++i)
        named << list->child(i)->text(QAccessible::Name).section(u',', 0, 0);
    QStringList shown;
    for (const Company& c : cards->companies())
        shown << c.name;
    EXPECT_EQ(named, shown);

    // End moves to the last card, index 2, Left steps back to index 1, and Return opens that card
    // the way a click does. The expected id is taken from the view, so it follows the sorted
    // order.
    QTest::keyClick(cards, Qt::Key_End);
    EXPECT_EQ(cards->currentCard(), 2);
    QTest::keyClick(cards, Qt::Key_Left);
    EXPECT_EQ(cards->currentCard(), 1);
    QTest::keyClick(cards, Qt::Key_Return);
    EXPECT_EQ(page.router->location(), "/klientet/" + cards->companies().at(1).id);
}

// The office flag decides two things, whether the board button is visible and what the add button
// says. The wizard behind the add button is the same in both cases.
TEST(CompaniesHomeScreen, TheAddButtonFollowsTheOfficeFlagAndOpensTheWizard)
{
    for (const bool office : {true, false}) {
        SCOPED_TRACE(office);
        HomePage page({company("c1", "Drini")}, office);
        auto* board = page.screen->findChild<QPushButton*>("officeBoard");
        auto* add = page.screen->findChild<QPushButton*>("addCompany");
        EXPECT_EQ(board->isVisible(), office);
        EXPECT_EQ(add->text(), office ? "New client" : "Apply for a company");
        QTest::mouseClick(add, Qt::LeftButton);
        // The wizard appears some time after the click, so the test runs events until the open
        // dialog contains it. The checks inside assume nothing, because openDialog() may still
        // return null on the early rounds.
        ASSERT_TRUE(runEventsUntil([] { return openDialog() && openDialog()->findChild<NewClientWizard*>(); }));
        // Closed before going on, so that the board button is clicked without a dialog over the
        // page and a later openDialog() cannot find this one.
        openDialog()->reject();
        drainEvents();
        if (office) {
            QTest::mouseClick(board, Qt::LeftButton);
            EXPECT_EQ(page.router->location(), "/zyra");
        }
    }
    // With no companies the first-company panel brings a button of its own, which has to lead to
    // the same wizard.
    HomePage empty({});
    QTest::mouseClick(empty.screen->findChild<QPushButton*>("firstCompanyApply"), Qt::LeftButton);
    EXPECT_TRUE(runEventsUntil([] { return openDialog() && openDialog()->findChild<NewClientWizard*>(); }));
}

namespace {

// The demo store of companies, whose writes are denied while `failing` is set.
class DeniedCompanies : public CompaniesRepository {
public:
    explicit DeniedCompanies(QList<Company> companies)
        : inner(std::make_shared<LocalCompaniesRepository>(std::move(companies)))
    {
    }
    // Looked at on each upsert and stageUpsert, so a test may set it after the page is
    // constructed. Deletes go through regardless.
    bool failing = false;
    // Counts attempts, not successes: it is raised before `failing` is looked at, so a denied
    // write is counted too. Deletes are not counted.
    int writes = 0;
    std::shared_ptr<LocalCompaniesRepository> inner;
    Stream<QList<Company>> watch(const QString& firmId) override { return inner->watch(firmId); }
    QCoro::Task<> upsert(Company company) override
    {
        ++writes;
        if (failing)
            fail(QStringLiteral("permission denied"));
        auto writing = inner->upsert(std::move(company));
        co_await std::move(writing);
    }
    QCoro::Task<> delete_(QString id) override
    {
        auto deleting = inner->delete_(id);
        co_await std::move(deleting);
    }
    void dispose() override { inner->dispose(); }
    // The second way to write a company, as part of a larger set of changes. It is counted when it
    // is staged, so a page that stages one new company shows one write, the same as through
    // upsert().
    void stageUpsert(ChangeSet& set, const Company& company) override
    {
        ++writes;
        if (failing)
            fail(QStringLiteral("permission denied"));
        inner->stageUpsert(set, company);
    }
};

// The member order matters, since members are destroyed in reverse: first the window with the
// screen in it, then the container the screen reads from, and last the stores and preferences the
// container was given.
struct BusinessPage {
    TemporaryPreferences prefs;
    std::shared_ptr<DeniedCompanies> companies;
    std::shared_ptr<LocalFirmSettingsRepository> firms = std::make_shared<LocalFirmSettingsRepository>();
    std::shared_ptr<GoRouter> router = recordingRouter();
    std::unique_ptr<ProviderContainer> container;
    QWidget window;
    MyBusinessScreen* screen = nullptr;

    BusinessPage(QList<Company> list, bool applyMode, std::optional<QString> officeId = std::nullopt, std::vector<Override> extra = {})
        : companies(std::make_shared<DeniedCompanies>(std::move(list)))
    {
        // Recorded before the container exists, so the page finds the office company already in
        // place, as if it had been chosen in an earlier session.
        if (officeId)
            await(firms->setOfficeCompany("firm-1", *officeId));
        std::vector<Override> overrides {
            backendProvider.overrideWithValue(Backend::local), sharedPreferencesProvider.overrideWithValue(prefs.store()),
            appL10nProvider.overrideWithValue(lookupAppL10n("en")), currentUserProvider.overrideWithValue(officeUser()),
            applyModeProvider.overrideWithValue(applyMode), goRouterProvider.overrideWithValue(router),
            firmSettingsRepositoryProvider.overrideWithValue(std::shared_ptr<FirmSettingsRepository>(firms)),
            companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(companies))};
        overrides.insert(overrides.end(), extra.begin(), extra.end());
        container = std::make_unique<ProviderContainer>(std::move(overrides));
        setProviderContainer(&window, container.get());
        // The layout installs itself on the window that is passed as its parent; open() relies on
        // it to place the screen.
        new QVBoxLayout(&window);
        window.resize(1000, 800);
    }
    // Kept apart from the constructor so that a test can first change the store, as the
    // failed-write test does. Adding the screen to the layout hands its ownership to the window.
    void open()
    {
        screen = new MyBusinessScreen;
        window.layout()->addWidget(screen);
        window.show();
        screen->buildNow();
    }
    std::optional<QString> selected() { return container->read(selectedCompanyIdProvider); }
    // Takes the first value of the firm's own store, so it tells what was really recorded and not
    // what the page or a provider believes.
    std::optional<QString> officeId()
    {
        return await(firstValueOf(firms->watchOfficeCompany("firm-1")));
    }
};

} // namespace

TEST(MyBusinessScreen, OpensTheRecordedOfficeCompanyWithoutWritingAnything)
{
    // The recorded company is the second of the list, so a page that simply took the first would
    // select c1 and fail.
    BusinessPage page({company("c1", "Alfa"), company("c2", "Beta")}, false, QStringLiteral("c2"));
    page.open();
    ASSERT_TRUE(runEventsUntil([&] { return page.router->location() == "/klienti"; }));
    EXPECT_EQ(page.selected(), std::optional<QString>("c2"));
    EXPECT_EQ(page.companies->writes, 0);
}

namespace {

// The question about the firm's only company, once it is open.
QDialog* officeQuestion()
{
    // The dialog is a window of its own, so it is looked for among the top-level widgets. Hidden
    // ones are passed over, because a closed dialog can exist a little longer; null means the
    // question is not open.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget);
            dialog && dialog->isVisible() && dialog->objectName() == QLatin1String("officeCompanyQuestion"))
            return dialog;
    return nullptr;
}

} // namespace

// The firm's only company becomes its own business only when the user says so; the page asks
// once, naming it, and a "no" is not asked again.
TEST(MyBusinessScreen, TheOnlyCompanyIsAskedAboutByNameAndAdoptedOnlyOnYes)
{
    struct Case {
        const char* name;
        const char* button; // "proceed" (yes), "cancel" (no), or none: closed without an answer
        std::optional<QString> office;
        int writes;
        const char* location;
    };
    // "Yes" records the existing company and needs no company write. "No" leaves Alfa a client and
    // creates another company, hence one write. Closing the question decides nothing, so the
    // location stays at "/".
    for (const Case& c : {Case {"yes", "proceed", QStringLiteral("c1"), 0, "/klienti"},
                          Case {"no: the demo office gets its own company", "cancel", std::nullopt, 1, "/klienti"},
                          Case {"closed", nullptr, std::nullopt, 0, "/"}}) {
        SCOPED_TRACE(c.name);
        BusinessPage page({company("c1", "Alfa")}, false);
        page.open();
        ASSERT_TRUE(runEventsUntil([] { return officeQuestion() != nullptr; }));
        QDialog* question = officeQuestion();
        QStringList texts;
        for (QLabel* label : question->findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(QString::fromUtf8("Is “Alfa” your own business?"))) << texts.join('|').toStdString();
        EXPECT_EQ(page.officeId(), std::nullopt) << "nothing is recorded before the answer";
        if (c.button)
            question->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        else
            question->reject();
        // For the closed case the location is already "/" beforehand, so it is the vanished
        // question that this wait depends on. The other two cases also have to reach the client
        // page.
        ASSERT_TRUE(runEventsUntil([&] { return page.router->location() == c.location && officeQuestion() == nullptr; }));
        drainEvents();
        EXPECT_EQ(page.companies->writes, c.writes);
        if (c.office) {
            EXPECT_EQ(page.officeId(), c.office);
            EXPECT_EQ(page.selected(), c.office);
        } else if (c.writes == 0) {
            EXPECT_EQ(page.officeId(), std::nullopt);
            // Unanswered: the page says what it waits for and asks again on request.
            EXPECT_EQ(page.screen->stateMessage(), "Is Alfa your own business, or a client?");
            auto* ask = page.screen->findChild<QPushButton*>("myBusinessAsk");
            ASSERT_NE(ask, nullptr);
            ask->click();
            ASSERT_TRUE(runEventsUntil([] { return officeQuestion() != nullptr; }));
            // This second question is rejected too, or it would still be open when the next case
            // looks for its own.
            officeQuestion()->reject();
            drainEvents();
        } else {
            // An absent id would pass this check as well; what it rules out is that the declined
            // company was recorded anyway.
            EXPECT_NE(page.officeId(), std::optional<QString>("c1"));
            // A "no" is remembered: the page does not ask again.
            EXPECT_EQ(await(findOfficeCompany(Ref(*page.container, {}))).candidate, std::nullopt);
        }
    }
}

TEST(MyBusinessScreen, CreatesACompanyNamedAfterTheFirmWhenItHasNone)
{
    BusinessPage none({}, false);
    none.open();
    ASSERT_TRUE(runEventsUntil([&] { return none.router->location() == "/klienti"; }));
    EXPECT_EQ(none.companies->writes, 1);
    // The store lists by firm, so finding the company here also proves that it was filed under
    // firm-1.
    const QList<Company> stored = await(firstValueOf(none.companies->watch("firm-1")));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().name, "Zyra demo");
    // The selection and the recorded office company must both point to the id that was stored, so
    // the three places are compared with one another.
    EXPECT_EQ(none.selected(), std::optional<QString>(stored.first().id));
    EXPECT_EQ(none.officeId(), std::optional<QString>(stored.first().id));
}

// The list is as empty as in the test before, and the apply mode alone makes the difference: the
// page explains itself instead of creating a company, and it stays where it is.
TEST(MyBusinessScreen, InApplyModeWithoutAnOwnCompanyThePageSaysSoAndWritesNothing)
{
    BusinessPage page({}, true);
    page.open();
    ASSERT_TRUE(runEventsUntil([&] { return page.screen->findChild<EmptyState*>("myBusinessError") != nullptr; }));
    EXPECT_EQ(page.router->location(), "/");
    EXPECT_EQ(page.companies->writes, 0);
    EXPECT_TRUE(page.screen->stateMessage().startsWith("Your own business is not set up yet."));
}

TEST(MyBusinessScreen, AFailedWriteShowsItsTextAndKeepsTheSelection)
{
    BusinessPage page({}, false);
    // Set after construction and before open(), because the page tries to create its company soon
    // after it opens.
    page.companies->failing = true;
    page.open();
    ASSERT_TRUE(runEventsUntil([&] { return page.screen->findChild<EmptyState*>("myBusinessError"); }));
    auto* state = page.screen->findChild<EmptyState*>("myBusinessError");
    const QList<QLabel*> labels = state->findChildren<QLabel*>();
    QStringList texts;
    for (QLabel* label : labels)
        texts.append(label->text());
    // The error state carries the page's title as well as the text of the failure, in separate
    // labels, so the texts are gathered first and their order does not matter.
    EXPECT_TRUE(texts.contains("My business"));
    EXPECT_TRUE(texts.contains("permission denied"));
    // The company could not be stored, so it must not become the selected one, and the page must
    // not move on to a company that does not exist.
    EXPECT_EQ(page.selected(), std::nullopt);
    EXPECT_EQ(page.router->location(), "/");
}

TEST(MyBusinessScreen, WaitsForBothListsAndOpensOnce)
{
    // The two lists come from controllers, so the test decides when each one arrives. The
    // overrides hold shared pointers to them, which keeps the controllers alive as long as the
    // providers can ask for their streams.
    auto companies = std::make_shared<StreamController<QList<Company>>>(StreamController<QList<Company>>::broadcast());
    auto officeIds = std::make_shared<StreamController<std::optional<QString>>>(StreamController<std::optional<QString>>::broadcast());
    BusinessPage page({}, false, std::nullopt,
                      {companiesStreamProvider.overrideWith([companies](Ref&) { return companies->stream(); }),
                       officeCompanyIdProvider.overrideWith([officeIds](Ref&) { return officeIds->stream(); })});
    page.open();
    drainEvents();
    // One list alone is not enough: with the office company unknown, Alfa would look like a
    // company to ask about, though it turns out to be the recorded one.
    companies->add({company("c1", "Alfa")});
    drainEvents();
    EXPECT_FALSE(page.screen->hasStarted()) << "the office company is still loading";
    officeIds->add(QStringLiteral("c1"));
    ASSERT_TRUE(runEventsUntil([&] { return page.screen->hasStarted(); }));
    // A later list must not set the page off again. It stays started, and the write count shows
    // that no company was created along the way.
    companies->add({company("c1", "Alfa"), company("c2", "Beta")});
    drainEvents();
    EXPECT_TRUE(page.screen->hasStarted());
    EXPECT_EQ(page.companies->writes, 0);
}
