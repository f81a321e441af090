#pragma once
// ComplianceChecks: the fixed rules of Kosovo's tax, labour and trade regulations run over one
// company's books, each broken rule a ComplianceIssue. Pure: the same rows and moment give the same
// findings, and nothing is kept between runs.
#include "features/agreements/domain/tax_agreement.h"
#include "features/assets/domain/fixed_asset.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/partners/domain/partner.h"
#include "features/payroll/domain/employee.h"
#include "features/payroll/domain/payslip.h"
#include "features/rent/domain/rent_contract.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// Declaration order is the order of the findings.
enum class IssueSeverity { error, warning, info };

// Declaration order is the order of the texts, references and fix pages of each kind.
enum class IssueKind {
    vatOnUnregistered,
    vatThreshold,
    invoiceMissingBuyerId,
    companyMissingIds,
    inputVatNoVatNumber,
    reverseChargeMissing,
    belowMinimumWage,
    payrollNotPosted,
    rentWithholdingMissing,
    depreciationPending,
    duplicateSupplierInvoice,
    invoiceNumberGap,
    unbalancedEntry,
    invoiceInFuture,
    cashOver500, // the limit is 300.00 €; the name is kept as the rule is known by it
    representationOverCap,
    weaponSaleReport,
    expiredBatch,
    presumptiveOverThreshold,
    nonResidentWithholding,
    rentalOverdue,
    vehicleMileage,
    taxInstalmentOverdue,
    presumptiveCorporation,
};

// Every kind, in declaration order.
const QList<IssueKind>& allIssueKinds();

struct ComplianceIssue {
    IssueKind kind = IssueKind::companyMissingIds;
    IssueSeverity severity = IssueSeverity::warning;
    QString ref;                  // what the finding is about; "" when the rule names nothing
    std::optional<double> amount; // euros
    qint64 count = 0;             // assets, lines, missing numbers or kilometres; 0 when none
    bool operator==(const ComplianceIssue&) const = default;
};

class ComplianceChecks {
public:
    // The findings of every rule over the company's own rows (nothing is filtered by company),
    // errors first, then warnings, then notes, each severity in the order the rules produced them.
    // `now` is the moment the rules measure ages and deadlines from.
    static QList<ComplianceIssue> run(const QList<FixedAsset>& assets, const Company& company,
                                      const QList<Employee>& employees, const QList<Invoice>& invoices,
                                      const QList<JournalEntry>& journal, const QList<Partner>& partners,
                                      const QList<Payslip>& payslips, const QList<VehicleRental>& rentals,
                                      const QList<RentContract>& rents, const QDateTime& now,
                                      const QList<TaxAgreement>& agreements = {});
};

// Whether a partner's country is outside Kosovo: anything but "", "kosovë", "kosova", "kosovo",
// "xk" or "rks", trimmed and in any case.
bool isForeignCountry(const QString& country);

} // namespace merivane
