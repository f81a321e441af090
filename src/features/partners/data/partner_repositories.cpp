#include "features/partners/data/partner_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "features/companies/data/companies_repository.h"
#include "features/partners/data/partner_codec.h"
#include "features/demo/domain/demo_seed.h"

namespace merivane {

const Provider<std::shared_ptr<EntityRepository<Partner>>> partnersRepositoryProvider =
    entityRepositoryProvider<Partner>(
        QStringLiteral("partnersRepositoryProvider"), [](Ref&) { return std::make_shared<PartnerCodec>(); },
        [](Ref&) { return DemoSeed::partners(); });

const StreamProvider<QList<Partner>> partnersStreamProvider =
    StreamProvider<QList<Partner>>("partnersStreamProvider", [](Ref& ref) {
        const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
        if (!companyId)
            return Stream<QList<Partner>>::value({});
        return ref.watch(partnersRepositoryProvider)->watch(*companyId);
    }).keepAlive();

} // namespace merivane
