#pragma once
// The repository of the companies' bank accounts and tills, and the selected company's, live.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/bank_accounts/domain/bank_account.h"

namespace merivane {

// The accounts the in-memory repository starts with: none unless the container is handed some (the
// demo backend's start-up hands it the demo content). Read once, when the repository is built.
extern const Provider<QList<BankAccount>> bankAccountsStartingRowsProvider;
extern const Provider<std::shared_ptr<EntityRepository<BankAccount>>> bankAccountsRepositoryProvider;

// The selected company's accounts, live; one empty list while no company is selected.
extern const StreamProvider<QList<BankAccount>> bankAccountsStreamProvider;

} // namespace merivane
