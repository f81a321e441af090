#pragma once
// The rentals repository and the live list of the selected company's rentals.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/rentacar/domain/vehicle_rental.h"

namespace merivane {

extern const Provider<std::shared_ptr<EntityRepository<VehicleRental>>> rentalsRepositoryProvider;
// Newest pickup first; one empty list while no company is selected.
extern const StreamProvider<QList<VehicleRental>> rentalsStreamProvider;

} // namespace merivane
