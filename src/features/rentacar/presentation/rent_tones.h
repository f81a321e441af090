#pragma once
// RentTones: the state pill of a fleet car and the status pill of a rental, as text and tone.
#include "core/l10n/app_l10n.h"
#include "core/widgets/app_pill.h"
#include "features/rentacar/domain/fleet_status.h"

#include <QDateTime>
#include <QString>

namespace merivane {

struct RentPill {
    QString text;
    PillTone tone = PillTone::neutral;
};

namespace RentTones {

RentPill pill(const AppL10n& l10n, const FleetStatus& status);
// An open rental past its due time at `now` reads as overdue.
RentPill rentalPill(const AppL10n& l10n, const VehicleRental& rental, const QDateTime& now);

} // namespace RentTones

} // namespace merivane
