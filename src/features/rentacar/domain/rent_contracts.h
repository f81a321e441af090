#pragma once
// The contracts list's rules: the four state filters with their counts, the search over number,
// customer, plate and car name, and the order of the shown rentals.
#include "features/assets/domain/fixed_asset.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QHash>
#include <QList>

#include <optional>

namespace merivane::rent_contracts {

// "live" (reserved and open), "reserved", "open", "closed" (closed and cancelled).
bool passes(const VehicleRental& rental, const QString& filter);

// The count shown on a filter's segment, over all rentals; "closed" leaves cancelled ones out.
int countFor(const QList<VehicleRental>& rentals, const QString& filter);

// The query trimmed and lower-cased is found in the number, the customer's name, or the car's
// plate or name; an empty query matches every rental.
bool matches(const VehicleRental& rental, const FixedAsset* car, const QString& query);

struct Contract {
    VehicleRental rental;
    std::optional<FixedAsset> car;
};

// The rentals that pass the filter and the search, live ones from the soonest pickup, the others
// from the newest.
QList<Contract> shown(const QList<VehicleRental>& rentals, const QHash<QString, FixedAsset>& carsById, const QString& filter,
                      const QString& query);

} // namespace merivane::rent_contracts
