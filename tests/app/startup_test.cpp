#include "app/startup.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_theme.h"
#include "support/test_support.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::TemporaryPreferences;

TEST(Startup, FirstFrameIsDarkAndAlbanianWithTheProductTitle)
{
    TemporaryPreferences prefs;
    auto session = startMerivane({prefs.path(), {}, {}});
    session->window->show();
    EXPECT_EQ(session->window->windowTitle(), "Merivane");
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
    EXPECT_EQ(session->window->locale().name().left(2), "sq");
}

TEST(Startup, ChangingTheLanguageKeepsTheTitleAndFollowsAtOnce)
{
    TemporaryPreferences prefs;
    auto session = startMerivane({prefs.path(), {}, {}});
    session->window->show();
    merivane::testing::await(session->container->notifier(localeControllerProvider).set("en"));
    merivane::testing::await(session->container->notifier(themeModeControllerProvider).set(ThemeMode::light));
    merivane::testing::drainEvents();
    EXPECT_EQ(session->window->windowTitle(), "Merivane");
    EXPECT_EQ(session->window->locale().name().left(2), "en");
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 128);
}
