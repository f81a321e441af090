/*
 * Wires leases into the app's providers: the repository is made from a codec and the starting
 * rows, both obtained through callbacks given a Ref, and the stream hands that repository's
 * provider to selectedCompanyRows.
 */
#include "features/rent/data/rent_repositories.h"

#include "core/config/clock.h"
#include "core/data/entity_repository_provider.h"
#include "core/data/starting_rows.h"
#include "features/companies/data/selected_company_rows.h"
#include "features/rent/domain/rent_contract_codec.h"
#include "features/rent/data/rent_starting_rows.h"

namespace merivane {

const Provider<QList<RentContract>> rentStartingRowsProvider =
    startingRowsProvider<RentContract>(QStringLiteral("rentStartingRowsProvider"));
const Provider<std::shared_ptr<EntityRepository<RentContract>>> rentRepositoryProvider =
    entityRepositoryProvider<RentContract>(QStringLiteral("rentRepositoryProvider"), [](Ref& ref) {
        // The codec needs the clock to fill in a missing start date when it reads a row.
        return std::make_shared<RentContractCodec>(ref.read(clockProvider));
    }, [](Ref& ref) { return ref.read(rentStartingRowsProvider); });

const StreamProvider<QList<RentContract>> rentsStreamProvider("rentsStreamProvider", [](Ref& ref) {
    return selectedCompanyRows(ref, rentRepositoryProvider);
});

} // namespace merivane
