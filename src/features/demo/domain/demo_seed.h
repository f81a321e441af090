#pragma once
// DemoSeed: the starting content of the in-memory demo backend: an office ("user-demo") with a
// trading company and a consulting and rent-a-car company, their partners, items, invoices, bank,
// payroll, leases, agreements, assets, fleet, rentals, fiscal till and the journal derived from
// them. Lists that hold dates are built from `today` so that the demo always shows recent months.
#include "features/agreements/domain/tax_agreement.h"
#include "features/assets/domain/fixed_asset.h"
#include "features/bank/domain/bank_records.h"
#include "features/companies/domain/company.h"
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/partners/domain/partner.h"
#include "features/payroll/domain/leave_request.h"
#include "features/payroll/domain/payslip.h"
#include "features/rent/domain/rent_contract.h"
#include "features/rentacar/domain/vehicle_rental.h"
#include "features/items/domain/item.h"

namespace merivane {

class DemoSeed {
public:
    static QString firmId() { return QStringLiteral("user-demo"); }
    static QString tradingCompanyId() { return QStringLiteral("co-selvara"); }
    static QString consultingCompanyId() { return QStringLiteral("co-ornelis"); }

    static QList<Company> companies(QDate today);
    static QList<BankAccount> bankAccounts();
    static QList<BankTransaction> bankTransactions(QDate today);
    static QList<Partner> partners();
    // The café items and the goods and services, then the starter menu.
    static QList<Item> items();
    static QList<Item> tillGoods() { return {}; }
    static QList<Invoice> invoices(QDate today);
    static QList<Employee> employees();
    // The two months before the current one, computed and posted.
    static QList<Payslip> payslips(QDate today);
    static QList<LeaveRequest> leaves(const QDateTime& now);
    // The fleet first, then the other assets.
    static QList<FixedAsset> assets(QDate today);
    static QList<FixedAsset> fleet(QDate today);
    static QList<VehicleRental> rentals(QDate today);
    // The id of the till sale a closed rental was settled with.
    static QString rentalSaleId(const QString& rentalId) { return QStringLiteral("pos-") + rentalId; }
    static QList<RentContract> rents(QDate today);
    static QList<TaxAgreement> taxAgreements(QDate today);
    static QList<FiscalDevice> fiscalDevices();
    static QList<FiscalCoupon> fiscalCoupons(QDate today);
    // The entries of the invoices, their payments, the payroll months, the opening balances of the
    // bank accounts and every month of depreciation the assets have accumulated, sorted by date and
    // numbered 1, 2, 3 ... within each company.
    static QList<JournalEntry> journal(QDate today);
};

} // namespace merivane
