#pragma once
// The items the in-memory repository starts with: none unless the container is handed some (the
// demo backend's start-up hands it the demo content). Read once, when the repository is built.
#include "core/state/providers.h"
#include "features/items/domain/item.h"

namespace merivane {

extern const Provider<QList<Item>> itemsStartingRowsProvider;

} // namespace merivane
