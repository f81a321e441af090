/*
 * Fixes the arithmetic of straight-line depreciation: the monthly charge, the months that are due
 * and the point where an asset is fully depreciated. Amounts are rounded to cents per month, so
 * the schedule has to settle the rounding at its end, and the tables here show how. The months are
 * counted from 1 for the purchase month, and dates inside a month stand for the whole month.
 * Posting and the register depend on these rules, so a changed figure here changes the journal.
 */
#include "features/assets/domain/fixed_asset.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Only the fields the schedule needs are passed in; the rest keep the defaults of the type, so the
// asset is not disposed and nothing is posted yet.
FixedAsset assetOf(double cost, int years, QDate bought, double residual = 0)
{
    FixedAsset asset;
    asset.id = QStringLiteral("a1");
    asset.companyId = QStringLiteral("co");
    asset.name = QStringLiteral("Laptop");
    asset.cost = cost;
    asset.usefulLifeYears = years;
    asset.purchaseDate = bought;
    asset.residualValue = residual;
    return asset;
}

// The month `n` of the schedule of an asset bought in `bought`'s month (1 is the purchase month).
QDate monthNo(QDate bought, int n)
{
    // Counting from the first day avoids the shortening that addMonths does at the end of a month,
    // for instance from the 31st. An n of 0 gives the month before the purchase, which one case
    // below uses.
    return QDate(bought.year(), bought.month(), 1).addMonths(n - 1);
}

} // namespace

