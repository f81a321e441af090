/*
 * Checks the fixed asset pages from the bottom up: the register's list, due count and card texts
 * first, then the conversion between an asset and the form's text values, and last the screen and
 * form widgets driven by clicks. The plain function tests build assets with assetNamed and compare
 * strings. The screen tests instead put assets into the repository of a PageWindow with a fixed
 * clock and run the event loop until the page catches up, because the page follows the stored data
 * and is not told of the change directly. The file ends with the wording of the useful life in
 * three languages.
 */
#include "core/l10n/app_l10n.h"
#include "features/assets/data/assets_repositories.h"
#include "features/assets/presentation/asset_form.h"
#include "features/assets/presentation/asset_register.h"
#include "features/assets/presentation/assets_screen.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/page_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace merivane;
using namespace merivane::testing;

namespace {
// The name also serves as the id, which the posting test relies on when it looks for a journal
// entry with "Laptop" in its id. With the defaults an asset costs 1200 over 5 years, so a month
// charges 1200 / 60 = 20 and a year 240; many expected figures below rest on these two values.
FixedAsset assetNamed(const char* name, double cost = 1200, int years = 5)
{
    FixedAsset asset;
    asset.id = QString::fromUtf8(name);
    asset.companyId = QStringLiteral("c1");
    asset.name = QString::fromUtf8(name);
    asset.purchaseDate = QDate(2025, 9, 2);
    asset.cost = cost;
    asset.usefulLifeYears = years;
    asset.category = AssetCategory::equipment;
    asset.account = QStringLiteral("0500");
    return asset;
}

const std::shared_ptr<const AppL10n> english = lookupAppL10n(QStringLiteral("en"));
} // namespace

TEST(AssetRegister, ListsAssetsInUseByNameCapitalsFirst)
{
    // A disposed asset is left out of the register, so three of the four assets are expected.
    FixedAsset sold = assetNamed("Sold van");
    sold.isDisposed = true;
    QStringList names;
    for (const FixedAsset& asset : registerOf({assetNamed("laptop"), assetNamed("Zyra"), sold, assetNamed("Bus")}))
        names << asset.name;
    // The order is by character code and not by dictionary: capitals come before small letters, so
    // "Zyra" stands ahead of "laptop". A locale-aware or case-insensitive sort would break this
    // expectation.
    EXPECT_EQ(names, (QStringList {"Bus", "Zyra", "laptop"}));
}

TEST(AssetRegister, CountsAssetsNotYetPostedThroughLastMonth)
{
    // The result is the first day of the previous month, here across the turn of the year. Posted
    // months are kept in the same form, so the two can be compared as dates.
    const QDate lastMonth = lastMonthBefore(QDate(2026, 1, 10));
    EXPECT_EQ(lastMonth, QDate(2025, 12, 1));
    FixedAsset posted = assetNamed("posted");
    // Posted through exactly the month asked about, so nothing is left to post; 80 is four months
    // of 20, September to December.
    posted.depreciatedThrough = QDate(2025, 12, 1);
    posted.accumulated = 80;
    FixedAsset behind = assetNamed("behind");
    // One month short: November is posted and December is still open, which makes this asset
    // count.
    behind.depreciatedThrough = QDate(2025, 11, 1);
    behind.accumulated = 60;
    // The whole cost of 1000 is already accumulated, so this one does not count even though it has
    // no last posted month.
    FixedAsset done = assetNamed("done", 1000);
    done.accumulated = 1000;
    FixedAsset land = assetNamed("land", 30000, 0);
    land.category = AssetCategory::land;
    EXPECT_EQ(dueCount({posted, behind, done, land, assetNamed("new")}, lastMonth), 3)
        << "behind, new and the land, which is never fully depreciated";
    // Posting December skips an asset bought in January, so the button must not offer it: it once
    // stayed for good and said "posted" while nothing changed.
    FixedAsset boughtThisMonth = assetNamed("bought in January");
    boughtThisMonth.purchaseDate = QDate(2026, 1, 5);
    EXPECT_EQ(dueCount({posted, boughtThisMonth}, lastMonth), 0);
    // The limit goes by month and not by day: an asset bought on the last day of December is still
    // charged for December, so it is due when December is posted.
    FixedAsset boughtLastMonth = assetNamed("bought on 31 December");
    boughtLastMonth.purchaseDate = QDate(2025, 12, 31);
    EXPECT_EQ(dueCount({boughtLastMonth}, lastMonth), 1);
}

