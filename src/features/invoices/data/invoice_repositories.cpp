/*
 * Defines the providers behind the stored invoices. The repository is built from the invoice codec
 * and the starting rows, and the stream reads the selected company's rows through that same
 * repository.
 */
#include "features/invoices/data/invoice_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "core/data/starting_rows.h"
#include "features/companies/data/selected_company_rows.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_starting_rows.h"

namespace merivane {

const Provider<QList<Invoice>> invoicesStartingRowsProvider =
    startingRowsProvider<Invoice>(QStringLiteral("invoicesStartingRowsProvider"));
// The starting rows are fetched inside a callback, so they are read when the repository asks for
// them, not when this provider is defined.
const Provider<std::shared_ptr<EntityRepository<Invoice>>> invoicesRepositoryProvider = entityRepositoryProvider<Invoice>(
    QStringLiteral("invoicesRepositoryProvider"), [](Ref&) { return std::make_shared<InvoiceCodec>(); },
    [](Ref& ref) { return ref.read(invoicesStartingRowsProvider); });

const StreamProvider<QList<Invoice>> invoicesStreamProvider("invoicesStreamProvider", [](Ref& ref) {
    return selectedCompanyRows(ref, invoicesRepositoryProvider);
});

} // namespace merivane
