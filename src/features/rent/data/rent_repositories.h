#pragma once
// The leases repository and the live list of the selected company's leases.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/rent/domain/rent_contract.h"

namespace merivane {

extern const Provider<std::shared_ptr<EntityRepository<RentContract>>> rentRepositoryProvider;
// One empty list while no company is selected; the repository's order otherwise.
extern const StreamProvider<QList<RentContract>> rentsStreamProvider;

} // namespace merivane
