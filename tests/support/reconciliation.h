#pragma once
// The reconciliation check: every figure the program shows in two places is the same figure. It runs
// over one company's books as they stand (read from any backend, or the demo's) on a chosen day and
// names the two figures of every pair that differ.
//
//   const Books books = demoBooks(DemoSeed::tradingCompanyId(), today);
//   EXPECT_TRUE(checkReconciliation(books, today));
#include "features/bank/domain/bank_records.h"
#include "features/bank_accounts/domain/bank_account.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/payroll/domain/employee.h"
#include "features/payroll/domain/payslip.h"
#include "features/rent/domain/rent_contract.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QList>
#include <QString>

namespace merivane::testing {

// One company's records; other companies' rows in the lists are left out by the check.
struct Books {
    Company company;
    QList<JournalEntry> journal;
    QList<Invoice> invoices;
    QList<BankAccount> bankAccounts; // the till among them
    QList<BankTransaction> bankLines;
    QList<CashMovement> cashMovements;
    QList<Employee> employees;
    QList<Payslip> payslips;
    QList<RentContract> rents;
};

// Two figures that should be one.
struct Disagreement {
    QString check;  // what was compared, e.g. "balance sheet: assets against equity and liabilities"
    QString first;  // where the first figure is shown
    double firstAmount = 0;
    QString second;
    double secondAmount = 0;
};

// Every pair that differs by a cent or more on `day` (all records up to that day, the statements over
// the year to that day and the month and quarter before it):
// - the trial balance's two totals;
// - the balance sheet's assets against its equity and liabilities, its equity against the closing
//   figure of the statement of changes in equity and the opening figure against the equity of the
//   day before, its result against the income statement's;
// - the cash flow's closing cash against cash and bank in the ledger, and its opening cash plus its
//   net change against its closing cash;
// - the cash book's balance against the till's ledger account;
// - each partner's card against the partner's balance on receivables and payables in the ledger;
// - the sales and purchase books against the VAT return of the month before;
// - the wage and rent withholding returns of the month before against the ledger accounts they declare.
QList<Disagreement> disagreementsOf(const Books& books, QDate day);

// Passes when nothing disagrees; else fails naming both figures of each disagreement.
::testing::AssertionResult checkReconciliation(const Books& books, QDate day);

// The demo's books of one company as the demo is opened on `today`.
Books demoBooks(const QString& companyId, QDate today);

} // namespace merivane::testing
