/*
 * Builds the lease stream by passing the repository provider's address, which is valid even before
 * that global is constructed.
 */
#include "features/rent/data/firm_rents.h"

#include "features/companies/data/firm_rows.h"
#include "features/rent/data/rent_repositories.h"

namespace merivane {

const StreamProvider<QList<RentContract>> firmRentsProvider = firmRows("firmRentsProvider", &rentRepositoryProvider);

} // namespace merivane
