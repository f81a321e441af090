/*
 * Drives the pending application page as a user would and checks what it shows and where it leads.
 * PendingPage holds the setup: the store of applications and the router are handed to a provider
 * container and also kept by the test, so a test can fill the one and read the results from both.
 * Applications go in through add() before open() creates the screen; after that the widgets are
 * found by object name. Effects that come through the event loop are awaited with runEventsUntil,
 * while those made within the click itself are checked at once.
 */
#include "features/applications/presentation/application_pending_screen.h"

#include "core/async/errors.h"
#include "features/auth/data/auth_providers.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/companies/office_fixture.h"
#include "features/ledger/page_fixture.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/test_support.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

using merivane::testing::u;

// Builds an application of firm-1 created at 9:00 on the given day of March 2026, so `day` alone
// decides which of several is the newest. The defaults give a named company without units and an
// empty note.
CompanyApplication application(const char* id, const char* status, Row company = {{"name", "Bora Caffe"}}, const char* note = "",
                               int day = 10)
{
    CompanyApplication a;
    a.id = id;
    a.firmId = "firm-1";
    a.status = status;
    a.company = std::move(company);
    a.reviewNote = u(note);
    a.createdAt = QDateTime(QDate(2026, 3, day), QTime(9, 0));
    return a;
}

// The stages of the path's markers, as their object names number them.
enum class Marker { done, now, stopped, later };

// GoogleTest finds this by argument-dependent lookup and prints stage names in a failed
// comparison. The line after the switch is reached by numbers without an enumerator, which
// markers() can produce because it casts whatever number an object name carries.
void PrintTo(Marker marker, std::ostream* os)
{
    switch (marker) {
    case Marker::done: *os << "done"; return;
    case Marker::now: *os << "now"; return;
    case Marker::stopped: *os << "stopped"; return;
    case Marker::later: *os << "later"; return;
    }
    *os << "marker " << int(marker);
}

// The page under a demo container signed in to firm-1, whose applications are kept in a store
// that counts withdrawals; the router records where the page went.
struct PendingPage {
    std::shared_ptr<CountingApplications> applications = std::make_shared<CountingApplications>();
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<PageWindow> page;
    // Null until open() has run; part(), text() and markers() dereference it, so they must not be
    // called earlier.
    ApplicationPendingScreen* screen = nullptr;

    explicit PendingPage(std::vector<Override> extra = {})
    {
        GoRouter::Config config;
        config.initialLocation = QStringLiteral("/aplikimi");
        const QList<std::pair<QString, QString>> routes {{"/aplikimi", "applicationPending"}, {"/welcome", "welcome"}, {"/instalo", "install"}};
        // Each route builds an empty label, since the tests look at the router's location and not
        // at the page behind it.
        for (const auto& [path, name] : routes)
            config.routes.push_back(RouteNode::page(path, name, [](const RouterState&) { return new QLabel; }));
        router = std::make_shared<GoRouter>(config);
        std::vector<Override> overrides {currentUserProvider.overrideWithValue(officeUser()),
                                         companyApplicationsRepositoryProvider.overrideWithValue(
                                             std::shared_ptr<CompanyApplicationsRepository>(applications)),
                                         goRouterProvider.overrideWithValue(router)};
        overrides.insert(overrides.end(), extra.begin(), extra.end());
        // The date given is 14 March 2026, later than every application date used in these tests
        // (2 to 12 March).
        page = std::make_unique<PageWindow>(std::nullopt, QDateTime(QDate(2026, 3, 14), QTime(9, 0)), 1000, std::move(overrides));
    }
    // Waits until the store has taken the application, so one added before open() is there when
    // the page first reads the list.
    void add(const CompanyApplication& a) { await(applications->submit(a, std::nullopt, std::nullopt)); }
    void open()
    {
        screen = page->show(new ApplicationPendingScreen);
        drainEvents();
    }
    // Searches all descendants of the screen and needs both the name and the class to match. It
    // gives null when either differs, so the tests use it to show that a part is absent; ask for
    // QWidget when the class does not matter.
    template <class W = QLabel>
    W* part(const char* name)
    {
        return screen->findChild<W*>(QString::fromLatin1(name));
    }
    QString text(const char* name) { return part(name) ? part(name)->text() : QStringLiteral("<none>"); }
    QList<Marker> markers()
    {
        QList<Marker> stages;
        for (QWidget* path : screen->findChildren<QWidget*>("path"))
            for (QWidget* child : path->findChildren<QWidget*>())
                if (child->objectName().startsWith("marker_"))
                    stages.append(Marker(child->objectName().mid(7).toInt()));
        return stages;
    }
};

} // namespace