TEST(FixedAssetSchedule, ChargesEachMonthAndLetsTheEndAbsorbTheRounding)
{
    struct Case {
        const char* name;
        double cost;
        double residual;
        int years;
        double monthly;
        int month;
        double charge;
        double accumulated;
    };
    const QDate bought(2025, 9, 2);
    // The rounded monthly amount rarely fits the cost exactly. Rounded up, 35 × 27.78 = 972.30
    // leaves 27.70 for month 36. Rounded down, 60 × 308.33 = 18499.80 leaves 0.20, which needs an
    // extra month 61. The total therefore always ends at the cost less the residual value, and no
    // charge goes beyond it.
    const Case cases[] = {
        {"1200 over 5 y: the purchase month is month 1", 1200, 0, 5, 20.00, 1, 20.00, 20.00},
        {"1200 over 5 y: month 60 reaches the cost", 1200, 0, 5, 20.00, 60, 20.00, 1200.00},
        {"1200 over 5 y: month 61 charges nothing", 1200, 0, 5, 20.00, 61, 0, 1200.00},
        {"1200 over 5 y: the month before purchase", 1200, 0, 5, 20.00, 0, 0, 0},
        {"1000 over 3 y: month 35", 1000, 0, 3, 27.78, 35, 27.78, 972.30},
        {"1000 over 3 y: month 36 takes what is left", 1000, 0, 3, 27.78, 36, 27.70, 1000.00},
        {"18500 over 5 y: month 60 falls short", 18500, 0, 5, 308.33, 60, 308.33, 18499.80},
        {"18500 over 5 y: month 61 charges the remainder", 18500, 0, 5, 308.33, 61, 0.20, 18500.00},
        {"18500 over 5 y: month 62", 18500, 0, 5, 308.33, 62, 0, 18500.00},
        {"1000 less 100 over 3 y: month 36 ends at 900", 1000, 100, 3, 25.00, 36, 25.00, 900.00},
        {"1000 less 100 over 3 y: month 37", 1000, 100, 3, 25.00, 37, 0, 900.00},
        {"land: no life, no charge", 50000, 0, 0, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FixedAsset asset = assetOf(c.cost, c.years, bought, c.residual);
        // The tolerance is half a cent: it forgives floating-point noise but not an amount that is
        // a cent off.
        EXPECT_NEAR(asset.monthly(), c.monthly, 0.005);
        EXPECT_NEAR(asset.amountFor(monthNo(bought, c.month)), c.charge, 0.005);
        EXPECT_NEAR(asset.accumulatedThrough(monthNo(bought, c.month)), c.accumulated, 0.005);
    }
    EXPECT_NEAR(assetOf(1200, 5, bought).yearly(), 240.00, 0.005);
    EXPECT_EQ(monthNo(bought, 60), QDate(2030, 8, 1));
}

TEST(FixedAssetSchedule, ABuyOnTheLastDayOfTheMonthIsChargedThatMonthAndJanuaryFollowsDecember)
{
    // Bought on 31 December and asked about the 15th, a day before the purchase: December is
    // charged in full all the same, because only year and month are compared.
    const FixedAsset asset = assetOf(1200, 5, QDate(2024, 12, 31));
    EXPECT_NEAR(asset.amountFor(QDate(2024, 12, 15)), 20.00, 0.005);
    EXPECT_NEAR(asset.amountFor(QDate(2025, 1, 1)), 20.00, 0.005);
    EXPECT_EQ(asset.monthNumber(QDate(2025, 1, 31)), 2);
}

TEST(FixedAssetSchedule, MonthsDueRunFromTheMonthAfterTheLastPostedAndStopWhenNothingIsLeft)
{
    FixedAsset asset = assetOf(1200, 5, QDate(2025, 1, 20));
    // The end date may be any day of the month and that month is included; the dates returned are
    // first days.
    const QList<QDate> fromPurchase = asset.monthsDue(QDate(2025, 3, 17));
    EXPECT_EQ(fromPurchase, (QList<QDate> {QDate(2025, 1, 1), QDate(2025, 2, 1), QDate(2025, 3, 1)}));

    // Three months of 20 are posted, January to March. Asking for March again or for an earlier
    // month gives an empty list, so posting twice charges nothing twice.
    asset.depreciatedThrough = QDate(2025, 3, 1);
    asset.accumulated = 60;
    EXPECT_TRUE(asset.monthsDue(QDate(2025, 3, 31)).isEmpty());
    EXPECT_TRUE(asset.monthsDue(QDate(2025, 1, 1)).isEmpty());
    EXPECT_EQ(asset.monthsDue(QDate(2025, 6, 1)), (QList<QDate> {QDate(2025, 4, 1), QDate(2025, 5, 1), QDate(2025, 6, 1)}));

    // Asked far past the end, the list stops at the last month that charges something.
    const QList<QDate> toTheEnd = assetOf(18500, 5, QDate(2020, 1, 1)).monthsDue(QDate(2040, 1, 1));
    // 60 months at 308.33 leave 0.20, so the list runs one month past the five years, from January
    // 2020 to January 2025.
    ASSERT_EQ(toTheEnd.size(), 61);
    EXPECT_EQ(toTheEnd.last(), QDate(2025, 1, 1));
}

TEST(FixedAssetSchedule, NothingIsDueForDisposedFullyDepreciatedOrUndepreciatedAssets)
{
    const QDate later(2030, 1, 1);
    FixedAsset disposed = assetOf(1200, 5, QDate(2025, 1, 1));
    disposed.isDisposed = true;
    EXPECT_TRUE(disposed.monthsDue(later).isEmpty());

    // With a life of zero years there is no monthly charge, so the list is empty however late the
    // date is.
    EXPECT_TRUE(assetOf(50000, 0, QDate(2020, 1, 1)).monthsDue(later).isEmpty()) << "land";

    // The 36 months end in December 2022 with 900 accumulated, which is the cost less the residual
    // value of 100. The book value stays at 100 and still counts as fully depreciated.
    FixedAsset done = assetOf(1000, 3, QDate(2020, 1, 1), 100);
    done.depreciatedThrough = QDate(2022, 12, 1);
    done.accumulated = 900;
    EXPECT_TRUE(done.isFullyDepreciated());
    EXPECT_TRUE(done.monthsDue(later).isEmpty());
}

TEST(FixedAssetSchedule, FullyDepreciatedAllowsHalfACent)
{
    FixedAsset asset = assetOf(1000, 3, QDate(2020, 1, 1));
    asset.accumulated = 900; // book value 100.00
    // The book value is 0.004 above the residual value, which is within half a cent; 99.99 leaves
    // a whole cent and is not.
    asset.residualValue = 99.996;
    EXPECT_TRUE(asset.isFullyDepreciated());
    asset.residualValue = 99.99;
    EXPECT_FALSE(asset.isFullyDepreciated());
    EXPECT_NEAR(asset.bookValue(), 100.00, 0.005);
}

TEST(FixedAsset, TitleShowsThePlateAndTheServicePeriodIncludesItsLastDay)
{
    FixedAsset car = assetOf(20000, 5, QDate(2024, 1, 1));
    car.name = QStringLiteral("Škoda Octavia");
    EXPECT_EQ(car.title(), QStringLiteral("Škoda Octavia"));
    car.plate = QStringLiteral("01-123-AB");
    EXPECT_EQ(car.title(), QStringLiteral("Škoda Octavia · 01-123-AB"));

    // Without an end date the car is not in service at all, and the missing date does not mean an
    // open-ended period.
    EXPECT_FALSE(car.inService(QDate(2024, 5, 1)));
    car.serviceUntil = QDate(2024, 5, 10);
    EXPECT_TRUE(car.inService(QDate(2024, 5, 10)));
    EXPECT_FALSE(car.inService(QDate(2024, 5, 11)));
}
