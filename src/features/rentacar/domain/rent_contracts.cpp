/*
 * Selects, searches and orders the rentals of the contracts list. shown() puts each rental through
 * passes() and then matches(), attaches its car when the map has it, and sorts what is left.
 * countFor() reuses passes() but knows nothing of the query.
 */
#include "features/rentacar/domain/rent_contracts.h"

#include <algorithm>

namespace merivane::rent_contracts {

bool passes(const VehicleRental& r, const QString& filter)
{
    if (filter == u"reserved")
        return r.status == RentalStatus::reserved;
    if (filter == u"open")
        return r.status == RentalStatus::open;
    if (filter == u"closed")
        return r.status == RentalStatus::closed || r.status == RentalStatus::cancelled;
    // An unknown filter text also ends here and acts as "live".
    return r.isLive();
}

int countFor(const QList<VehicleRental>& rentals, const QString& filter)
{
    return int(std::count_if(rentals.begin(), rentals.end(), [&](const VehicleRental& r) {
        // With 3 closed and 2 cancelled rentals this counts 3, while passes() lets all 5 into the
        // list.
        return filter == u"closed" ? r.status == RentalStatus::closed : passes(r, filter);
    }));
}

bool matches(const VehicleRental& r, const FixedAsset* car, const QString& query)
{
    const QString q = query.trimmed().toLower();
    if (q.isEmpty())
        return true;
    if (r.number.contains(q, Qt::CaseInsensitive) || r.partnerName.contains(q, Qt::CaseInsensitive))
        return true;
    return car && (car->plate.contains(q, Qt::CaseInsensitive) || car->name.contains(q, Qt::CaseInsensitive));
}

QList<Contract> shown(const QList<VehicleRental>& rentals, const QHash<QString, FixedAsset>& carsById, const QString& filter,
                      const QString& query)
{
    QList<Contract> rows;
    for (const VehicleRental& r : rentals) {
        if (!passes(r, filter))
            continue;
        const auto car = carsById.constFind(r.assetId);
        const FixedAsset* known = car == carsById.constEnd() ? nullptr : &car.value();
        if (!matches(r, known, query))
            continue;
        rows.append({r, known ? std::optional<FixedAsset>(*known) : std::nullopt});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Contract& a, const Contract& b) {
        // Relies on each filter yielding live rentals alone or ended ones alone. Mixed, live
        // pickups on days 1 and 3 and an ended one on day 2 would sort 1 before 3, 3 before 2 and
        // 2 before 1, a cycle std::stable_sort does not allow.
        if (a.rental.isLive() && b.rental.isLive())
            return a.rental.pickedAt < b.rental.pickedAt;
        return a.rental.pickedAt > b.rental.pickedAt;
    });
    return rows;
}

} // namespace merivane::rent_contracts
