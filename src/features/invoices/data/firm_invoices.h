#pragma once
// Every office client's invoices at once, for the office's screens and the lists that read across
// clients (see features/companies/data/firm_rows.h).
#include "core/state/providers.h"
#include "features/invoices/domain/invoice.h"

namespace merivane {

extern const StreamProvider<QList<Invoice>> firmInvoicesProvider;

} // namespace merivane
