/*
 * Runs the application's own routes and redirect against a fake sign-in and checks where each kind
 * of user ends up. The fixture builds a provider container with overrides and reads the router
 * from it; a test then changes the sign-in state, navigates with go() and compares the location
 * left after the redirect. Where the page matters too, a RouterView follows the router and its
 * current page is cast to the expected screen. start() has to come before go(), because it creates
 * the router. The last two tests do without the fixture: one calls ownerCannotOpen directly, the
 * other goes through the whole start-up.
 */
#include "features/capture/presentation/capture_screen.h"
#include "features/workspace/presentation/client_scoped_page.h"
#include "app/startup.h"
#include "core/preferences/preferences_providers.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/text_form_field.h"
#include "features/auth/presentation/forgot_password_screen.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"
#include "features/companies/data/companies_repository.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/data/staff_check.h"
#include "features/companies/presentation/company_editor_screen.h"
#include "features/reports/presentation/cards_screen.h"
#include "routing/app_redirect.h"
#include "features/fiscal/presentation/fiscal_screen.h"
#include "features/invoices/presentation/invoice_detail_screen.h"
#include "features/workspace/presentation/client_page_screen.h"
#include "routing/app_router.h"
#include "routing/not_found_screen.h"
#include "routing/router_view.h"
#include "support/fake_auth_repository.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;
using merivane::testing::FakeAuthRepository;
using merivane::testing::TemporaryPreferences;

namespace {

// The defaults describe an accountant of firm-1 with no company of his own. The companyId makes
// the difference between client and office: userWith("owner", "c1") lands on /klienti, while
// userWith("owner") lands on "/" like the accountant.
AppUserPtr userWith(QString role = QStringLiteral("accountant"), std::optional<QString> companyId = std::nullopt)
{
    AppUser user {QStringLiteral("u1"), QStringLiteral("Arta"), QStringLiteral("arta@example.com")};
    user.teamId = QStringLiteral("firm-1");
    user.role = std::move(role);
    user.companyId = std::move(companyId);
    return std::make_shared<const AppUser>(user);
}

// Only the status varies, as the redirect cases below differ in nothing else about an application.
// The firm is the same "firm-1" that userWith() sets as the team.
CompanyApplication applicationWith(const char* status)
{
    CompanyApplication application;
    application.id = QStringLiteral("a1");
    application.firmId = QStringLiteral("firm-1");
    application.status = QString::fromLatin1(status);
    return application;
}

// The application's router in a container of its own, with the sign-in state in a fake
// repository and the other facts of the redirect overridden per test.
class AppRouterTest : public ::testing::Test {
protected:
    // Starts signed out on `location`; `facts` override what the test is about. By default the user
    // is not staff, so that the staff console's hop stays out of the way.
    void start(const QString& location, std::vector<Override> facts = {})
    {
        // The container is given the repository here, so a test that wants a clean sign-in state
        // has to replace auth before it calls start(), not after.
        std::vector<Override> overrides {sharedPreferencesProvider.overrideWithValue(prefs.store()),
                                         authRepositoryProvider.overrideWithValue(auth),
                                         initialLocationProvider.overrideWithValue(location)};
        // The default for isStaffProvider is added only if no fact names that provider, so the
        // container never gets two overrides for it from here.
        bool staffGiven = false;
        for (Override& o : facts) {
            // The target has to be read before the next line, which moves from o.
            staffGiven = staffGiven || o.target == isStaffProvider.def();
            overrides.push_back(std::move(o));
        }
        if (!staffGiven)
            overrides.push_back(isStaffProvider.overrideWithValue(false));
        // On a second start() in one test the new container is built first and the old one is
        // destroyed by the assignment. The old router lives at least until the next line replaces
        // the shared pointer.
        container = std::make_unique<ProviderContainer>(std::move(overrides));
        router = container->read(goRouterProvider);
        drainEvents();
    }
    // A null user means signing out. Events are drained so that whatever listens to the users has
    // reacted before the caller reads the location.
    void signIn(AppUserPtr user)
    {
        auth->users.add(std::move(user));
        drainEvents();
    }
    // Returns where the redirect led, not what was asked for: signed out, go("/zyra") gives
    // "/sign-in". No events are drained in between, so the answer has to be there as soon as the
    // router's go() returns.
    QString go(const QString& location)
    {
        router->go(location);
        return router->location();
    }

