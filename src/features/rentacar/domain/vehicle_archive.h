#pragma once
// The result of selling a fleet car and the archive of sold cars: what each sold car cost, what it
// earned in rentals and what its sale brought against its book value.
#include "features/assets/domain/fixed_asset.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QList>

namespace merivane::vehicle_archive {

// The sale price against the book value, as the books show it: a VAT-registered company books the
// price without its 18 % VAT as revenue, so its result is cents(price / 1.18) − book value; any
// other company's is price − book value.
double saleResult(double price, double bookValue, bool vatRegistered);

struct SoldCar {
    FixedAsset car;
    double bookValue = 0;
    int rentedDays = 0; // over its closed rentals
    double earned = 0;  // the totals of its closed rentals
    double price = 0;   // the sold price, 0 when none was recorded
    double result = 0;  // 0 without a sold price
};

// The disposed cars of category vehicles, newest sale first (a car without a sale date by its
// purchase date), with their closed rentals summed.
QList<SoldCar> soldCars(const QList<FixedAsset>& assets, const QList<VehicleRental>& rentals, bool vatRegistered);

} // namespace merivane::vehicle_archive
