/*
 * Tests the router, its view and the deep links with a small route tree, apart from the
 * application's own routes and providers. GoRouter turns a location into a stack of pages after
 * asking the redirect, and RouterView turns that stack into widgets. The pages are labels that
 * carry their route's name, so a test can compare names both in router.pages() and in the view.
 * Replaced widgets are deleted later, so runDeferredDeletes() has to run before a test may expect
 * one to be gone.
 */
#include "core/async/errors.h"
#include "routing/deep_links.h"
#include "routing/router.h"
#include "routing/router_view.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileOpenEvent>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;

namespace {

// Widgets deleted later go away here (the event loop of a test never returns to its top level).
void runDeferredDeletes()
{
    // A null receiver stands for all objects, and the event type limits this to pending deletions;
    // other posted events stay queued for drainEvents().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The object name is what the view tests read to tell which page is on top. The label is created
// without a parent; the view places it and later deletes it, which the tests below follow with
// QPointer.
QWidget* labelPage(const RouterState& state)
{
    auto* label = new QLabel(state.name);
    label->setObjectName(state.name);
    return label;
}

class TestFrame : public ShellFrame {
public:
    TestFrame()
    {
        setObjectName(QStringLiteral("testFrame"));
        auto* layout = new QVBoxLayout(this);
        // Adding the page area to the layout makes it a child of this frame. The tests rely on
        // that chain of parents, from the page to the page area to the frame.
        layout->addWidget(pageArea());
    }
};

// A small tree with what the application's table uses: a top-level page, a shell with nested
// pages, path parameters and a page keyed on its query.
std::vector<RouteNode> testRoutes()
{
    // "new" stands before ":invoiceId", which fits the same segment: /sales/new has to give
    // saleNew and not an invoice called "new".
    return {
        RouteNode::page("/sign-in", "signIn", labelPage),
        RouteNode::page("/a", "a", labelPage),
        RouteNode::page("/b", "b", labelPage),
        RouteNode::shell([](GoRouter&) { return new TestFrame(); },
                         {
                             RouteNode::page("/", "home", labelPage),
                             RouteNode::page("/ledger", "ledger", labelPage),
                             RouteNode::page("/sales", "sales", labelPage,
                                             {RouteNode::page("new", "saleNew", labelPage),
                                              RouteNode::page(":invoiceId", "saleDetail", labelPage,
                                                              {RouteNode::page("edit", "saleDetailEdit", labelPage)})}),
                             RouteNode::page("/kartelat", "cards", labelPage).withPageKey([](const RouterState& s) -> QString {
                                 // Two different queries give two keys and therefore two pages,
                                 // even though the path is the same.
                                 return QStringLiteral("cards-") + s.query;
                             }),
                         }),
    };
}

// Called without arguments, it gives a router that starts on "/" and never redirects.
GoRouter::Config configWith(RedirectFn redirect = {}, QString initial = QStringLiteral("/"))
{
    GoRouter::Config config;
    config.routes = testRoutes();
    config.redirect = std::move(redirect);
    config.errorBuilder = [](const RouterState& state) {
        auto* label = new QLabel(state.error);
        label->setObjectName(QStringLiteral("error"));
        return label;
    };
    config.initialLocation = std::move(initial);
    return config;
}

QStringList pageNames(const GoRouter& router)
{
    QStringList names;
    // An error page has no route, so it is listed as "<error>". Pushed pages follow the pages of
    // the location itself.
    for (const RoutePage& page : router.pages())
        names << (page.route ? page.state.name : QStringLiteral("<error>"));
    return names;
}

} // namespace

TEST(GoRouter, MatchesLocationsToRoutesWithTheirParameters)
{
    struct Case {
        const char* location;
        QStringList pages;
        QString matched;
        QString fullPath;
        QMap<QString, QString> pathParameters;
        QMap<QString, QString> queryParameters;
    };
    // A trailing slash is dropped. The matched location keeps its %20, while the parameter is
    // decoded to "F 001". Of two values for tab the first wins, so "partner" and not "x". Letter
    // case counts, so /Ledger is an error. A location that fits only in part, like
    // /sales/x/nothing, gives the error page alone and not the pages that did fit.
    const Case cases[] = {
        {"/", {"home"}, "/", "/", {}, {}},
        {"/sales/", {"sales"}, "/sales", "/sales", {}, {}},
        {"/sales/new?proforma=1", {"sales", "saleNew"}, "/sales/new", "/sales/new", {}, {{"proforma", "1"}}},
        {"/sales/F%20001/edit", {"sales", "saleDetail", "saleDetailEdit"}, "/sales/F%20001/edit",
         "/sales/:invoiceId/edit", {{"invoiceId", "F 001"}}, {}},
        {"/kartelat?tab=partner&id=p1&tab=x", {"cards"}, "/kartelat", "/kartelat", {}, {{"tab", "partner"}, {"id", "p1"}}},
        {"/sales/x/nothing", {"<error>"}, "/sales/x/nothing", "", {}, {}},
        {"/Ledger", {"<error>"}, "/Ledger", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        GoRouter router(configWith());
        router.go(c.location);
        EXPECT_EQ(pageNames(router), c.pages);
        const RouterState& state = router.state();
        EXPECT_EQ(state.matchedLocation, c.matched);
        // fullPath is the pattern with its placeholders, while matchedLocation above holds the
        // actual values; on an error the pattern is empty.
        EXPECT_EQ(state.fullPath, c.fullPath);
        EXPECT_EQ(state.pathParameters, c.pathParameters);
        EXPECT_EQ(state.queryParameters, c.queryParameters);
        EXPECT_EQ(state.error.isEmpty(), c.pages.first() != "<error>");
    }
}

TEST(GoRouter, NamedLocationsFillParametersAndRefuseWhatTheyCannotBuild)
{
    GoRouter router(configWith());
    // The slash inside the value has to become %2F. Left as it is, it would make /sales/a/b/edit,
    // which no route here fits. The goNamed() call below shows the value coming back as "a/b".
    EXPECT_EQ(router.namedLocation("saleDetailEdit", {{"invoiceId", "a/b"}}), "/sales/a%2Fb/edit");
    EXPECT_EQ(router.namedLocation("cards", {}, {{"tab", "item"}}), "/kartelat?tab=item");
    // A missing parameter is refused like an unknown name, instead of giving a location with a gap
    // in it.
    EXPECT_THROW(router.namedLocation("saleDetail"), AppException);
    EXPECT_THROW(router.namedLocation("nowhere"), AppException);

    router.goNamed("saleDetailEdit", {{"invoiceId", "a/b"}});
    EXPECT_EQ(router.state().pathParameter("invoiceId"), "a/b");
    EXPECT_EQ(router.state().name, "saleDetailEdit");
}

TEST(GoRouter, RedirectsAtMostFiveTimesInARowThenShowsTheErrorPage)
{
    // "/hop/n" sends to "/hop/n+1" until n reaches the stop; every hop is one redirect.
    auto hopsUntil = [](int stop) {
        return [stop](const RouterState& state) -> std::optional<QString> {
            const QString path = state.matchedLocation;
            if (!path.startsWith("/hop/"))
                return std::nullopt;
            // "/hop/" has five characters, so mid(5) leaves the number: "/hop/3" gives 3, and with
            // a stop of 5 the answer is "/hop/4".
            const int n = path.mid(5).toInt();
            return n < stop ? std::optional<QString>(QStringLiteral("/hop/%1").arg(n + 1)) : std::nullopt;
        };
    };
    {
        // Going from 0 to 5 takes exactly five redirects, and the next call returns nullopt.
        // /hop/5 is not a route of the tree, so only the location is compared here, not the page.
        GoRouter router(configWith(hopsUntil(5)));
        router.go("/hop/0");
        EXPECT_EQ(router.location(), "/hop/5") << "five redirects are allowed";
    }
    {
        GoRouter router(configWith(hopsUntil(6)));
        router.go("/hop/0");
        EXPECT_FALSE(router.state().error.isEmpty()) << "the sixth redirect is refused";
        // The text has to be checked as well, because no /hop/ location has a route and each would
        // show an error page even without the limit.
        EXPECT_TRUE(router.state().error.contains("too many redirects"));
    }
    {
        // A loop between two pages ends too.
        GoRouter router(configWith([](const RouterState& s) -> std::optional<QString> {
            return s.matchedLocation == "/a" ? QStringLiteral("/b") : QStringLiteral("/a");
        }));
        // No go() is needed, since the start location already enters the loop: "/" leads to /a, /a
        // to /b, /b back to /a, until the limit ends it.
        EXPECT_TRUE(router.pages().back().route == nullptr);
        EXPECT_FALSE(router.state().error.isEmpty());
    }
}

TEST(GoRouter, TheRedirectSeesThePathWithoutItsQueryAndRunsAgainOnRefresh)
{
    bool signedIn = false;
    QStringList asked;
    // The lambda holds signedIn and asked by reference, so changing signedIn below changes what
    // the next run answers. Both are declared before the router and outlive it.
    GoRouter router(configWith([&](const RouterState& s) -> std::optional<QString> {
        asked << s.matchedLocation;
        if (!signedIn && s.matchedLocation != "/sign-in")
            return QStringLiteral("/sign-in");
        if (signedIn && s.matchedLocation == "/sign-in")
            return QStringLiteral("/");
        return std::nullopt;
    }, "/sales/new?proforma=1"));
    // The list is filled before any go(), because constructing the router already runs the
    // redirect for the initial location.
    EXPECT_EQ(asked.first(), "/sales/new");
    EXPECT_EQ(router.location(), "/sign-in");

    int changes = 0;
    // Connected after construction, so the first navigation is not counted.
    QObject::connect(&router, &GoRouter::changed, [&] { ++changes; });
    signedIn = true;
    router.refresh();
    router.refresh();
    EXPECT_EQ(router.location(), "/sign-in") << "the refresh runs on a later turn";
    drainEvents();
    EXPECT_EQ(router.location(), "/");
    EXPECT_EQ(changes, 1) << "refreshes of one turn run the redirect once";

    router.refresh();
    drainEvents();
    EXPECT_EQ(changes, 1) << "a refresh that changes nothing leaves the pages alone";
}

TEST(GoRouter, PopLeavesPushedPagesThenNestedOnes)
{
    GoRouter router(configWith());
    router.go("/sales/x/edit");
    router.push("/ledger");
    router.push("/ledger");
    EXPECT_EQ(pageNames(router), (QStringList {"sales", "saleDetail", "saleDetailEdit", "ledger", "ledger"}));
    // Both pushed pages have the same location, so the location alone could not tell them apart;
    // each push needs a key of its own.
    EXPECT_NE(router.pages()[3].state.pageKey, router.pages()[4].state.pageKey);

    router.refresh();
    drainEvents();
    EXPECT_EQ(router.pages().size(), 5u) << "a refresh that keeps the location keeps the pushed pages";

    // The first two pops take the pushed pages away and bring the old location back. The next ones
    // climb the nested routes, from edit to the invoice to the list. Once only "sales" is left,
    // canPop() is false and a further pop() changes nothing.
    router.pop();
    router.pop();
    EXPECT_EQ(router.location(), "/sales/x/edit");
    router.pop();
    EXPECT_EQ(router.location(), "/sales/x");
    EXPECT_EQ(router.state().name, "saleDetail");
    router.pop();
    EXPECT_FALSE(router.canPop());
    router.pop();
    EXPECT_EQ(router.location(), "/sales");
}

TEST(RouterView, KeepsTheShellAndThePageOfTheSameLocation)
{
    GoRouter router(configWith());
    RouterView view(router);
    view.show();

    // A QPointer turns null when its widget is deleted, so the checks below can tell a deleted
    // widget from one that is merely no longer shown.
    QPointer<QWidget> home = view.currentPage();
    QPointer<ShellFrame> frame = view.shellFrame();
    ASSERT_TRUE(home && frame);
    EXPECT_EQ(home->objectName(), "home");
    EXPECT_TRUE(frame->isAncestorOf(home));

    router.go("/ledger");
    QPointer<QWidget> ledger = view.currentPage();
    EXPECT_EQ(view.shellFrame(), frame.data()) << "moving inside the shell keeps its frame";
    router.go("/ledger");
    EXPECT_EQ(view.currentPage(), ledger.data()) << "the same location keeps its page";

    router.go("/kartelat?tab=a");
    QPointer<QWidget> cardsA = view.currentPage();
    router.go("/kartelat?tab=b");
    EXPECT_NE(view.currentPage(), cardsA.data()) << "the cards page is keyed on its query";

    router.go("/sign-in");
    // Up to here the deletions are only posted. Without this call the null checks below would come
    // too early.
    runDeferredDeletes();
    EXPECT_EQ(view.currentPage()->objectName(), "signIn");
    EXPECT_EQ(view.shellFrame(), nullptr);
    EXPECT_TRUE(frame.isNull()) << "leaving the shell disposes of it and its pages";
    EXPECT_TRUE(ledger.isNull());
}

TEST(RouterView, PushedPagesCoverThePagesBelowUntilPopped)
{
    GoRouter router(configWith({}, "/ledger"));
    RouterView view(router);
    QPointer<QWidget> ledger = view.currentPage();
    router.push("/a");
    EXPECT_EQ(view.currentPage()->objectName(), "a");
    // /a lies outside the shell, yet the frame stays, because the covered page still lives in it.
    // Two parent steps lead from the page through the page area to the frame.
    EXPECT_EQ(view.shellFrame(), ledger->parentWidget()->parentWidget()) << "the page below stays in its frame";
    router.pop();
    runDeferredDeletes();
    // Had the view deleted the covered page and built a new one, the QPointer would be null by now
    // and the two would differ.
    EXPECT_EQ(view.currentPage(), ledger.data());
}

TEST(RouterView, ANavigationStartedByThePageItselfDoesNotDeleteItUnderItsFeet)
{
    GoRouter router(configWith({}, "/a"));
    RouterView view(router);
    QPointer<QWidget> page = view.currentPage();
    // As a button of the page would: navigate away while the page's own code is still running.
    router.go("/b");
    // A page still alive here shows that go() only posted its deletion. Deleting it directly would
    // destroy an object whose own handler may still be on the call stack.
    EXPECT_FALSE(page.isNull());
    runDeferredDeletes();
    EXPECT_TRUE(page.isNull());
}

TEST(RouterView, BuildsNoPageWhileTheRedirectCannotDecideThenOnlyTheRightOne)
{
    // As at start-up: the session is still being read, so the home page would only be replaced.
    std::optional<bool> signedIn;
    int homesBuilt = 0;
    // An empty optional is not equal to false, so while signedIn is unknown this redirect lets the
    // home page through. Only settling, set below, then keeps the view from building it.
    GoRouter::Config config = configWith([&](const RouterState& s) -> std::optional<QString> {
        if (signedIn == false && s.matchedLocation != "/sign-in")
            return QStringLiteral("/sign-in");
        return std::nullopt;
    });
    // The home route is reached by position: back() is the shell, the last entry of testRoutes(),
    // and front() is its first child. Reordering that table would make this count another page.
    config.routes.back().routes.front().builder = [&](const RouterState& state) {
        ++homesBuilt;
        return labelPage(state);
    };
    config.settling = [&](const QString&) { return !signedIn.has_value(); };

    // Both rounds share one config, whose lambdas refer to signedIn and homesBuilt. Both are
    // therefore reset before the next router is built.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "signed in" : "signed out");
        signedIn.reset();
        homesBuilt = 0;
        GoRouter router(config);
        RouterView view(router);
        EXPECT_EQ(view.currentPage(), nullptr);
        EXPECT_EQ(view.shellFrame(), nullptr);

        signedIn = answer;
        // Assigning signedIn tells nobody, so the router has to be asked to decide again, and that
        // happens only once events are drained.
        router.refresh();
        drainEvents();
        ASSERT_NE(view.currentPage(), nullptr);
        EXPECT_EQ(view.currentPage()->objectName(), answer ? "home" : "signIn");
        EXPECT_EQ(homesBuilt, answer ? 1 : 0);
    }
}

TEST(DeepLinks, LinksOfTheApplicationBecomeLocationsAndSessionLinksGoToTheClient)
{
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"merivane://capture/xyz?kind=signature", QStringLiteral("/capture/xyz?kind=signature")},
        {"merivane://ftesa/abc", QStringLiteral("/ftesa/abc")},
        {"merivane:///ftesa/abc", QStringLiteral("/ftesa/abc")},
        {"MERIVANE://ftesa/abc#ignored", QStringLiteral("/ftesa/abc")},
        {"merivane://login-callback?code=secret", std::nullopt},
        {"merivane://login-callback#access_token=secret&type=recovery", std::nullopt},
        {"https://example.com/ftesa/abc", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
    };
    for (const auto& [link, location] : cases)
        EXPECT_EQ(locationOfLink(QUrl(link)), location) << link;
}

TEST(DeepLinks, ALinkThePlatformOpensNavigatesOrHandsItsSessionOver)
{
    QStringList visited;
    QList<QUrl> sessions;
    DeepLinks links([&](const QString& location) { visited << location; });
    QObject::connect(&links, &DeepLinks::sessionLinkOpened, [&](const QUrl& link) { sessions << link; });
    // The filter sits on the application object because that is where the open events are sent
    // below. Qt drops it by itself when links is destroyed at the end of the test.
    QCoreApplication::instance()->installEventFilter(&links);

    QFileOpenEvent capture(QUrl("merivane://capture/xyz"));
    QCoreApplication::sendEvent(QCoreApplication::instance(), &capture);
    QFileOpenEvent recovery(QUrl("merivane://login-callback?code=abc"));
    QCoreApplication::sendEvent(QCoreApplication::instance(), &recovery);

    // Comparing the whole list also proves that the login-callback link did not navigate; it
    // arrived only through the signal.
    EXPECT_EQ(visited, QStringList {"/capture/xyz"});
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions.first().query(), "code=abc");
}