    // Members are destroyed in reverse order, so the router and the container go first, while the
    // repository and the preferences store they were given still exist. Keep this order when
    // adding fields.
    TemporaryPreferences prefs;
    std::shared_ptr<FakeAuthRepository> auth = std::make_shared<FakeAuthRepository>();
    std::unique_ptr<ProviderContainer> container;
    std::shared_ptr<GoRouter> router;
};

// The hosted backend's user without companies (apply mode on, the list loaded and empty).
std::vector<Override> withoutCompanies(QList<CompanyApplication> applications)
{
    return {applyModeProvider.overrideWithValue(true), companiesStreamProvider.overrideWithValue({}),
            myApplicationsProvider.overrideWithValue(std::move(applications))};
}

} // namespace

TEST_F(AppRouterTest, SignedOutUsersGoToSignInExceptOnTheAuthPagesAndTheOpenLinks)
{
    start("/");
    EXPECT_EQ(router->location(), "/sign-in");
    // Open links and auth pages stay where they are, with their query intact. The new password
    // page /fjalekalimi is not among them and leads to /sign-in. So does an unknown path, which
    // means that the not-found page appears only to a signed-in user.
    const std::pair<const char*, const char*> cases[] = {
        {"/zyra", "/sign-in"},           {"/harrova", "/harrova"},
        {"/sign-up?verify=a@b.c", "/sign-up?verify=a@b.c"},
        {"/ftesa/abc", "/ftesa/abc"},    {"/capture/xyz", "/capture/xyz"},
        {"/fjalekalimi", "/sign-in"},    {"/no/such/page", "/sign-in"},
    };
    for (const auto& [from, to] : cases)
        EXPECT_EQ(go(from), to) << from;
}

