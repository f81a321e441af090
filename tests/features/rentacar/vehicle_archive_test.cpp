/*
 * Checks how a sold car's result is worked out and how the list of sold cars is put together from
 * plain assets and rentals. Two builders make the input: one gives an asset that is already
 * disposed, the other a rental with a fixed pickup. The first test runs the price arithmetic by
 * itself; the second passes a mixed list through the whole selection, ordering and summing.
 * Everything is held in memory, so no store or window is needed.
 */
#include "features/rentacar/domain/vehicle_archive.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::vehicle_archive;

namespace {

// A null price or sale date stands for a sale recorded without it. The asset comes out disposed
// whatever the arguments, so a car still in use has to switch isDisposed back afterwards.
FixedAsset soldCar(const char* id, double cost, double accumulated, std::optional<double> price, std::optional<QDate> soldOn,
                   QDate purchased = QDate(2024, 5, 9), AssetCategory category = AssetCategory::vehicles)
{
    FixedAsset a;
    a.id = QString::fromLatin1(id);
    a.name = QStringLiteral("Car %1").arg(QString::fromLatin1(id));
    a.category = category;
    a.cost = cost;
    a.accumulated = accumulated;
    a.isDisposed = true;
    a.soldPrice = price;
    a.soldOn = soldOn;
    a.purchaseDate = purchased;
    return a;
}

VehicleRental carRental(const char* car, RentalStatus status, int days, double rate)
{
    VehicleRental r;
    r.assetId = QString::fromLatin1(car);
    r.status = status;
    r.pickedAt = QDateTime(QDate(2026, 1, 5), QTime(10, 0));
    r.dueAt = r.pickedAt.addDays(days);
    // The return is filled in for every status, even open and reserved ones, so in these tests the
    // status alone tells a finished rental from the others.
    r.returnedAt = r.dueAt;
    r.dailyRate = rate;
    return r;
}

} // namespace

TEST(VehicleArchive, TheSaleResultComparesThePriceWithoutVatToTheBookValue)
{
    struct Case {
        const char* name;
        double price, bookValue;
        bool vat;
        double result;
    };
    // With VAT the price is divided by 1.18 before the comparison: 11.800 / 1.18 = 10.000, which
    // against a book value of 12.000 gives -2.000. Without VAT the price is used as typed.
    const Case cases[] = {
        {"below book value", 10000, 12000, false, -2000},
        {"at book value", 12000, 12000, false, 0},
        {"no price typed yet", 0, 12000, false, -12000},
        {"VAT taken out first", 11800, 12000, true, -2000},
        {"VAT-registered at book value", 11800, 10000, true, 0},
        {"net rounded to the cent first", 100, 80, true, 4.75}, // 84,75 − 80
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(saleResult(c.price, c.bookValue, c.vat), c.result, 0.005);
    }
}

TEST(VehicleArchive, SoldCarsNewestSaleFirstWithTheirClosedRentals)
{
    // The laptop falls out by its category and "kept" by not being disposed. "undated" has no sale
    // date, but its purchase on 9 May 2025 lies between the sales of the two dated cars, and that
    // is the place expected for it.
    const QList<FixedAsset> assets{
        soldCar("undated", 15000, 5000, 9000, std::nullopt, QDate(2025, 5, 9)),
        soldCar("march", 18000, 8000, 11800, QDate(2026, 3, 3)),
        soldCar("old", 9000, 9000, std::nullopt, QDate(2025, 1, 20)),
        soldCar("laptop", 2000, 500, 800, QDate(2026, 4, 1), QDate(2024, 1, 1), AssetCategory::other),
        [] {
            FixedAsset kept = soldCar("kept", 20000, 1000, std::nullopt, std::nullopt);
            kept.isDisposed = false;
            return kept;
        }(),
    };
    const QList<VehicleRental> rentals{carRental("march", RentalStatus::closed, 3, 33.33), carRental("march", RentalStatus::closed, 2, 40),
                                       carRental("march", RentalStatus::open, 5, 40), carRental("march", RentalStatus::reserved, 5, 40),
                                       carRental("march", RentalStatus::cancelled, 5, 40)};
    const QList<SoldCar> sold = soldCars(assets, rentals, true);
    QStringList order;
    for (const SoldCar& s : sold)
        order << s.car.id;
    EXPECT_EQ(order, (QStringList{"march", "undated", "old"}));
    EXPECT_EQ(sold[0].rentedDays, 5);
    EXPECT_NEAR(sold[0].earned, 179.99, 0.005); // 99,99 + 80,00; open, reserved and cancelled never count
    EXPECT_NEAR(sold[0].bookValue, 10000, 0.005);
    EXPECT_NEAR(sold[0].result, 0, 0.005) << "11.800 with VAT is 10.000 of revenue";
    EXPECT_EQ(sold[1].rentedDays, 0);
    EXPECT_NEAR(sold[1].earned, 0, 0.005);
    EXPECT_NEAR(sold[2].price, 0, 0.005);
    EXPECT_NEAR(sold[2].result, 0, 0.005) << "no sold price, no result";
}
