#include "features/bank/data/bank_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "features/bank/data/bank_codecs.h"
#include "features/companies/data/selected_company_rows.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/demo/domain/demo_seed.h"
#include "core/config/clock.h"

namespace merivane {

const Provider<std::shared_ptr<EntityRepository<BankAccount>>> bankAccountsRepositoryProvider =
    entityRepositoryProvider<BankAccount>(
        QStringLiteral("bankAccountsRepositoryProvider"), [](Ref&) { return std::make_shared<BankAccountCodec>(); },
        [](Ref&) { return DemoSeed::bankAccounts(); });

const Provider<std::shared_ptr<EntityRepository<BankTransaction>>> bankTransactionsRepositoryProvider =
    entityRepositoryProvider<BankTransaction>(
        QStringLiteral("bankTransactionsRepositoryProvider"), [](Ref&) { return std::make_shared<BankTransactionCodec>(); },
        [](Ref& ref) { return DemoSeed::bankTransactions(ref.read(clockProvider)->today()); });

// The demo till starts without movements.
const Provider<std::shared_ptr<EntityRepository<CashMovement>>> cashMovementsRepositoryProvider =
    entityRepositoryProvider<CashMovement>(QStringLiteral("cashMovementsRepositoryProvider"),
                                           [](Ref&) { return std::make_shared<CashMovementCodec>(); });

const StreamProvider<QList<BankAccount>> bankAccountsStreamProvider =
    selectedCompanyRowsProvider("bankAccountsStreamProvider", bankAccountsRepositoryProvider);
const StreamProvider<QList<BankTransaction>> bankTransactionsStreamProvider =
    selectedCompanyRowsProvider("bankTransactionsStreamProvider", bankTransactionsRepositoryProvider);
const StreamProvider<QList<CashMovement>> cashMovementsStreamProvider =
    selectedCompanyRowsProvider("cashMovementsStreamProvider", cashMovementsRepositoryProvider);

const Provider<QList<Invoice>> openInvoicesProvider("openInvoicesProvider", [](Ref& ref) {
    QList<Invoice> open;
    for (const Invoice& invoice : ref.watch(invoicesStreamProvider).valueOr({}))
        if (isOpen(invoice.status) && invoice.outstanding() > 0.005)
            open.append(invoice);
    return open;
});

} // namespace merivane
