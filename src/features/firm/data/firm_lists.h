#pragma once
// The office's view over all its client companies at once: the repositories of the office's own
// records (month-end closings, declarations, tax books), the client companies and their ids, one
// live list per kind of row over every client, and each client's profile.
//
// Every provider here lives for the whole run: switching between office screens never fetches
// again. The lists follow the ids of firmCompanyIdsProvider and restart only when those really
// change; a failed fetch turns a list into an error that still holds its last rows. Screens read
// the current value and treat a list still loading or failed as empty.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/agreements/domain/tax_agreement.h"
#include "features/books/domain/atk_book.h"
#include "features/companies/data/companies_repository.h" // firmCompaniesProvider
#include "features/companies/domain/client_profile.h"
#include "features/declarations/domain/declaration.h"
#include "features/firm/domain/period_closing.h"
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/payroll/domain/employee.h"
#include "features/payroll/domain/payslip.h"
#include "features/rent/domain/rent_contract.h"

#include <memory>

namespace merivane {

// The office's own records; the demo backend starts them empty.
extern const Provider<std::shared_ptr<EntityRepository<PeriodClosing>>> closingsRepositoryProvider;
extern const Provider<std::shared_ptr<EntityRepository<Declaration>>> declarationsRepositoryProvider;
extern const Provider<std::shared_ptr<EntityRepository<AtkBook>>> booksRepositoryProvider;

// The ids of firmCompaniesProvider, in its order.
extern const Provider<QList<QString>> firmCompanyIdsProvider;

// Every client's rows of one kind, in the order the backend returns them.
extern const StreamProvider<QList<PeriodClosing>> firmClosingsProvider;
extern const StreamProvider<QList<Declaration>> firmDeclarationsProvider;
extern const StreamProvider<QList<AtkBook>> firmBooksProvider;
extern const StreamProvider<QList<Invoice>> firmInvoicesProvider;
extern const StreamProvider<QList<Employee>> firmEmployeesProvider;
extern const StreamProvider<QList<Payslip>> firmPayslipsProvider;
extern const StreamProvider<QList<TaxAgreement>> firmTaxAgreementsProvider;
extern const StreamProvider<QList<RentContract>> firmRentsProvider;
extern const StreamProvider<QList<JournalEntry>> firmJournalProvider;
extern const StreamProvider<QList<FiscalDevice>> firmDevicesProvider;

// The profile of one office client by its id: the empty profile (no traits at all) for an id that
// is not a current, non-archived client; otherwise computed from the office-wide invoices,
// employees, leases and devices, each empty until it arrives.
extern const Family<Provider<ClientProfile>, QString> clientProfileProvider;

} // namespace merivane
