#pragma once
// The fixed assets the in-memory repository starts with: none unless the container is handed some
// (the demo backend's start-up hands it the demo content). Read once, when the repository is built.
#include "core/state/providers.h"
#include "features/assets/domain/fixed_asset.h"

namespace merivane {

extern const Provider<QList<FixedAsset>> assetsStartingRowsProvider;

} // namespace merivane