TEST_F(AppRouterTest, SigningInOnTheSignInPageLeadsEachKindOfUserToHisStartPage)
{
    struct Case {
        const char* name;
        AppUserPtr user;
        bool freshSignUp;
        const char* lands;
    };
    // The rows show which fact wins. A companyId leads to /klienti even when the fresh sign-up
    // flag is set, as in the first row; without a companyId the flag leads to /welcome. The owner
    // role alone changes nothing: without a company he lands on "/".
    const Case cases[] = {
        {"a client owner", userWith("owner", "c1"), true, "/klienti"},
        {"a field agent", userWith("agent", "c1"), false, "/klienti"},
        {"a fresh sign-up", userWith(), true, "/welcome"},
        {"an owner without a company", userWith("owner"), false, "/"},
        {"an accountant", userWith(), false, "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new repository, or the user added by the case before could still be
        // signed in when start() runs.
        auth = std::make_shared<FakeAuthRepository>();
        start("/sign-in");
        // The flag is set while the user is still signed out, because the landing page is decided
        // as signIn() drains its events.
        container->notifier(freshSignUpProvider).setValue(c.freshSignUp);
        EXPECT_EQ(router->location(), "/sign-in");
        signIn(c.user);
        EXPECT_EQ(router->location(), c.lands);
    }
}

TEST_F(AppRouterTest, ARecoveringUserIsKeptOnTheNewPasswordPageUntilTheFlagClears)
{
    start("/");
    // Set before signIn(), so that the flag is already there when the redirect first runs for this
    // user.
    auth->recovering = true;
    signIn(userWith());
    EXPECT_EQ(router->location(), "/fjalekalimi");
    EXPECT_EQ(go("/"), "/fjalekalimi");
    EXPECT_EQ(go("/capture/xyz"), "/capture/xyz") << "the open links stay open";
    auth->recovering = false;
    // This go() runs the redirect again with the flag cleared, and the password page then sends
    // its visitor home.
    EXPECT_EQ(go("/fjalekalimi"), "/");
}

TEST_F(AppRouterTest, WithoutCompaniesTheHostedUserIsLedToApplyOrToHisPendingApplication)
{
    struct Case {
        const char* name;
        QList<CompanyApplication> applications;
        const char* from;
        const char* to;
    };
    // Read the rows by application. With none, ordinary pages lead to /welcome, while the pending
    // page and the install page stay open. A rejected application turns home into /aplikimi but
    // leaves /welcome reachable. A pending one closes /welcome as well.
    const Case cases[] = {
        {"no applications, home", {}, "/", "/welcome"},
        {"no applications, office board", {}, "/zyra", "/welcome"},
        {"no applications, ledger", {}, "/ledger", "/welcome"},
        {"no applications, pending page", {}, "/aplikimi", "/aplikimi"},
        {"no applications, install page", {}, "/instalo", "/instalo"},
        {"a rejected application, home", {applicationWith("rejected")}, "/", "/aplikimi"},
        {"a rejected application, welcome", {applicationWith("rejected")}, "/welcome", "/welcome"},
        {"a pending application, welcome", {applicationWith("pending")}, "/welcome", "/aplikimi"},
        {"a pending application, sales", {applicationWith("pending")}, "/sales", "/aplikimi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auth = std::make_shared<FakeAuthRepository>();
        start("/sign-in", withoutCompanies(c.applications));
        // Signing in already moves the user off /sign-in, so the go() below starts from wherever
        // that led. Only the answer for c.from is compared.
        signIn(userWith());
        EXPECT_EQ(go(c.from), c.to);
    }
}

// The lists follow the user: signed out they hold one empty list, and while they reload for the
// user who just signed in they still hold it. That stale empty list must not send a user who has
// companies to the welcome journey.
TEST_F(AppRouterTest, ListsStillLoadingForTheNewUserDoNotCountAsNoCompanies)
{
    start("/sign-in", {applyModeProvider.overrideWithValue(true),
                       myApplicationsProvider.overrideWithValue({}),
                       companiesStreamProvider.overrideWith([](Ref& ref) {
                           // Watching the user makes this provider run again whenever he changes,
                           // which causes the reload the test is about: the signed-out run gives
                           // an empty list, the signed-in run gives c1.
                           const bool signedIn = bool(ref.watch(currentUserProvider));
                           return Stream<QList<Company>>::value(
                               signedIn ? QList<Company> {Company {"c1", "firm-1", "Arta SH.P.K."}} : QList<Company> {});
                       })});
    signIn(userWith());
    // If the stale list counted, this would be /welcome, since apply mode is on and there are no
    // applications.
    EXPECT_EQ(router->location(), "/");
    EXPECT_EQ(go("/ledger"), "/ledger");
}

TEST_F(AppRouterTest, OnTheDemoBackendTheNoCompaniesCaseNeverArises)
{
    // The companies list is as empty as in withoutCompanies(), but apply mode is not turned on.
    // That alone keeps /ledger open here, where the same user was led to /welcome above.
    start("/sign-in", {companiesStreamProvider.overrideWithValue({})});
    signIn(userWith());
    EXPECT_EQ(go("/ledger"), "/ledger");
    EXPECT_EQ(go("/aplikimi"), "/") << "the pending page has nothing to show once the companies loaded";
}

TEST_F(AppRouterTest, AClientOwnerStaysInHisWorkspaceAndANonOfficeFirmOutOfTheOfficePages)
{
    start("/sign-in");
    signIn(userWith("owner", "c1"));
    // A client's owner is sent back to /klienti rather than to "/", which is itself closed to him.
    // /sales stays open, so the redirect does not confine him to paths below /klienti.
    for (const auto& [from, to] : {std::pair {"/zyra", "/klienti"}, std::pair {"/companies/new", "/klienti"},
                                   std::pair {"/welcome", "/klienti"}, std::pair {"/sales", "/sales"}})
        EXPECT_EQ(go(from), to) << from;

    auth = std::make_shared<FakeAuthRepository>();
    // With the flag false, the office boards lead to "/", but /ledger is still reachable: the flag
    // closes the office pages and not the accountant's own work.
    start("/sign-in", {firmIsOfficeProvider.overrideWithValue(false)});
    signIn(userWith());
    for (const auto& [from, to] : {std::pair {"/zyra", "/"}, std::pair {"/deklarimet", "/"},
                                   std::pair {"/ledger", "/ledger"}})
        EXPECT_EQ(go(from), to) << from;

    // While the office flag has not loaded, the firm counts as an office.
    StreamController<bool> neverLoads;
    auth = std::make_shared<FakeAuthRepository>();
    // Nothing is ever sent on this controller, so the provider stays in its loading state
    // throughout. Treating that state as false would send the user from /zyra to "/", as in the
    // case above.
    start("/sign-in", {firmIsOfficeProvider.overrideWith([neverLoads](Ref&) { return neverLoads.stream(); })});
    signIn(userWith());
    EXPECT_EQ(go("/zyra"), "/zyra");
}

TEST_F(AppRouterTest, StaffVisitTheConsoleOncePerSignIn)
{
    // The hop belongs to the sign-in and is not a rule about "/". If it ran on each visit of "/",
    // staff could never reach the home page.
    start("/sign-in", {isStaffProvider.overrideWithValue(true)});
    signIn(userWith());
    EXPECT_EQ(router->location(), "/admin") << "signing in lands on home, which hops to the console";
    EXPECT_EQ(go("/"), "/") << "a later visit of home stays";
    EXPECT_EQ(go("/welcome"), "/admin") << "the welcome journey is not for staff";

    // Signing out makes the hop available again. It also moves the location to /sign-in without a
    // call to go().
    signIn(nullptr);
    EXPECT_EQ(router->location(), "/sign-in");
    signIn(userWith());
    EXPECT_EQ(router->location(), "/admin") << "a new sign-in hops again";
}

TEST_F(AppRouterTest, RoutesGiveTheirScreensWhatTheLocationSays)
{
    start("/sign-in");
    signIn(userWith());
    // The view holds to the fixture's router, and as a local variable it is destroyed before it.
    // It is updated within go(), so currentPage() can be read right after.
    RouterView view(*router);

    struct EditorCase {
        const char* location;
        std::optional<QString> companyId;
        bool fromWelcome;
    };
    // from=welcome counts only for a new company, so the last row expects false in spite of its
    // query. The first two rows also make sure that "new" is not taken for a company id.
    for (const EditorCase& c : {EditorCase {"/companies/new?from=welcome", std::nullopt, true},
                                EditorCase {"/companies/new?from=home", std::nullopt, false},
                                EditorCase {"/companies/c1", QStringLiteral("c1"), false},
                                EditorCase {"/companies/c1?from=welcome", QStringLiteral("c1"), false}}) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(go(c.location), c.location);
        // The cast gives null when another screen was built, so the ASSERT has to come before the
        // accessors. The loops below follow the same pattern.
        auto* editor = qobject_cast<CompanyEditorScreen*>(view.currentPage());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->companyId(), c.companyId);
        EXPECT_EQ(editor->fromWelcome(), c.fromWelcome);
    }

    // Both locations carry the same id, p7, so the kind can only come from the section of the
    // path.
    for (const auto& [location, kind] : {std::pair {"/purchases/p7", InvoiceKind::purchase}, std::pair {"/sales/p7", InvoiceKind::sale}}) {
        SCOPED_TRACE(location);
        EXPECT_EQ(go(location), location);
        auto* detail = qobject_cast<InvoiceDetailScreen*>(view.currentPage());
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->kind(), kind);
        EXPECT_EQ(detail->invoiceId(), "p7");
    }

    // One screen serves both locations, and the trailing /librat alone switches it to books mode.
    for (const auto& [location, books] : {std::pair {"/klientet/c1", false}, std::pair {"/klientet/c1/librat", true}}) {
        SCOPED_TRACE(location);
        EXPECT_EQ(go(location), location);
        auto* page = qobject_cast<ClientPageScreen*>(view.currentPage());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->companyId(), "c1");
        EXPECT_EQ(page->booksMode(), books);
    }

    struct FiscalCase {
        const char* location;
        bool inClientWorkspace;
    };
    // The company is the same in both rows; which workspace the screen belongs to follows from the
    // route it was reached by.
    for (const FiscalCase& c : {FiscalCase {"/companies/c1/fiscal", false}, FiscalCase {"/klientet/c1/fiskalizimi", true}}) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(go(c.location), c.location);
        auto* fiscal = qobject_cast<FiscalScreen*>(view.currentPage());
        ASSERT_NE(fiscal, nullptr);
        EXPECT_EQ(fiscal->companyId(), "c1");
        EXPECT_EQ(fiscal->inClientWorkspace(), c.inClientWorkspace);
    }

    // The phone page is built: it takes the token from the path and the kind from the query.
    for (const auto& [location, kind] : {std::pair {"/capture/xyz", "stamp"}, std::pair {"/capture/xyz?kind=signature", "signature"}}) {
        SCOPED_TRACE(location);
        EXPECT_EQ(go(location), location);
        auto* capture = qobject_cast<CaptureScreen*>(view.currentPage());
        ASSERT_NE(capture, nullptr);
        EXPECT_EQ(capture->token(), "xyz");
        // Without a kind in the query the page falls back to "stamp".
        EXPECT_EQ(capture->kind(), kind);
    }

    EXPECT_EQ(go("/pasqyrat-financiare"), "/pasqyrat-financiare");
    auto* scoped = qobject_cast<ClientScopedPage*>(view.currentPage());
    ASSERT_NE(scoped, nullptr);
    EXPECT_EQ(scoped->title(), "Pasqyrat Financiare");
    EXPECT_EQ(scoped->subtitle(), "Bilanci, të ardhurat, rrjedha e parasë dhe ekuiteti");

    // The edit page has a name in the router but no AppRoute value, so it is addressed by plain
    // text. The parameter fills the :invoiceId segment.
    router->goNamed("saleDetailEdit", {{"invoiceId", "s1"}});
    EXPECT_EQ(router->location(), "/sales/s1/edit");
}

