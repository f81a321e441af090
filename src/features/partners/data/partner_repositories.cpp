/*
 * Sets up the partner repository, from a PartnerCodec and the starting rows, and the stream of the
 * selected company's partners that is drawn from it. OperationForm watches that stream for its
 * suggestions.
 */
#include "features/partners/data/partner_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "core/data/starting_rows.h"
#include "features/companies/data/selected_company_rows.h"
#include "features/partners/domain/partner_codec.h"
#include "features/partners/data/partner_starting_rows.h"

namespace merivane {

const Provider<QList<Partner>> partnersStartingRowsProvider =
    startingRowsProvider<Partner>(QStringLiteral("partnersStartingRowsProvider"));
const Provider<std::shared_ptr<EntityRepository<Partner>>> partnersRepositoryProvider =
    entityRepositoryProvider<Partner>(
        QStringLiteral("partnersRepositoryProvider"), [](Ref&) { return std::make_shared<PartnerCodec>(); },
        [](Ref& ref) { return ref.read(partnersStartingRowsProvider); });

// The repository provider itself is handed over, not its value, so selectedCompanyRows() does the
// lookup with this stream's ref.
const StreamProvider<QList<Partner>> partnersStreamProvider =
    StreamProvider<QList<Partner>>("partnersStreamProvider", [](Ref& ref) {
        return selectedCompanyRows(ref, partnersRepositoryProvider);
    }).keepAlive();

} // namespace merivane
