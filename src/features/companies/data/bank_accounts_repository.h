#pragma once
// The repository of the companies' bank accounts and tills, and the selected company's, live.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/companies/domain/bank_account.h"

namespace merivane {

extern const Provider<std::shared_ptr<EntityRepository<BankAccount>>> bankAccountsRepositoryProvider;

// The selected company's accounts, live; one empty list while no company is selected.
extern const StreamProvider<QList<BankAccount>> bankAccountsStreamProvider;

} // namespace merivane