TEST_F(AppRouterTest, CardsPagesDifferingInTheirQueryAreTwoPagesWhileTheLedgerStaysOne)
{
    start("/sign-in");
    signIn(userWith());
    RouterView view(*router);
    go("/kartelat?tab=item&id=i7");
    QWidget* first = view.currentPage();
    go("/kartelat?tab=partner");
    // The old pointer is compared but never dereferenced. The view deletes a replaced page only
    // later, so the new page cannot have received the same address.
    EXPECT_NE(view.currentPage(), first);
    auto* cards = qobject_cast<CardsScreen*>(view.currentPage());
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->tab(), CardTab::partner);

    go("/ledger");
    QWidget* ledger = view.currentPage();
    go("/ledger");
    // Going to the same location again has to keep the very same widget, and with it the state the
    // page holds.
    EXPECT_EQ(view.currentPage(), ledger);
}

TEST_F(AppRouterTest, AnUnknownPathShowsNothingHereWithAWayBackHome)
{
    start("/sign-in");
    signIn(userWith());
    RouterView view(*router);
    // The container is attached before the view is shown, so that pages can find their providers
    // through it when they build.
    setProviderContainer(&view, container.get());
    view.show();
    EXPECT_EQ(go("/nowhere"), "/nowhere");
    auto* page = qobject_cast<NotFoundScreen*>(view.currentPage());
    ASSERT_NE(page, nullptr);
    // Makes sure the screen's children exist before they are looked up by type and by name.
    page->buildNow();
    auto* state = page->findChild<EmptyState*>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->title(), "Asgjë këtu");
    EXPECT_EQ(state->message(), "Adresa mund të ketë ndryshuar.");
    // The button is found by its object name, so renaming it in the screen breaks this test.
    QTest::mouseClick(page->findChild<QPushButton*>("goHome"), Qt::LeftButton);
    EXPECT_EQ(router->location(), "/");
}

