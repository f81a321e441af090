#pragma once
// The cashiers of the tills: their repository and the selected company's live list by name.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/pos/domain/pos_cashier.h"

namespace merivane {

// "pos_cashiers"; the demo backend starts without any.
extern const Provider<std::shared_ptr<EntityRepository<PosCashier>>> posCashiersRepositoryProvider;
// The selected company's cashiers sorted by name in plain character-code order (capitals first);
// one empty list while no company is selected.
extern const StreamProvider<QList<PosCashier>> posCashiersProvider;

} // namespace merivane
