/*
 * Tests the page that offers the desktop downloads and shows store badges, and the pair widget
 * that puts two parts side by side or stacks them by width. The fixture shows the page with a fake
 * launcher that records the addresses it is given, so a click is checked by what it adds to that
 * record. Widgets are looked up by object name, so renaming one in the screen breaks these tests.
 */
#include "core/config/app_config.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/widgets/app_card.h"
#include "features/settings/presentation/install_screen.h"
#include "routing/app_router.h"
#include "support/fake_platform.h"
#include "support/test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The container is initialised from the launcher and the preferences, so both must be declared
// above it. The screen comes last and is destroyed before the container it reads from.
struct Page {
    TemporaryPreferences prefs;
    std::shared_ptr<FakeUrlLauncher> launcher = std::make_shared<FakeUrlLauncher>();
    ProviderContainer container {{urlLauncherProvider.overrideWithValue(std::shared_ptr<UrlLauncher>(launcher)),
                                  sharedPreferencesProvider.overrideWithValue(prefs.store()),
                                  appL10nProvider.overrideWithValue(lookupAppL10n("en"))}};
    InstallScreen screen;

    Page()
    {
        setProviderContainer(&screen, &container);
        screen.resize(1280, 900);
        screen.show();
        screen.buildNow();
        drainEvents();
    }
};

} // namespace

TEST(ResponsivePair, StacksBelow720AndStandsSideBySideFrom720)
{
    // 719 and 720 lie on the two sides of the limit, so a comparison that is off by one fails.
    for (const auto& [width, stacked] : {std::pair {719, true}, std::pair {720, false}, std::pair {400, true}}) {
        SCOPED_TRACE(width);
        ResponsivePair pair(new QWidget, new QWidget, 16);
        pair.resize(width, 300);
        pair.show();
        drainEvents();
        EXPECT_EQ(pair.isStacked(), stacked);
    }
}

TEST(InstallScreen, TheWindowsCardComesFirstAsThePrimaryAndTheButtonsOpenTheConfiguredAddresses)
{
    Page p;
    auto* desktops = p.screen.findChild<ResponsivePair*>("desktopCards");
    ASSERT_NE(desktops, nullptr);
    AppCard* windows = p.screen.findChild<AppCard*>("windowsCard");
    AppCard* mac = p.screen.findChild<AppCard*>("macCard");
    ASSERT_TRUE(windows && mac);
    EXPECT_EQ(desktops->layout()->itemAt(0)->widget(), windows) << "Windows first on every platform";
    EXPECT_EQ(desktops->layout()->itemAt(1)->widget(), mac);
    EXPECT_TRUE(windows->property("primary").toBool());
    EXPECT_FALSE(mac->property("primary").toBool());
    EXPECT_NE(windows->findChild<QWidget*>("forThisComputer"), nullptr);
    EXPECT_EQ(mac->findChild<QWidget*>("forThisComputer"), nullptr);
    // Both buttons are named "download", so each is searched for inside its own card; a search
    // from the screen could not tell them apart.
    auto* windowsButton = windows->findChild<QPushButton*>("download");
    auto* macButton = mac->findChild<QPushButton*>("download");
    EXPECT_EQ(windowsButton->property("variant").toString(), "filled");
    EXPECT_NE(macButton->property("variant").toString(), "filled");

    windowsButton->click();
    macButton->click();
    // The handlers run within click(), so no events need draining first. The size is asserted
    // because the entries are then read by index.
    ASSERT_EQ(p.launcher->opened.size(), 2);
    EXPECT_EQ(p.launcher->opened[0], QUrl(AppConfig::windowsDownloadUrl()));
    EXPECT_EQ(p.launcher->opened[1], QUrl(AppConfig::macDownloadUrl()));
    for (QLabel* badge : p.screen.findChildren<QLabel*>("storeBadge"))
        QTest::mouseClick(badge, Qt::LeftButton);
    EXPECT_EQ(p.launcher->opened.size(), 2) << "the store badges do nothing";
    auto* footer = p.screen.findChild<QLabel*>("installFooter");
    ASSERT_NE(footer, nullptr);
    // Only the end of the text is compared, so the wording before the address is free to change.
    EXPECT_TRUE(footer->text().endsWith(" · " + AppConfig::webAddress()));
}

TEST(InstallScreen, NarrowWindowsStackTheCardsAndTheTiles)
{
    Page p;
    // The page starts 1280 wide. At 600 no pair inside it can reach the 720 it needs to stand side
    // by side, and draining lets the resize reach the layouts.
    p.screen.resize(600, 900);
    drainEvents();
    EXPECT_TRUE(p.screen.findChild<ResponsivePair*>("desktopCards")->isStacked());
    EXPECT_TRUE(p.screen.findChild<ResponsivePair*>("phoneTiles")->isStacked());
}

TEST(InstallScreen, BackGoesHome)
{
    Page p;
    // The router is read from the container the screen uses, so the button and the test act on the
    // same one.
    auto router = p.container.read(goRouterProvider);
    ASSERT_NE(router, nullptr);
    // The test first goes to the install page, because the check at the end is only that the
    // location is no longer this one.
    router->go("/instalo");
    drainEvents();
    p.screen.findChild<QPushButton*>("back")->click();
    drainEvents();
    EXPECT_NE(router->location(), "/instalo");
}