TEST(AssetRegister, CardShowsRateMonthlyAndBookValue)
{
    FixedAsset laptop = assetNamed("Laptop");
    EXPECT_EQ(yearlyRatePercent(laptop), 20);
    // The figures follow from the asset: 100 / 5 years gives 20 % a year and 1200 / 60 months
    // gives 20,00 a month. The date and the amounts keep the day-first, decimal comma style in the
    // English text too, and the space before the euro sign is a non-breaking one, so an ordinary
    // space would fail the comparison.
    EXPECT_EQ(assetTermsLine(*english, laptop),
              "02.09.2025 · Cost 1.200,00\u00a0€ · Computers and equipment (20 %) · 5 years · 20 % a year · monthly 20,00\u00a0€ · Account 0500");
    // Without a last posted month the line ends after the amount; no empty month or trailing
    // separator is shown.
    EXPECT_EQ(assetProgressLine(*english, laptop), "Accumulated 0,00\u00a0€");
    // Six months from September to February at 20 make 120, and 120 of 1200 is a share of 0.1.
    laptop.depreciatedThrough = QDate(2026, 2, 1);
    laptop.accumulated = 120;
    EXPECT_EQ(assetProgressLine(*english, laptop), "Accumulated 120,00\u00a0€ · February 2026");
    EXPECT_DOUBLE_EQ(depreciatedShare(laptop), 0.1);

    AssetListModel model;
    // The model takes the language along with the assets because its roles return finished text.
    // Nothing is accumulated here, so the book value equals the cost.
    model.setAssets({assetNamed("Laptop")}, english);
    EXPECT_EQ(model.data(model.index(0), AssetListModel::BookValueRole).toString(), "1.200,00\u00a0€");

    // A life of zero years and a cost of zero would both be divisors, so each has to give 0
    // instead of a division by zero. The third case shows a rate without decimals: 100 / 3 is
    // shown as 33.
    const FixedAsset land = assetNamed("Land", 30000, 0);
    EXPECT_EQ(yearlyRatePercent(land), 0);
    EXPECT_EQ(depreciatedShare(assetNamed("Gift", 0)), 0);
    EXPECT_EQ(yearlyRatePercent(assetNamed("Building", 1, 3)), 33);
}

TEST(AssetForm, CategorySetsTheLifeAndForANewAssetTheAccount)
{
    // With no asset to edit the form starts from defaults, and the date passed in becomes the
    // purchase date.
    const AssetFormValues fresh = formValuesOf(std::nullopt, QDate(2026, 3, 14));
    EXPECT_EQ(fresh.usefulLife, "5");
    EXPECT_EQ(fresh.account, "0300");
    EXPECT_EQ(fresh.cost, "0,00");
    // The last argument says whether the asset is new. For a new one the category brings both its
    // life and its account.
    const AssetFormValues building = withCategory(fresh, AssetCategory::buildings, true);
    EXPECT_EQ(building.usefulLife, "20");
    EXPECT_EQ(building.account, "0200");

    // For an existing asset only the life follows the category. The account stays at 0500, since
    // it may have been chosen by hand and earlier postings may already use it.
    const AssetFormValues existing = withCategory(formValuesOf(assetNamed("Laptop"), QDate(2026, 3, 14)), AssetCategory::buildings, false);
    EXPECT_EQ(existing.usefulLife, "20");
    EXPECT_EQ(existing.account, "0500");
}

