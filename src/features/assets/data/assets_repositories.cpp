#include "features/assets/data/assets_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "features/assets/data/fixed_asset_codec.h"
#include "features/companies/data/selected_company_rows.h"
#include "features/demo/domain/demo_seed.h"
#include "core/config/clock.h"

namespace merivane {

const Provider<std::shared_ptr<EntityRepository<FixedAsset>>> assetsRepositoryProvider = entityRepositoryProvider<FixedAsset>(
    QStringLiteral("assetsRepositoryProvider"), [](Ref&) { return std::make_shared<FixedAssetCodec>(); },
    [](Ref& ref) { return DemoSeed::assets(ref.read(clockProvider)->today()); });

const StreamProvider<QList<FixedAsset>> assetsStreamProvider =
    StreamProvider<QList<FixedAsset>>("assetsStreamProvider", [](Ref& ref) {
        return selectedCompanyRows(ref, assetsRepositoryProvider);
    }).keepAlive();

} // namespace merivane
