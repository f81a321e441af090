#pragma once
// The office's view over all its client companies at once: the repository of the office's own
// month-end closings, one live list per kind of row over every client, and each client's profile.
// The lists of the kinds that lower features read live beside their repositories and are included
// here, so an office screen finds every list through this header.
//
// Every provider here lives for the whole run: switching between office screens never fetches
// again. The lists follow the ids of firmCompanyIdsProvider and restart only when those really
// change; a failed fetch turns a list into an error that still holds its last rows. Screens read
// the current value and treat a list still loading or failed as empty.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/agreements/domain/tax_agreement.h"
#include "features/books/data/book_repositories.h"
#include "features/companies/data/companies_repository.h" // firmCompaniesProvider
#include "features/companies/data/firm_rows.h"
#include "features/declarations/data/declaration_repositories.h"
#include "features/firm/domain/client_profile.h"
#include "features/firm/domain/period_closing.h"
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/data/firm_invoices.h"
#include "features/ledger/data/firm_journal.h"
#include "features/payroll/data/firm_payroll.h"
#include "features/rent/data/firm_rents.h"

#include <QHash>

#include <memory>

namespace merivane {

// The office's own month-end closings; the demo backend starts them empty.
extern const Provider<std::shared_ptr<EntityRepository<PeriodClosing>>> closingsRepositoryProvider;

// Every client's rows of one kind, in the order the backend returns them.
extern const StreamProvider<QList<PeriodClosing>> firmClosingsProvider;
extern const StreamProvider<QList<TaxAgreement>> firmTaxAgreementsProvider;
extern const StreamProvider<QList<FiscalDevice>> firmDevicesProvider;

// Per client, the counts its profile and the directory read of the office-wide rows, gathered in
// one pass over them per change of any of them.
extern const Provider<std::shared_ptr<const QHash<QString, ClientActivity>>> clientActivityProvider;

// The profile of one office client by its id: the empty profile (no traits at all) for an id that
// is not a current, non-archived client; otherwise computed from the office-wide invoices,
// employees, leases and devices, each empty until it arrives.
extern const Family<Provider<ClientProfile>, QString> clientProfileProvider;
// The profiles of every current client by id (as clientProfileProvider gives them one at a time),
// for the lists that show all clients at once.
extern const Provider<std::shared_ptr<const QHash<QString, ClientProfile>>> clientProfilesProvider;

} // namespace merivane