TEST(AssetForm, AnEditKeepsWhatTheFormDoesNotShow)
{
    // The fields set here, such as the plate, the odometer and the depreciation state, have to
    // survive an edit. The later comparison of whole assets fails if the form drops one of them.
    FixedAsset van = assetNamed("Van", 18500);
    van.residualValue = 500;
    van.plate = QStringLiteral("01-123-AB");
    van.odometer = 120000;
    van.depreciatedThrough = QDate(2026, 1, 1);
    van.accumulated = 1500;
    van.serviceUntil = QDate(2026, 4, 1);
    AssetFormValues values = formValuesOf(van, QDate(2026, 3, 14));
    values.name = QStringLiteral("  Van 2.0 ");
    values.usefulLife = QStringLiteral("4,5");
    // On an edit the company and id arguments are ignored: "other" and "fresh" must not replace
    // the van's own values. They are used only when there is no asset to start from, as with the
    // desk below.
    const FixedAsset saved = assetFromForm(values, van, QStringLiteral("other"), QStringLiteral("fresh"));
    FixedAsset expected = van;
    expected.name = QStringLiteral("Van 2.0");
    expected.usefulLifeYears = 5;
    EXPECT_EQ(saved, expected) << "a life that is not a whole number is saved as 5";

    values = formValuesOf(std::nullopt, QDate(2026, 3, 14));
    values.name = QStringLiteral("Desk");
    // Amounts are read with a dot between thousands and a comma before the decimals, so this is
    // 1250.5.
    values.cost = QStringLiteral("1.250,50");
    values.usefulLife = QStringLiteral("8");
    const FixedAsset desk = assetFromForm(values, std::nullopt, QStringLiteral("c1"), QStringLiteral("fresh"));
    EXPECT_EQ(desk.id, "fresh");
    EXPECT_EQ(desk.companyId, "c1");
    EXPECT_DOUBLE_EQ(desk.cost, 1250.5);
    EXPECT_EQ(desk.usefulLifeYears, 8);
    EXPECT_EQ(desk.purchaseDate, QDate(2026, 3, 14));
    EXPECT_EQ(desk.depreciatedThrough, std::nullopt);
    EXPECT_EQ(desk.accumulated, 0);
}

