#include "features/rent/data/rent_repositories.h"

#include "core/config/clock.h"
#include "core/data/entity_repository_provider.h"
#include "features/companies/data/selected_company_rows.h"
#include "features/rent/data/rent_contract_codec.h"
#include "features/demo/domain/demo_seed.h"

namespace merivane {

const Provider<std::shared_ptr<EntityRepository<RentContract>>> rentRepositoryProvider =
    entityRepositoryProvider<RentContract>(QStringLiteral("rentRepositoryProvider"), [](Ref& ref) {
        return std::make_shared<RentContractCodec>(ref.read(clockProvider));
    }, [](Ref& ref) { return DemoSeed::rents(ref.read(clockProvider)->today()); });

const StreamProvider<QList<RentContract>> rentsStreamProvider("rentsStreamProvider", [](Ref& ref) {
    return selectedCompanyRows(ref, rentRepositoryProvider);
});

} // namespace merivane
