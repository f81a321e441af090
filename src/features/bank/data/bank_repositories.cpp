/*
 * Provides the stores of statement lines and till movements, and the lists derived from them. Each
 * repository is set up with the codec for its records, and the stream providers pass on the rows
 * of the selected company. Open invoices are filtered from the invoices stream.
 */
#include "features/bank/data/bank_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "core/data/starting_rows.h"
#include "features/bank/domain/bank_codecs.h"
#include "features/bank/data/bank_starting_rows.h"
#include "features/companies/data/selected_company_rows.h"
#include "features/invoices/data/invoice_repositories.h"

namespace merivane {

const Provider<QList<BankTransaction>> bankTransactionsStartingRowsProvider =
    startingRowsProvider<BankTransaction>(QStringLiteral("bankTransactionsStartingRowsProvider"));
// The starting rows are read, not watched, so a later change to them does not rebuild the
// repository.
const Provider<std::shared_ptr<EntityRepository<BankTransaction>>> bankTransactionsRepositoryProvider =
    entityRepositoryProvider<BankTransaction>(
        QStringLiteral("bankTransactionsRepositoryProvider"), [](Ref&) { return std::make_shared<BankTransactionCodec>(); },
        [](Ref& ref) { return ref.read(bankTransactionsStartingRowsProvider); });

// The demo till starts without movements.
const Provider<std::shared_ptr<EntityRepository<CashMovement>>> cashMovementsRepositoryProvider =
    entityRepositoryProvider<CashMovement>(QStringLiteral("cashMovementsRepositoryProvider"),
                                           [](Ref&) { return std::make_shared<CashMovementCodec>(); });

const StreamProvider<QList<BankTransaction>> bankTransactionsStreamProvider =
    selectedCompanyRowsProvider("bankTransactionsStreamProvider", bankTransactionsRepositoryProvider);
const StreamProvider<QList<CashMovement>> cashMovementsStreamProvider =
    selectedCompanyRowsProvider("cashMovementsStreamProvider", cashMovementsRepositoryProvider);

// Worked out again whenever the invoices stream changes. While the stream has no value yet, the
// result is an empty list, which looks the same as having no open invoices.
const Provider<QList<Invoice>> openInvoicesProvider("openInvoicesProvider", [](Ref& ref) {
    QList<Invoice> open;
    const QList<Invoice> invoices = ref.watch(invoicesStreamProvider).valueOr({});
    // Amounts are floating point, so a settled invoice may keep a tiny remainder: 0.004 counts as
    // paid, 0.01 is still open.
    for (const Invoice& invoice : invoices)
        if (isOpen(invoice.status) && invoice.outstanding() > 0.005)
            open.append(invoice);
    return open;
});

} // namespace merivane
