/*
 * Chains three providers: the starting rows go into the fixed-asset repository, and the selected
 * company's live list is drawn from that repository.
 */
#include "features/assets/data/assets_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "core/data/starting_rows.h"
#include "features/assets/data/asset_starting_rows.h"
#include "features/assets/domain/fixed_asset_codec.h"
#include "features/companies/data/selected_company_rows.h"

namespace merivane {

const Provider<QList<FixedAsset>> assetsStartingRowsProvider =
    startingRowsProvider<FixedAsset>(QStringLiteral("assetsStartingRowsProvider"));
const Provider<std::shared_ptr<EntityRepository<FixedAsset>>> assetsRepositoryProvider = entityRepositoryProvider<FixedAsset>(
    QStringLiteral("assetsRepositoryProvider"), [](Ref&) { return std::make_shared<FixedAssetCodec>(); },
    [](Ref& ref) { return ref.read(assetsStartingRowsProvider); });

// Without keepAlive the provider would be disposed once nothing watches it, and the next watcher
// would have to wait for the list to load again.
const StreamProvider<QList<FixedAsset>> assetsStreamProvider =
    StreamProvider<QList<FixedAsset>>("assetsStreamProvider", [](Ref& ref) {
        return selectedCompanyRows(ref, assetsRepositoryProvider);
    }).keepAlive();

} // namespace merivane
