#pragma once
// The statement lines the in-memory repository starts with (the accounts are in
// features/bank_accounts): none unless the container is handed some (the demo backend's start-up
// hands it the demo content). Read once, when the repository is built.
#include "core/state/providers.h"
#include "features/bank/domain/bank_records.h"

namespace merivane {

extern const Provider<QList<BankTransaction>> bankTransactionsStartingRowsProvider;

} // namespace merivane