TEST(AssetsScreen, ListsTheAssetsInUse)
{
    // The clock stands at 14 March 2026, so the test does not depend on the day it runs.
    PageWindow page(QStringLiteral("c1"), QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    auto* screen = page.show(new AssetsScreen);
    FixedAsset sold = assetNamed("Sold");
    sold.isDisposed = true;
    // The assets are stored after the page is shown, so the page has to pick them up from the
    // repository by itself. The sold one is stored as well to show that the filter also works on
    // the screen.
    await(page.container.read(assetsRepositoryProvider)->upsert(assetNamed("Laptop")));
    await(page.container.read(assetsRepositoryProvider)->upsert(sold));
    ASSERT_TRUE(runEventsUntil([&] { return screen->model()->rowCount() == 1; }));
    EXPECT_EQ(screen->model()->assets().first().name, "Laptop");
}

TEST(AssetsScreen, PostButtonPostsLastMonthThroughTheControllerAndThenGoes)
{
    PageWindow page(QStringLiteral("c1"), QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    auto* screen = page.show(new AssetsScreen);
    await(page.container.read(assetsRepositoryProvider)->upsert(assetNamed("Laptop")));
    QPushButton* post = nullptr;
    // The button exists only while something is due, so the search is repeated until it appears.
    // The assignment inside the condition keeps the pointer for the click further down.
    ASSERT_TRUE(runEventsUntil([&] { return (post = screen->findChild<QPushButton*>(QStringLiteral("postDepreciation"))); }));
    EXPECT_TRUE(screen->findChild<QPushButton*>(QStringLiteral("newAsset"))) << "the page offers writes";
    post->click();
    // Posting runs on after click() has returned, so the test waits for the entry to reach the
    // journal. Its id is made of the asset's id, the year and the month without a leading zero:
    // February 2026 gives "2026-2".
    ASSERT_TRUE(runEventsUntil([&] {
        const QList<JournalEntry> journal = page.container.read(journalStreamProvider).valueOr({});
        return std::any_of(journal.begin(), journal.end(),
                           [](const JournalEntry& e) { return e.id == QStringLiteral("je-dep-Laptop-2026-2"); });
    }));
    EXPECT_TRUE(runEventsUntil([&] { return !screen->findChild<QPushButton*>(QStringLiteral("postDepreciation")); }))
        << "once last month is posted nothing is due";
}

TEST(AssetFormWidget, KeepsABadCostWithItsMessageAndSetsTermsByCategory)
{
    QWidget window;
    std::optional<FixedAsset> saved;
    bool cancelled = false;
    // The window is the form's parent and deletes it. Both callbacks only record that they were
    // called, so the test sees exactly when the form hands over a result.
    auto* form = new AssetForm(std::nullopt, QStringLiteral("c1"), QDate(2026, 3, 14), english,
                               [&](FixedAsset asset) { saved = asset; }, [&] { cancelled = true; }, &window);
    auto* category = form->findChild<QComboBox*>("category");
    category->setCurrentIndex(0);
    // Qt emits activated only when the user picks an entry, not when the index is set from code,
    // so the signal is sent by hand. Index 0 is the buildings category, as the saved asset shows.
    category->activated(0);
    EXPECT_EQ(form->findChild<QLineEdit*>("usefulLife")->text(), "20");
    EXPECT_EQ(form->findChild<QLineEdit*>("account")->text(), "0200");
    form->findChild<QLineEdit*>("cost")->setText("twelve");
    // The name is still empty and the cost is not a number. Both messages must show at once, and
    // the save callback must not run.
    QTest::mouseClick(form->findChild<QPushButton*>("save"), Qt::LeftButton);
    EXPECT_FALSE(saved.has_value());
    EXPECT_FALSE(form->findChild<QLabel*>("nameError")->isHidden());
    EXPECT_FALSE(form->findChild<QLabel*>("costError")->isHidden());

    // Only the two refused fields are corrected; category, life and account keep what was set
    // before the failed save.
    form->findChild<QLineEdit*>("name")->setText("Office");
    form->findChild<QLineEdit*>("cost")->setText("120.000,00");
    QTest::mouseClick(form->findChild<QPushButton*>("save"), Qt::LeftButton);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->category, AssetCategory::buildings);
    EXPECT_EQ(saved->usefulLifeYears, 20);
    EXPECT_DOUBLE_EQ(saved->cost, 120000);
    // Saving does not close the form by itself, so its cancel button still works afterwards.
    // Closing is left to the callbacks.
    QTest::mouseClick(form->findChild<QPushButton*>("cancel"), Qt::LeftButton);
    EXPECT_TRUE(cancelled);
}

// A card once read "5 jetëgjatësia" and "5 vek": the useful life is counted in years, the singular for one.
TEST(AssetTerms, TheUsefulLifeIsCountedInYearsInEachLanguage)
{
    struct Case {
        const char* language;
        int years;
        const char* expected;
    };
    // Serbian has more than two forms: 1 and 5 both read "godina", while 3 takes "godine". The 12
    // is there because numbers from 11 to 14 do not follow their last digit; a rule looking only
    // at the 2 would give "12 godine".
    for (const Case& c : {Case {"sq", 1, "1 vit"}, Case {"sq", 5, "5 vjet"}, Case {"en", 1, "1 year"}, Case {"en", 5, "5 years"},
                          Case {"sr", 1, "1 godina"}, Case {"sr", 3, "3 godine"}, Case {"sr", 5, "5 godina"},
                          Case {"sr", 12, "12 godina"}}) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.years));
        FixedAsset asset;
        asset.purchaseDate = QDate(2025, 1, 15);
        asset.cost = 1200;
        asset.usefulLifeYears = c.years;
        // The line is split at its separators so that a piece has to match as a whole. A plain
        // text search would also accept "5 years" inside "15 years".
        const QStringList pieces = assetTermsLine(*lookupAppL10n(QString::fromLatin1(c.language)), asset).split(QStringLiteral(" · "));
        EXPECT_TRUE(pieces.contains(QString::fromUtf8(c.expected))) << pieces.join(u'|').toStdString();
    }
}
