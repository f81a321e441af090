#pragma once
// The rules of the rental editor: where a new rental starts, how moving the pickup moves the
// agreed return, which cars can be rented, which rental already holds a car in a period, and how a
// booked extra's stored name reads back.
#include "features/assets/domain/fixed_asset.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace merivane::rental_editing {

// Without a chosen day: now, the minutes rounded down to a quarter hour; with one: that day at 10:00.
QDateTime defaultPickup(const QDateTime& now, std::optional<QDate> startOn);
// A new rental is a reservation when asked for, or when it starts more than two hours from now.
bool startsAsReservation(bool reserve, const QDateTime& pickup, const QDateTime& now);
// The agreed return after the pickup moves to `pickup`: the old span is kept when it is at least
// an hour, else the rental runs 24 hours from the new pickup.
QDateTime movedDue(const QDateTime& oldPickup, const QDateTime& oldDue, const QDateTime& pickup);

// The fleet cars (vehicles not disposed), by title in the order of character codes.
QList<FixedAsset> rentableCars(const QList<FixedAsset>& assets);

// The first rental of `rentals` (newest pickup first) other than `editedId` that holds car `carId`
// some time in [pickup, due): reserved or open, picked up before `due` and ending after `pickup`.
// A rental ends at its return, else at its agreed return; a car that is out past its agreed
// return is still out, so an open rental not yet returned ends no earlier than `now`. Periods
// that only touch do not clash.
std::optional<VehicleRental> clashingRental(const QList<VehicleRental>& rentals, const QString& carId, const QString& editedId,
                                            const QDateTime& pickup, const QDateTime& due, const QDateTime& now);

// The extra's name of a booked item: a per-day extra is stored as "<name> · <days> × <price>".
QString extraNameOf(const QString& storedName);

} // namespace merivane::rental_editing
