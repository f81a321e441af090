/*
 * Starts the whole application through startMerivane and looks at the window and the providers of
 * the session it returns. Each case works on a preferences file of its own; where a test needs
 * something remembered, it ends the first session and starts a second on the same path. Changes
 * reach the widgets through the event loop, so tests run events before they check them. Two of the
 * tests need the demo backend and skip themselves on another one.
 */
#include "app/startup.h"
#include "core/config/backend.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_service.h"
#include "core/theme/app_theme.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/data/invoice_starting_rows.h"
#include "features/shell/presentation/app_shell.h"
#include "features/staff/presentation/staff_console_screen.h"
#include "routing/app_router.h"
#include "routing/router_view.h"
#include "support/test_support.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::TemporaryPreferences;

TEST(Startup, FirstFrameIsDarkAndAlbanianWithTheProductTitle)
{
    TemporaryPreferences prefs;
    auto session = startMerivane({prefs.path(), {}, {}});
    session->window->show();
    EXPECT_EQ(session->window->windowTitle(), "Merivane");
    // Lightness runs from 0 to 255, so below 128 counts as dark.
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
    // A locale name such as "sq_AL" carries a country as well; only the language part is compared.
    EXPECT_EQ(session->window->locale().name().left(2), "sq");
}

TEST(Startup, ChangingTheLanguageKeepsTheTitleAndFollowsAtOnce)
{
    TemporaryPreferences prefs;
    auto session = startMerivane({prefs.path(), {}, {}});
    session->window->show();
    merivane::testing::await(session->container->notifier(localeControllerProvider).set("en"));
    merivane::testing::await(session->container->notifier(themeModeControllerProvider).set(ThemeMode::light));
    // Lets the window and the palette catch up with both changes before they are read.
    merivane::testing::drainEvents();
    EXPECT_EQ(session->window->windowTitle(), "Merivane");
    EXPECT_EQ(session->window->locale().name().left(2), "en");
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 128);
}

// The demo makes every user staff, and staff land on the console once per sign-in. While the
// console was a bare placeholder outside the shell, the demo ended there with no way out; its back
// button leads to the office.
TEST(Startup, TheDemoAccountReachesTheOfficeInsideTheShellInEveryLanguage)
{
    struct Case {
        const char* language;
        const char* title;
        const char* back;
    };
    for (const Case& c : {Case {"sq", "Aplikimet", "Kthehu"}, Case {"en", "Applications", "Back"}, Case {"sr", "Prijave", "Nazad"}}) {
        SCOPED_TRACE(c.language);
        TemporaryPreferences prefs;
        prefs.store()->setText(PreferenceKeys::locale, QString::fromLatin1(c.language));
        // The language has to be in the file before startMerivane reads it.
        prefs.store()->flush();
        auto session = startMerivane({prefs.path(), {}, {}});
        // The skip leaves the whole test, not just this round, so the remaining languages are not
        // tried either.
        if (session->container->read(backendProvider) != Backend::local)
            GTEST_SKIP() << "the demo account exists on the demo backend only";
        session->window->show();
        // The sign-in page may not be there at once, so the view, its page and the button are each
        // checked for null on every look.
        ASSERT_TRUE(merivane::testing::runEventsUntil([&] {
            RouterView* view = session->window->routerView();
            auto* fill = view && view->currentPage() ? view->currentPage()->findChild<QPushButton*>("fillDemo") : nullptr;
            return fill && fill->isVisible();
        }));
        QWidget* signInPage = session->window->routerView()->currentPage();
        // Fills in the demo account; the next click then signs in with it. The page is not used
        // after that, as signing in replaces it.
        QTest::mouseClick(signInPage->findChild<QPushButton*>("fillDemo"), Qt::LeftButton);
        QTest::mouseClick(signInPage->findChild<QWidget*>("signIn"), Qt::LeftButton);

        StaffConsoleScreen* console = nullptr;
        ASSERT_TRUE(merivane::testing::runEventsUntil([&] {
            // The cast gives null while any other page is on top, so the wait goes on until the
            // console is there and shows its tabs.
            console = qobject_cast<StaffConsoleScreen*>(session->window->routerView()->currentPage());
            return console && console->showsTabs();
        }));
        EXPECT_EQ(console->tabBar()->tabText(0), c.title);
        auto* back = console->findChild<QToolButton*>("back");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->toolTip(), c.back);
        QTest::mouseClick(back, Qt::LeftButton);

        auto router = session->container->read(goRouterProvider);
        ASSERT_TRUE(merivane::testing::runEventsUntil([&] { return router->location() == u"/"; }));
        // The wait above watches only the router's location; pending events are run before the
        // view is examined.
        merivane::testing::drainEvents();
        // The frame is null for a page outside a shell route, and then the cast is null too.
        EXPECT_NE(qobject_cast<AppShell*>(session->window->routerView()->shellFrame()), nullptr)
            << "the office's home sits inside the shell";
    }
}

