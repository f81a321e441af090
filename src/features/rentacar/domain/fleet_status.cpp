/*
 * Pairs each car still in the fleet with its current rental and its earliest reservation, then
 * derives a state and an attention rank from them. The factory indexes the rentals by car in one
 * pass, builds one status per car and sorts by rank and title. The predicates, state() and rank()
 * store nothing: they work from the members at each call and judge them at the moment `at`.
 */
#include "features/rentacar/domain/fleet_status.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace merivane {

QList<FleetStatus> FleetStatus::of(const QList<FixedAsset>& vehicles, const QList<VehicleRental>& rentals, const QDateTime& at)
{
    // Both maps hold pointers into `rentals`, which must stay unchanged until the rentals are
    // copied into the statuses below.
    QHash<QString, const VehicleRental*> openOf;
    QHash<QString, const VehicleRental*> nextOf;
    for (const VehicleRental& rental : rentals) {
        if (rental.status == RentalStatus::open) {
            openOf.insert(rental.assetId, &rental);
        } else if (rental.status == RentalStatus::reserved) {
            // operator[] gives a null pointer at a car's first reservation; the strict comparison
            // keeps the earlier listed of two equal pickups.
            const VehicleRental*& next = nextOf[rental.assetId];
            if (!next || rental.pickedAt < next->pickedAt)
                next = &rental;
        }
    }

    QList<FleetStatus> statuses;
    for (const FixedAsset& vehicle : vehicles) {
        if (vehicle.category != AssetCategory::vehicles || vehicle.isDisposed)
            continue;
        FleetStatus status {vehicle, at, std::nullopt, std::nullopt};
        if (const VehicleRental* open = openOf.value(vehicle.id))
            status.open = *open;
        if (const VehicleRental* next = nextOf.value(vehicle.id))
            status.next = *next;
        statuses.append(std::move(status));
    }

    // Rank and title are computed once per car, not on every comparison.
    struct Key {
        int rank;
        QString title;
    };
    QList<Key> keys;
    keys.reserve(statuses.size());
    for (const FleetStatus& status : std::as_const(statuses))
        keys.append(Key {status.rank(), status.vehicle.title()});
    // Indexes are sorted instead of whole statuses, so keys and statuses must stay parallel. Each
    // index occurs once, so the final loop moves from each status only once.
    QList<qsizetype> order(statuses.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        const Key& ka = keys.at(a);
        const Key& kb = keys.at(b);
        if (ka.rank != kb.rank)
            return ka.rank < kb.rank;
        return ka.title < kb.title; // UTF-16 code units, not the locale's collation
    });

    QList<FleetStatus> sorted;
    sorted.reserve(statuses.size());
    for (const qsizetype index : std::as_const(order))
        sorted.append(std::move(statuses[index]));
    return sorted;
}

bool FleetStatus::isOverdue() const
{
    return open && open->isOverdue(at);
}

bool FleetStatus::dueToday() const
{
    return open && !open->isOverdue(at) && open->dueAt.toLocalTime().date() == at.toLocalTime().date();
}

bool FleetStatus::handoverToday() const
{
    return next && next->handoverDue(at);
}

bool FleetStatus::inService() const
{
    return vehicle.inService(at.toLocalTime().date());
}

VehicleState FleetStatus::state() const
{
    if (isOverdue())
        return VehicleState::overdue;
    if (open)
        return VehicleState::out;
    if (inService())
        return VehicleState::service;
    if (handoverToday())
        return VehicleState::reserved;
    return VehicleState::free;
}

int FleetStatus::rank() const
{
    if (isOverdue())
        return 0;
    if (dueToday())
        return 1;
    // Asked before the cases below: a car out until next week whose next reservation is due today
    // ranks 2, although state() says out.
    if (handoverToday())
        return 2;
    if (state() == VehicleState::free)
        return 3;
    if (open)
        return 4;
    return 5;
}

} // namespace merivane