TEST(ApplicationPendingScreen, ShowsTheNewestPendingApplicationWithThePulseAndWithdrawsIt)
{
    PendingPage page;
    // The rejection of 12 March is the newest of the three, yet the page must show a pending one,
    // and of those the one of 9 March before the one of 2 March. The order of adding differs from
    // the order of dates, so neither the first nor the last row wins by its place.
    page.add(application("old", "pending", {{"name", "Old Shop"}}, "", 2));
    page.add(application("r1", "rejected", {{"name", "Vala"}}, "No certificate", 12));
    page.add(application("new", "pending",
                         {{"name", "drini  vala"}, {"nui", "811223344"}, {"city", "Pejë"},
                          {"units", {{{"name", "Lokali 1"}, {"activities", {"catering"}}}, {{"name", "Shop"}, {"activities", {"retail"}}}}}},
                         "", 9));
    page.open();
    EXPECT_EQ(page.text("heading"), "Your application is under review");
    EXPECT_TRUE(page.text("paragraph").contains("We write to arta@example.com as soon as it is ready"));
    EXPECT_EQ(page.text("companyName"), "drini  vala");
    EXPECT_EQ(page.text("initial"), "D");
    EXPECT_EQ(page.text("facts"), u("NUI 811223344  ·  Pejë  ·  09.03.2026"));
    ASSERT_TRUE(page.part<QWidget>("unitChips"));
    // The layout is a child object of the widget too, so one is taken off: 3 children make 2
    // chips.
    EXPECT_EQ(page.part<QWidget>("unitChips")->children().size() - 1, 2) << "one chip per named unit";
    EXPECT_FALSE(page.part<QWidget>("reviewNote"));
    EXPECT_EQ(page.markers(), (QList<Marker> {Marker::done, Marker::now, Marker::later}));
    auto* pulse = page.part<QVariantAnimation>("pulse");
    ASSERT_TRUE(pulse);
    EXPECT_EQ(pulse->state(), QAbstractAnimation::Running);
    EXPECT_EQ(pulse->duration(), 3200) << "1600 ms forward and 1600 ms back";
    EXPECT_TRUE(page.part<QPushButton>("refresh"));
    EXPECT_FALSE(page.part<QPushButton>("applyAgain"));

    // A QPointer turns null when its object is destroyed. It is taken before the click because the
    // marker that owns the animation may be gone afterwards.
    QPointer<QVariantAnimation> released(pulse);
    QTest::mouseClick(page.part<QPushButton>("withdraw"), Qt::LeftButton);
    EXPECT_EQ(page.applications->withdrawn, QStringList {"new"});
    // With "new" withdrawn, the pending application of 2 March takes its place, still ahead of the
    // later rejection.
    ASSERT_TRUE(runEventsUntil([&] { return page.text("companyName") == "Old Shop"; }));
    ASSERT_TRUE(runEventsUntil([&] { return !released; })) << "the pulse goes with its marker";
}

TEST(ApplicationPendingScreen, ARejectionShowsItsNoteTheCrossAndTheWayToApplyAgain)
{
    // The address is needed only while the page is built, so the variable is removed right after
    // open() and does not leak into other tests of the same process.
    qputenv("MERIVANE_SUPPORT_EMAIL", "help@example.org");
    PendingPage page;
    // Both names are blank in different ways: the empty company name gives the initial "?", and
    // the unit name of one space counts as no name.
    page.add(application("r1", "rejected", {{"name", ""}, {"units", {{{"name", " "}}}}}, "The NUI does not match the certificate."));
    page.open();
    qunsetenv("MERIVANE_SUPPORT_EMAIL");
    EXPECT_EQ(page.text("heading"), "The application was not accepted");
    EXPECT_EQ(page.text("paragraph"), "See the reason below. You can apply again with the correct data, or write to help@example.org.");
    EXPECT_EQ(page.text("initial"), "?");
    EXPECT_FALSE(page.part<QWidget>("unitChips")) << "units without names give no chips";
    EXPECT_EQ(page.text("reviewNote"), "The NUI does not match the certificate.");
    EXPECT_EQ(page.markers(), (QList<Marker> {Marker::done, Marker::stopped, Marker::later}));
    EXPECT_FALSE(page.part<QPushButton>("withdraw"));
    QTest::mouseClick(page.part<QPushButton>("applyAgain"), Qt::LeftButton);
    EXPECT_EQ(page.router->location(), "/welcome");
}

