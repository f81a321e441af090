#pragma once
// The figures of the reports screen that are not statements themselves: the period's labels, the
// balance check, whether a statement is complete, the trial balance, the open items and the
// statements workbook. Pure functions of the balances, the invoices and the period.
#include "core/l10n/app_l10n.h"
#include "core/utils/xlsx_writer.h"
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/balances.h"
#include "features/ledger/domain/financial_statements.h"
#include "features/ledger/domain/period.h"
#include "features/reports/domain/statement_form.h"

#include <QList>
#include <QString>

namespace merivane {

// "dd.MM.yyyy – dd.MM.yyyy".
QString rangeText(const Period& period);

// The five lines of the balance sheet that head its sections (no amounts of their own).
bool isBalanceSheetHeading(const QString& key);
// The row kind of a built-in line in printed rows and form copies: 3 for a balance-sheet heading,
// else the line's level.
int rowKindOf(const QString& base, const StatementLine& line);

// The base code of a statement tab (0 "is", 1 "bs", 2 "cf", 3 "eq").
QString statementBaseOf(int index);
// The lines of the built-in statement of a base over the period beside its previous period.
QList<StatementLine> statementLinesOf(const QString& base, const Balances& balances, const Period& period);
// The printed row kind of a form row: section 3, line 2, subtotal 1, space 4.
int rowKindOf(FormRowType type);
// An ordinary line that is zero in both columns: left out on screen, in the workbook and the PDF.
bool isEmptyLine(const StatementLine& line);

// More than half of the ordinary lines are zero in both columns: the statement lacks data.
bool isNotComplete(const QList<StatementLine>& lines);

struct BalanceCheck {
    QString message;
    bool ok = true;
};
// Total assets against total equity and liabilities, current column only.
BalanceCheck balanceCheckOf(const QList<StatementLine>& balanceSheet, const AppL10n& l10n);

// The journal holds statement data or an opening entry.
bool hasOpeningData(const Balances& balances);

struct TrialBalanceRow {
    QString code;
    QString name; // empty for a code outside the chart
    double debit = 0;  // the balance when positive
    double credit = 0; // minus the balance when negative
    bool operator==(const TrialBalanceRow&) const = default;
};
struct TrialBalance {
    QList<TrialBalanceRow> rows;
    double totalDebit = 0;
    double totalCredit = 0;
};
// Every account with a balance at the end of `end` (all entries up to that day): the chart's
// accounts in chart order, then codes the chart does not hold in code order, so the two totals
// agree whenever the journal balances.
TrialBalance trialBalanceOf(const Balances& balances, QDate end);

struct OpenItems {
    QList<Invoice> rows; // issued or partly paid with something outstanding
    double total = 0;    // outstanding of every open document, overpaid ones included
};
// The open documents of one kind. Only document types that post count: a delivery note and the
// invoice made from it, or a summary invoice and the till sales it gathers, are one sale.
OpenItems openItemsOf(const QList<Invoice>& invoices, InvoiceKind kind);

// The preparation note under every statement.
QString preparationNote(const AppL10n& l10n);
// The titles of the four statements (0 income, 1 financial position, 2 cash flow, 3 equity); the
// screen's own title for any other index.
QString statementTitle(const AppL10n& l10n, int index);

// The workbook "Pasqyrat-<start>-<end>": four statement sheets, the trial balance and the
// corporate-tax summary of the year in which the period ends.
QList<XlsxSheet> statementsWorkbook(const AppL10n& l10n, const QString& companyName, const Balances& balances,
                                    const Period& period);
QString workbookBaseName(const Period& period);

// The file name of a shared statement PDF: title + "-" + company + ".pdf", every run of other
// characters than ASCII letters, digits and "_" in either as one "_".
QString statementPdfFileName(const QString& title, const QString& companyName);

} // namespace merivane
