/*
 * Gathers the selected company's records for the book checks: nine lists are taken from their
 * stream providers, each watched through the caller's ref, and handed with the company and the
 * caller's moment to ComplianceChecks::run, whose result is returned unchanged.
 */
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

QList<ComplianceIssue> watchComplianceFindings(WidgetRef& ref, const std::optional<Company>& company, const QDateTime& now)
{
    // A list still loading or failed counts as empty: the checks run on what has arrived.
    const QList<FixedAsset> assets = ref.watch(assetsStreamProvider).valueOrEmpty();
    const QList<Employee> employees = ref.watch(employeesStreamProvider).valueOrEmpty();
    const QList<Invoice> invoices = ref.watch(invoicesStreamProvider).valueOrEmpty();
    const QList<JournalEntry> journal = ref.watch(journalStreamProvider).valueOrEmpty();
    const QList<Partner> partners = ref.watch(partnersStreamProvider).valueOrEmpty();
    const QList<Payslip> payslips = ref.watch(payslipsStreamProvider).valueOrEmpty();
    const QList<VehicleRental> rentals = ref.watch(rentalsStreamProvider).valueOrEmpty();
    const QList<RentContract> rents = ref.watch(rentsStreamProvider).valueOrEmpty();
    const QList<TaxAgreement> agreements = ref.watch(taxAgreementsStreamProvider).valueOrEmpty();
    // This test stays below the watches: placed above them, a build without a company would
    // subscribe to none of the lists.
    if (!company)
        return {};
    // The moment comes from the caller, so the findings share it with whatever else the caller
    // derives.
    return ComplianceChecks::run(assets, *company, employees, invoices, journal, partners, payslips, rentals, rents, now, agreements);
}

} // namespace merivane
