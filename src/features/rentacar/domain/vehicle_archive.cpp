/*
 * Turns the asset and rental lists into one entry per disposed vehicle. soldCars picks the cars,
 * adds up the closed rentals of each, gets the gain or loss from saleResult and sorts at the end.
 */
#include "features/rentacar/domain/vehicle_archive.h"

#include "core/utils/formats.h"

#include <algorithm>

namespace merivane::vehicle_archive {

double saleResult(double price, double bookValue, bool vatRegistered)
{
    // Sold at 11800 with a book value of 9000, a VAT-registered company books 10000 and gains
    // 1000; any other gains 2800.
    const double revenue = vatRegistered ? cents(price / 1.18) : price;
    return cents(revenue - bookValue);
}

QList<SoldCar> soldCars(const QList<FixedAsset>& assets, const QList<VehicleRental>& rentals, bool vatRegistered)
{
    QList<SoldCar> sold;
    for (const FixedAsset& asset : assets) {
        if (asset.category != AssetCategory::vehicles || !asset.isDisposed)
            continue;
        SoldCar entry;
        entry.car = asset;
        entry.bookValue = asset.bookValue();
        double earned = 0;
        for (const VehicleRental& r : rentals) {
            if (r.assetId != asset.id || r.status != RentalStatus::closed)
                continue;
            entry.rentedDays += r.days();
            earned += r.total();
        }
        entry.earned = cents(earned);
        entry.price = asset.soldPrice.value_or(0);
        // Without a price the result stays 0, not a loss of the whole book value.
        entry.result = asset.soldPrice ? saleResult(*asset.soldPrice, entry.bookValue, vatRegistered) : 0;
        sold.append(entry);
    }
    // The stable sort keeps cars of the same date in the order of the asset list.
    std::stable_sort(sold.begin(), sold.end(), [](const SoldCar& a, const SoldCar& b) {
        return a.car.soldOn.value_or(a.car.purchaseDate) > b.car.soldOn.value_or(b.car.purchaseDate);
    });
    return sold;
}

} // namespace merivane::vehicle_archive
