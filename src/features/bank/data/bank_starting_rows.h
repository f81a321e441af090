#pragma once
// The bank accounts and statement lines the in-memory repositories start with: none unless the
// container is handed some (the demo backend's start-up hands them the demo content). Read once,
// when each repository is built.
#include "core/state/providers.h"
#include "features/bank/domain/bank_records.h"

namespace merivane {

extern const Provider<QList<BankAccount>> bankAccountsStartingRowsProvider;
extern const Provider<QList<BankTransaction>> bankTransactionsStartingRowsProvider;

} // namespace merivane
