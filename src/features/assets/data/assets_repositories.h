#pragma once
// The fixed-asset register's repository and the selected company's live asset list.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/assets/domain/fixed_asset.h"

namespace merivane {

// Fixed assets of every company ("fixed_assets"); lives for the whole run.
extern const Provider<std::shared_ptr<EntityRepository<FixedAsset>>> assetsRepositoryProvider;
// The selected company's assets in the order the repository delivers them; one empty list while
// no company is selected.
extern const StreamProvider<QList<FixedAsset>> assetsStreamProvider;

} // namespace merivane