TEST(ApplicationPendingScreen, ARejectionWithoutANoteHasNoErrorBox)
{
    PendingPage page;
    page.add(application("r1", "rejected"));
    page.open();
    EXPECT_EQ(page.text("heading"), "The application was not accepted");
    EXPECT_FALSE(page.part<QWidget>("reviewNote"));
}

TEST(ApplicationPendingScreen, TheInitialIsOneUserPerceivedCharacter)
{
    struct Case {
        const char* name;
        QString expected;
    };
    // The first letter can take several units: "e" with a combining accent is two code points, and
    // the pizza sign is two UTF-16 units in a QString, so taking one QChar would cut both. The
    // literal of the last case is split because "a" is a hex digit and would otherwise be read as
    // part of the escape before it.
    for (const Case& c : {Case {"", "?"}, Case {"   ", "?"}, Case {"arta", "A"}, Case {"e\xCC\x81" "lita", u("E\xCC\x81")},
                          Case {"\xF0\x9F\x8D\x95 Pizza", u("\xF0\x9F\x8D\x95")}, Case {"\xC3\xA7" "ajtore", u("\xC3\x87")}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameInitial(u(c.name)), c.expected);
    }
}

// Mended: a list that failed to load read as a rejection. It now shows the failure and a way to load again.
TEST(ApplicationPendingScreen, AFailedListShowsItsTextAndRefreshLoadsAgain)
{
    // The count is shared with the lambda so that it lasts from one load to the next: load 1
    // fails, and load 2, started by the refresh button, delivers one pending application.
    auto loads = std::make_shared<int>(0);
    PendingPage page({myApplicationsProvider.overrideWith([loads](Ref&) {
        ++*loads;
        return *loads == 1 ? Stream<QList<CompanyApplication>>::error(std::make_exception_ptr(AppException("network down")))
                           : Stream<QList<CompanyApplication>>::value({application("p1", "pending")});
    })});
    page.open();
    ASSERT_TRUE(runEventsUntil([&] { return page.part("failure"); }));
    EXPECT_EQ(page.text("failure"), "network down");
    EXPECT_EQ(page.text("heading"), "<none>") << "no verdict from a list that did not load";
    QTest::mouseClick(page.part<QPushButton>("refresh"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return page.text("heading") == "Your application is under review"; }));
}

TEST(ApplicationPendingScreen, ShowsProgressWhileTheListLoads)
{
    // Nothing is ever added to this stream, neither a value nor an error, so the page stays in its
    // loading state for the whole test.
    auto never = std::make_shared<StreamController<QList<CompanyApplication>>>(StreamController<QList<CompanyApplication>>::broadcast());
    PendingPage page({myApplicationsProvider.overrideWith([never](Ref&) { return never->stream(); })});
    page.open();
    EXPECT_TRUE(page.part<QProgressBar>("loading"));
    EXPECT_EQ(page.text("heading"), "<none>");
}

// Mended: after the only application was withdrawn the page said it was rejected. A list with
// nothing pending or rejected now sends the firm to apply again.
TEST(ApplicationPendingScreen, WithdrawingTheOnlyApplicationLeadsToTheWelcomePage)
{
    PendingPage page;
    page.add(application("p1", "pending"));
    page.open();
    QTest::mouseClick(page.part<QPushButton>("withdraw"), Qt::LeftButton);
    // The store is empty of pending and rejected applications only after the withdrawal, so the
    // move to the welcome page is awaited rather than expected straight after the click.
    ASSERT_TRUE(runEventsUntil([&] { return page.router->location() == "/welcome"; }));
}

TEST(ApplicationPendingScreen, TheDownloadsLinkOpensTheInstallPage)
{
    PendingPage page;
    page.add(application("p1", "pending"));
    page.open();
    QWidget* link = page.part<QWidget>("downloads");
    ASSERT_TRUE(link);
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    EXPECT_EQ(page.router->location(), "/instalo");
}
