#pragma once
// The repositories of statement lines and till movements (those of the bank accounts are the
// company's), the live lists of the selected company, and the invoices a statement line can be
// matched to.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/bank/domain/bank_records.h"
#include "features/bank_accounts/data/bank_accounts_repository.h"
#include "features/invoices/domain/invoice.h"

namespace merivane {

extern const Provider<std::shared_ptr<EntityRepository<BankTransaction>>> bankTransactionsRepositoryProvider;
extern const Provider<std::shared_ptr<EntityRepository<CashMovement>>> cashMovementsRepositoryProvider;

// The selected company's rows, live; one empty list while no company is selected.
extern const StreamProvider<QList<BankTransaction>> bankTransactionsStreamProvider;
extern const StreamProvider<QList<CashMovement>> cashMovementsStreamProvider;

// The selected company's open invoices with money outstanding, in the invoices stream's order;
// empty until that stream has a value.
extern const Provider<QList<Invoice>> openInvoicesProvider;

} // namespace merivane
