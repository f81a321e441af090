#pragma once
// FinancialStatements: the four built-in statements (income statement, balance sheet, cash flow,
// changes in equity) and the corporate-tax summary, computed from a company's ledger balances for a
// period beside its comparison period. Every amount is a signed sum of account balances over
// account-code prefixes, rounded to cents; totals are sums of lines, rounded again. The four are one
// set: the profit tax is the notional 10 % accrued by a day (each calendar year's profit taxed on its
// own), the balance sheet carries the period's result after it and the tax still payable, the
// statement of changes in equity runs from the balance sheet's equity at the day before the period to
// its equity at the period's end, and the cash flow's net change is the closing cash less the
// opening. Opening entries are the position at the end of the day before their date.
#include "features/ledger/domain/balances.h"
#include "features/ledger/domain/period.h"

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

namespace merivane {

// One line of a statement. The key is unique across the four statements and names the caption.
struct StatementLine {
    QString key;
    double current = 0;
    double previous = 0;
    int level = 2; // 0 grand total, 1 subtotal or heading, 2 ordinary line

    bool operator==(const StatementLine&) const = default;
};

// A year's corporate income tax at 10 % of the taxable profit, and what was paid ahead.
struct CorporateTaxSummary {
    int year = 0;
    double grossIncome = 0;        // class 7, credit-normal
    double deductibleExpenses = 0; // 50 to 58 and 590 to 598, debit-normal
    double taxableProfit = 0;      // may be negative
    double tax = 0;                // 0 unless the taxable profit is above 0
    double advancesPaid = 0;       // debits on account 2300 booked in the year
    double quarterlyAdvance = 0;   // tax / 4

    // What remains to pay; negative when the advances exceed the tax.
    double balanceDue() const;

    bool operator==(const CorporateTaxSummary&) const = default;
};

class FinancialStatements {
public:
    // 19 lines; movements over the period and over its previous period.
    static QList<StatementLine> incomeStatement(const Balances& balances, const Period& period);
    // 30 lines; balances at the period's last day and, as the balance sheet of the previous period,
    // at the day before it.
    static QList<StatementLine> balanceSheet(const Balances& balances, const Period& period);
    // 16 lines by the indirect method, for the period and its previous period.
    static QList<StatementLine> cashFlow(const Balances& balances, const Period& period);
    // 5 lines, for the period and its previous period.
    static QList<StatementLine> equityStatement(const Balances& balances, const Period& period);
    // Revenue minus the deductible expenses of the period (no tax), opening entries left out.
    static double profitBeforeTax(const Balances& balances, const Period& period);
    // The summary for 1 January to 31 December of the year.
    static CorporateTaxSummary corporateTax(const Balances& balances, int year);
};

// The amounts (current, previous) of all 70 line keys of the four statements for one period: what
// the reports screen shows and what statement forms draw their rows from. Each date window's
// account nets are computed once for the whole map.
QHash<QString, std::pair<double, double>> statementAmounts(const Balances& balances, const Period& period);

} // namespace merivane
