#pragma once
// FleetStatus: one fleet car at a moment with its open rental and its next reservation, what state
// it is in, and the order in which the fleet is shown so that what needs attention comes first.
#include "features/assets/domain/fixed_asset.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace merivane {

enum class VehicleState { free, reserved, out, overdue, service };

struct FleetStatus {
    FixedAsset vehicle;
    QDateTime at; // the moment the status is for
    std::optional<VehicleRental> open; // the car is out on it
    std::optional<VehicleRental> next; // the earliest reservation

    // The cars of the fleet (vehicles not disposed, in the given order) at `at`, sorted by rank and
    // then by title compared by character codes; equal titles keep their order. When a car has
    // several open rentals, the last in `rentals` is its open rental.
    static QList<FleetStatus> of(const QList<FixedAsset>& vehicles, const QList<VehicleRental>& rentals, const QDateTime& at);

    bool isOverdue() const;
    // Out, not overdue, and due back on the calendar day of `at`.
    bool dueToday() const;
    // The next reservation's pickup day is today or past and it still waits for its handover.
    bool handoverToday() const;
    bool inService() const;
    // Overdue, else out, else service, else reserved when a handover is due, else free: a car
    // reserved from a later day is free until that day.
    VehicleState state() const;
    // The attention rank: 0 overdue, 1 due back today, 2 handover due, 3 free, 4 out, 5 in service.
    int rank() const;

    bool operator==(const FleetStatus&) const = default;
};

} // namespace merivane
