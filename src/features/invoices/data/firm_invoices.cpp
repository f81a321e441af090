/*
 * Builds its stream by handing firmRows the address of the invoices repository provider.
 */
#include "features/invoices/data/firm_invoices.h"

#include "features/companies/data/firm_rows.h"
#include "features/invoices/data/invoice_repositories.h"

namespace merivane {

const StreamProvider<QList<Invoice>> firmInvoicesProvider = firmRows("firmInvoicesProvider", &invoicesRepositoryProvider);

} // namespace merivane
