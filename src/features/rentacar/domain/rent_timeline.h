#pragma once
// The geometry of the rent calendar in days: which rentals of a car show as bars in a window of
// days and where, which days can still be booked, and the service band. Days are local calendar
// days; whole days between two of them are calendar days, also across a daylight-saving change.
#include "features/assets/domain/fixed_asset.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <optional>

namespace merivane::rent_timeline {

// A run of day columns: the first column (0 = the window's first day) and how many.
struct Span {
    int first = 0;
    int columns = 0;
    bool operator==(const Span&) const = default;
};

// The rentals that are drawn, by car id, in list order: reserved, open and closed ones.
QHash<QString, QList<VehicleRental>> drawnByCar(const QList<VehicleRental>& rentals);

// Where the rental's bar stands in the window of `days` days from `start`: from its pickup day
// through its return day (its due day while it is not back), cut to the window; none when it
// falls outside.
std::optional<Span> barOf(const VehicleRental& rental, QDate start, int days);

// Whether `day` of the car can be booked: not before today, and no reserved or open rental of
// the car takes it. An open rental not yet back takes its days through the later of its due day
// and today, so a car that is late is not offered while it is still out.
bool isBookable(const QList<VehicleRental>& carRentals, QDate day, QDate today);

// The service band: from today (or the window's start) through the last service day, cut to the
// window; none when the car is not in service within it.
std::optional<Span> serviceBandOf(const FixedAsset& car, QDate today, QDate start, int days);

} // namespace merivane::rent_timeline
