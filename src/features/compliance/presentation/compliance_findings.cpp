#include "features/compliance/presentation/compliance_findings.h"

#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/assets/data/assets_repositories.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/rent/data/rent_repositories.h"
#include "features/rentacar/data/rental_repositories.h"

namespace merivane {

namespace {

// A list still loading or failed counts as empty: the checks run on what has arrived.
template <class T>
QList<T> listOf(const AsyncValue<QList<T>>& value)
{
    return value.hasError() ? QList<T>() : value.valueOr({});
}

} // namespace

QList<ComplianceIssue> watchComplianceFindings(WidgetRef& ref, const std::optional<Company>& company, const QDateTime& now)
{
    const QList<FixedAsset> assets = listOf(ref.watch(assetsStreamProvider));
    const QList<Employee> employees = listOf(ref.watch(employeesStreamProvider));
    const QList<Invoice> invoices = listOf(ref.watch(invoicesStreamProvider));
    const QList<JournalEntry> journal = listOf(ref.watch(journalStreamProvider));
    const QList<Partner> partners = listOf(ref.watch(partnersStreamProvider));
    const QList<Payslip> payslips = listOf(ref.watch(payslipsStreamProvider));
    const QList<VehicleRental> rentals = listOf(ref.watch(rentalsStreamProvider));
    const QList<RentContract> rents = listOf(ref.watch(rentsStreamProvider));
    const QList<TaxAgreement> agreements = listOf(ref.watch(taxAgreementsStreamProvider));
    if (!company)
        return {};
    return ComplianceChecks::run(assets, *company, employees, invoices, journal, partners, payslips, rentals, rents, now, agreements);
}

} // namespace merivane
