#pragma once
// Every office client's leases at once, for the office's screens and the lists that read across
// clients (see features/companies/data/firm_rows.h).
#include "core/state/providers.h"
#include "features/rent/domain/rent_contract.h"

namespace merivane {

extern const StreamProvider<QList<RentContract>> firmRentsProvider;

} // namespace merivane
