#include "features/partners/data/partner_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "features/companies/data/selected_company_rows.h"
#include "features/partners/data/partner_codec.h"
#include "features/demo/domain/demo_seed.h"

namespace merivane {

const Provider<std::shared_ptr<EntityRepository<Partner>>> partnersRepositoryProvider =
    entityRepositoryProvider<Partner>(
        QStringLiteral("partnersRepositoryProvider"), [](Ref&) { return std::make_shared<PartnerCodec>(); },
        [](Ref&) { return DemoSeed::partners(); });

const StreamProvider<QList<Partner>> partnersStreamProvider =
    StreamProvider<QList<Partner>>("partnersStreamProvider", [](Ref& ref) {
        return selectedCompanyRows(ref, partnersRepositoryProvider);
    }).keepAlive();

} // namespace merivane
