#pragma once
// The companies and their bank accounts the in-memory repositories start with: none unless the container is handed some (the
// demo backend's start-up hands it the demo content). Read once, when the repository is built.
#include "core/state/providers.h"
#include "features/companies/domain/bank_account.h"
#include "features/companies/domain/company.h"

namespace merivane {

extern const Provider<QList<Company>> companiesStartingRowsProvider;
extern const Provider<QList<BankAccount>> bankAccountsStartingRowsProvider;

} // namespace merivane