TEST(OwnerCannotOpen, IsAPlainPrefixTestOfTheOfficeSections)
{
    // "/" and "/welcome" have to match as whole paths. Taken as prefixes, "/" would refuse every
    // location and "/welcome" would refuse "/welcome/x", yet the second list expects "/sales" and
    // "/welcome/x" to stay open.
    for (const char* location : {"/", "/welcome", "/zyra", "/companies/new", "/companies/c1/fiscal", "/raporto",
                                 "/importo", "/librat-atk"})
        EXPECT_TRUE(ownerCannotOpen(location)) << location;
    for (const char* location : {"/sales", "/klienti", "/welcome/x", "/klientet/c1", "/settings"})
        EXPECT_FALSE(ownerCannotOpen(location)) << location;
}

TEST(RootView, ShowsTheRouterPageOfTheLocationStartUpWasAskedToOpen)
{
    TemporaryPreferences prefs;
    // This goes through the real start-up instead of the fixture, so there is no fake repository
    // and the router is not there at once.
    auto session = startMerivane({prefs.path(), QStringLiteral("/harrova?email=arta@example.com"), {}});
    session->window->show();
    // The window exists before its router view does, so the test runs events until the view
    // appears. The ASSERT covers a wait that ends without one.
    merivane::testing::runEventsUntil([&] { return session->window->routerView() != nullptr; });
    ASSERT_NE(session->window->routerView(), nullptr);
    drainEvents();
    auto* page = qobject_cast<ForgotPasswordScreen*>(session->window->routerView()->currentPage());
    ASSERT_NE(page, nullptr);
    // The address can reach the field only if the query survives the start. /harrova is open to
    // signed-out users, so no redirect replaces the location.
    EXPECT_EQ(page->findChild<TextFormField*>(QStringLiteral("email"))->text(), "arta@example.com");
}
