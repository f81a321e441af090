#pragma once
// The items repository and the live list of the selected company's items.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/items/domain/item.h"

namespace merivane {

extern const Provider<std::shared_ptr<EntityRepository<Item>>> itemsRepositoryProvider;
// In the repository's order; one empty list while no company is selected.
extern const StreamProvider<QList<Item>> itemsStreamProvider;

} // namespace merivane