// Start-up hands the demo backend's repositories the demo content; what a tool or a test gives
// in its own overrides comes after it and wins.
TEST(Startup, TheDemoBackendStartsWithTheDemoContentUnlessTheCallerGivesItsOwn)
{
    Invoice own;
    own.id = QStringLiteral("own-1");
    // The same company that is watched below, so that this row is among those counted.
    own.companyId = QStringLiteral("co-selvara");
    struct Case {
        const char* name;
        std::vector<Override> extra;
        qsizetype rows;
    };
    // The demo content must give 10 + 45 + 5 = 60 rows for the watched company, the caller's list
    // just its one.
    const Case cases[] = {
        {"the demo content", {}, 10 + 45 + 5},
        {"the caller's rows", {invoicesStartingRowsProvider.overrideWithValue(QList<Invoice> {own})}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryPreferences prefs;
        // A fixed clock in both cases keeps the outcome from depending on the day the test runs.
        std::vector<Override> extra {merivane::testing::fixedClockAt(QDateTime(QDate(2026, 12, 14), QTime(9, 0)))};
        extra.insert(extra.end(), c.extra.begin(), c.extra.end());
        auto session = startMerivane({prefs.path(), {}, extra});
        if (session->container->read(backendProvider) != Backend::local)
            GTEST_SKIP() << "the hosted backend keeps its rows on the service";
        // Empty until the first answer arrives, which tells "nothing received yet" apart from a
        // list of no rows.
        std::optional<qsizetype> rows;
        // The subscription is held in a variable so that it lasts through the wait; its callback
        // writes to the local above.
        auto sub = session->container->read(invoicesRepositoryProvider)->watch(QStringLiteral("co-selvara")).listen(
            [&](const QList<Invoice>& invoices) { rows = invoices.size(); });
        ASSERT_TRUE(merivane::testing::runEventsUntil([&] { return rows.has_value(); }));
        EXPECT_EQ(*rows, c.rows);
    }
}

// A damaged preferences file once stopped the program for good: a message box, then exit.
TEST(Startup, ADamagedPreferencesFileIsKeptAsideAndTheProgramStartsWithDefaults)
{
    struct Case {
        const char* name;
        QByteArray content;
    };
    // The first text does not parse at all; the other two are valid JSON whose top level is not an
    // object, and must be treated as damaged as well.
    for (const Case& c : {Case {"not JSON", "garbage{"}, Case {"a list, not an object", R"(["en"])"},
                          Case {"a text", R"("dark")"}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        {
            // The inner scope closes the file, so its bytes are on disk before the program reads
            // them.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        auto session = startMerivane({path, {}, {}});
        ASSERT_TRUE(session);
        session->window->show();

        const QString kept = dir.filePath(QStringLiteral("preferences.damaged.json"));
        QFile old(kept);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        // The damaged file is kept byte for byte, so the user can still recover something from it.
        EXPECT_EQ(old.readAll(), c.content);
        // The notice shows the path in the platform's own form, so the expected text is converted
        // the same way.
        EXPECT_TRUE(session->startNotice.contains(QDir::toNativeSeparators(kept))) << session->startNotice.toStdString();
        EXPECT_EQ(session->container->read(themeModeControllerProvider), ThemeMode::dark);

        // The fresh file takes new choices, and the next start has nothing to report.
        merivane::testing::await(session->container->notifier(localeControllerProvider).set("en"));
        // The first session ends before the second starts on the same file, so the language can
        // only come from what was saved.
        session.reset();
        auto again = startMerivane({path, {}, {}});
        EXPECT_TRUE(again->startNotice.isEmpty());
        EXPECT_EQ(again->container->read(localeControllerProvider), "en");
    }
}

// The window opened at 1280 x 800 in the middle of the screen on every start, whatever the user had
// made of it. It comes back with the size, position and maximised state it was closed with.
TEST(Startup, TheWindowComesBackAsItWasClosed)
{
    struct Case {
        const char* name;
        bool maximised;
    };
    for (const Case& c : {Case {"normal", false}, Case {"maximised", true}}) {
        SCOPED_TRACE(c.name);
        TemporaryPreferences prefs;
        // Unlike the default 1280 x 800 in both size and place, so a window that forgot its
        // geometry cannot pass.
        const QRect placed(QPoint(30, 40), QSize(700, 500));
        {
            auto session = startMerivane({prefs.path(), {}, {}});
            session->window->show();
            // Placed before it is maximised, which makes this rectangle the one the window returns
            // to when restored.
            session->window->setGeometry(placed);
            if (c.maximised)
                session->window->setWindowState(Qt::WindowMaximized);
            merivane::testing::drainEvents();
            // The close as the window manager sends it; the window itself stays for the session.
            QCloseEvent closing;
            // sendEvent delivers at once, so the event already carries the window's answer when
            // the next line reads it.
            QApplication::sendEvent(session->window.get(), &closing);
            ASSERT_TRUE(closing.isAccepted());
        }
        auto again = startMerivane({prefs.path(), {}, {}});
        again->window->show();
        merivane::testing::drainEvents();
        EXPECT_EQ(again->window->isMaximized(), c.maximised);
        // The geometry outside the maximised state: 700 x 500 at (30, 40) in both cases, even
        // while the window fills the screen.
        EXPECT_EQ(again->window->normalGeometry(), placed);
    }
}

