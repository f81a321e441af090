#pragma once
// The rentals the in-memory repository starts with: none unless the container is handed some (the
// demo backend's start-up hands it the demo content). Read once, when the repository is built.
#include "core/state/providers.h"
#include "features/rentacar/domain/vehicle_rental.h"

namespace merivane {

extern const Provider<QList<VehicleRental>> rentalsStartingRowsProvider;

} // namespace merivane
