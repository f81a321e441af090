#include "features/rentacar/presentation/rent_tones.h"

#include "core/utils/formats.h"

namespace merivane::RentTones {

RentPill pill(const AppL10n& t, const FleetStatus& status)
{
    switch (status.state()) {
    case VehicleState::free:
        return {t.pick("Të lira", "Free", "Slobodna"), PillTone::success};
    case VehicleState::reserved:
        return {t.pick("Rezervuar", "Reserved", "Rezervisano"), PillTone::neutral};
    case VehicleState::out:
        return {t.pick("Me qira deri %1", "Rented until %1", "Iznajmljeno do %1").arg(status.open ? formatDateTime(status.open->dueAt) : QString()),
                PillTone::accent};
    case VehicleState::overdue:
        return {t.pick("Vonesë", "Overdue", "Kašnjenje"), PillTone::danger};
    case VehicleState::service:
        return {t.pick("Në servis deri %1", "In service until %1", "Na servisu do %1")
                    .arg(status.vehicle.serviceUntil ? formatDate(*status.vehicle.serviceUntil) : QString()),
                PillTone::warning};
    }
    return {};
}

RentPill rentalPill(const AppL10n& t, const VehicleRental& rental, const QDateTime& now)
{
    switch (rental.status) {
    case RentalStatus::open:
        if (rental.isOverdue(now))
            return {t.pick("Vonesë", "Overdue", "Kašnjenje"), PillTone::danger};
        return {t.pick("Jashtë", "Out", "Napolju"), PillTone::accent};
    case RentalStatus::reserved:
        return {t.pick("Rezervuar", "Reserved", "Rezervisano"), PillTone::neutral};
    case RentalStatus::closed:
        return {t.pick("Mbyllura", "Closed", "Zatvoreni"), PillTone::success};
    case RentalStatus::cancelled:
        return {t.pick("Anuluar", "Cancelled", "Otkazano"), PillTone::neutral};
    }
    return {};
}

} // namespace merivane::RentTones
