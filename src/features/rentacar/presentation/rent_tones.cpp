/*
 * Turns the state of a fleet car and the status of a rental into a translated label with a tone.
 * Both functions are plain switches that keep nothing between calls; the caller brings the
 * translator and, for a rental, the moment it is judged at.
 */
#include "features/rentacar/presentation/rent_tones.h"

#include "core/utils/formats.h"

namespace merivane::RentTones {

RentPill pill(const AppL10n& t, const FleetStatus& status)
{
    switch (status.state()) {
    case VehicleState::free:
        return {t.translate("RentTones", "Free"), PillTone::success};
    case VehicleState::reserved:
        return {t.translate("RentTones", "Reserved"), PillTone::neutral};
    case VehicleState::out:
        // The due time comes from the car's open rental; without one the placeholder is filled
        // with empty text.
        return {t.translate("RentTones", "Rented until %1").arg(status.open ? formatDateTime(status.open->dueAt) : QString()),
                PillTone::accent};
    case VehicleState::overdue:
        return {t.translate("RentTones", "Overdue"), PillTone::danger};
    case VehicleState::service:
        return {t.translate("RentTones", "In service until %1")
                    .arg(status.vehicle.serviceUntil ? formatDate(*status.vehicle.serviceUntil) : QString()),
                PillTone::warning};
    }
    // Reached when no case matched: empty text in the neutral tone, the default of RentPill.
    return {};
}

RentPill rentalPill(const AppL10n& t, const VehicleRental& rental, const QDateTime& now)
{
    switch (rental.status) {
    case RentalStatus::open:
        if (rental.isOverdue(now))
            return {t.translate("RentTones", "Overdue"), PillTone::danger};
        return {t.translate("RentTones", "Out"), PillTone::accent};
    case RentalStatus::reserved:
        return {t.translate("RentTones", "Reserved"), PillTone::neutral};
    case RentalStatus::closed:
        return {t.translate("RentTones", "Closed"), PillTone::success};
    case RentalStatus::cancelled:
        return {t.translate("RentTones", "Cancelled"), PillTone::neutral};
    }
    return {};
}

} // namespace merivane::RentTones
