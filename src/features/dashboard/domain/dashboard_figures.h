#pragma once
// DashboardFigures: everything the company dashboard shows, derived from the company's lists at
// one moment: the checks' counts, today's fiscal receipts, six months of revenue and expenses from
// the books, open documents, last month's VAT return, the next deadlines and the stock.
#include "features/companies/domain/company.h"
#include "features/compliance/domain/compliance_checks.h"
#include "features/declarations/domain/declaration.h"
#include "features/invoices/domain/vat_return.h"
#include "features/deadlines/domain/deadline.h"
#include "features/fiscal/domain/fiscal_records.h"
#include "features/ledger/domain/balances.h"
#include "features/items/domain/item.h"

#include <QDateTime>
#include <QList>
#include <QTime>

#include <optional>

namespace merivane {

// A month's value against the month before.
struct Comparison {
    std::optional<qint64> percent; // (a − b) / |b| × 100 rounded; none when b is 0
    bool isGood = false;           // rising, or falling for a value where lower is better
    bool operator==(const Comparison&) const = default;
};
Comparison compare(double value, double lastValue, bool lowerIsBetter = false);

struct DashboardInputs {
    Company company;
    QDateTime now;
    QList<ComplianceIssue> issues;
    QList<FiscalCoupon> coupons;
    Balances balances;
    QList<Invoice> invoices;
    QList<Item> items;
    QList<Declaration> declarations; // of every client of the office
    QList<Employee> employees;
    QList<RentContract> rents;
    QList<TaxAgreement> agreements;
};

struct DashboardFigures {
    qsizetype errors = 0;
    qsizetype warnings = 0;
    qsizetype couponsToday = 0;
    std::optional<QTime> lastCouponAt;
    QList<QDate> months; // the first days of the current month and the five before, oldest first
    QList<double> revenueByMonth;
    QList<double> expensesByMonth;
    double revenue = 0, expenses = 0, lastRevenue = 0, lastExpenses = 0;
    double openReceivables = 0, openPayables = 0;
    qsizetype openSales = 0, openPurchases = 0, overdueSales = 0;
    QDate previousMonth;
    VatReturn vatReturn;
    bool vatSubmitted = false;
    QList<Deadline> deadlines;     // at most 4, soonest first
    QList<Invoice> recentInvoices; // newest first, at most 6
    double stockValue = 0;
    qsizetype stockedItems = 0, outOfStock = 0;
    qsizetype invoicesThisMonth = 0;

    double result() const;
    double lastResult() const;
};

DashboardFigures dashboardFiguresOf(const DashboardInputs& inputs);

// Revenue and expenses of each month in one pass over the journal, each equal to
// Balances::classTotal over that month.
void monthlyTotals(const Balances& balances, const QList<QDate>& months, QList<double>& revenue, QList<double>& expenses);

// The next deadlines of the company: this month's and next month's, with its tax agreements', kept
// while due today or later (daysUntilDue), soonest first, at most 4.
QList<Deadline> upcomingDeadlines(const Company& company, const QList<Employee>& employees, const QList<RentContract>& rents,
                                  const QList<TaxAgreement>& agreements, const QDateTime& now);

} // namespace merivane
