/*
 * Turns balances, invoices and a period into what the reports screen, its workbook and its PDF
 * names need. A tab index becomes a base code in statementBaseOf, and statementLinesOf turns that
 * code into statement lines, which the empty-line, completeness and balance checks then read. The
 * workbook builder takes its statements straight from FinancialStatements, drops empty lines with
 * the same isEmptyLine test and adds the trial balance and the tax summary. No function here
 * changes shared state, so they can be called in any order.
 */
#include "features/reports/domain/reports_figures.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/doc_type.h"
#include "features/ledger/domain/account.h"
#include "features/reports/domain/statement_captions.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace merivane {

namespace {
// These keys must equal the line keys of the balance sheet; a heading missing from this list would
// get its own level as row kind instead of 3.
const QStringList balanceSheetHeadings {QStringLiteral("bsNonCurrentAssets"), QStringLiteral("bsCurrentAssets"),
                                        QStringLiteral("bsEquity"), QStringLiteral("bsNonCurrentLiabilities"),
                                        QStringLiteral("bsCurrentLiabilities")};

// Gives 0 when no line has the key, so a renamed total would count as zero in the balance check.
double currentOf(const QList<StatementLine>& lines, const char* key)
{
    for (const StatementLine& line : lines)
        if (line.key == QLatin1String(key))
            return line.current;
    return 0;
}

XlsxSheet statementSheet(const AppL10n& l10n, const QString& name, const QString& heading, const QList<StatementLine>& lines,
                         const QString& currentLabel, const QString& previousLabel)
{
    XlsxSheet sheet;
    sheet.name = name;
    sheet.headerRows = 1;
    sheet.colWidths = {{1, 52}, {2, 16}, {3, 16}};
    sheet.rows.append({heading, currentLabel, previousLabel});
    for (const StatementLine& line : lines) {
        // Only level 2 lines can be dropped here, so totals and headings stay in the sheet even
        // when both their columns are zero.
        if (isEmptyLine(line))
            continue;
        const QString caption = statementCaption(l10n, line.key);
        // Level 2 captions are set in by four spaces, which marks them off from the headings and
        // totals. The amounts go in as numbers rather than formatted text.
        sheet.rows.append({line.level == 2 ? QStringLiteral("    ") + caption : caption, line.current, line.previous});
    }
    sheet.rows.append({preparationNote(l10n)});
    return sheet;
}
} // namespace

bool isEmptyLine(const StatementLine& line) { return line.level == 2 && line.current == 0 && line.previous == 0; }

// QStringList::value returns an empty string for an index outside 0 to 3 instead of failing, and
// statementLinesOf answers such a base with no lines.
QString statementBaseOf(int index)
{
    static const QStringList bases {QStringLiteral("is"), QStringLiteral("bs"), QStringLiteral("cf"), QStringLiteral("eq")};
    return bases.value(index);
}

QList<StatementLine> statementLinesOf(const QString& base, const Balances& balances, const Period& period)
{
    if (base == QLatin1String("is"))
        return FinancialStatements::incomeStatement(balances, period);
    if (base == QLatin1String("bs"))
        return FinancialStatements::balanceSheet(balances, period);
    if (base == QLatin1String("cf"))
        return FinancialStatements::cashFlow(balances, period);
    if (base == QLatin1String("eq"))
        return FinancialStatements::equityStatement(balances, period);
    return {};
}

// The switch has no default, so a compiler can warn when a new row type is added and not handled.
// The return after it covers a value outside the enumerators and treats it as an ordinary line.
int rowKindOf(FormRowType type)
{
    switch (type) {
    case FormRowType::section:
        return 3;
    case FormRowType::line:
        return 2;
    case FormRowType::subtotal:
        return 1;
    case FormRowType::space:
        return 4;
    }
    return 2;
}

QString rangeText(const Period& period) { return formatDate(period.from) + QStringLiteral(" – ") + formatDate(period.to); }

bool isBalanceSheetHeading(const QString& key) { return balanceSheetHeadings.contains(key); }

int rowKindOf(const QString& base, const StatementLine& line)
{
    return base == QLatin1String("bs") && isBalanceSheetHeading(line.key) ? 3 : line.level;
}

// The half is a whole-number division: of 19 lines it is 9, so the tenth empty line makes the
// statement incomplete. An empty list compares 0 with 0 and gives false.
bool isNotComplete(const QList<StatementLine>& lines)
{
    const auto empty = std::count_if(lines.begin(), lines.end(), isEmptyLine);
    return empty > lines.size() / 2;
}

// The difference is assets minus equity and liabilities, so a positive amount in the message means
// the assets are larger. It is rounded to cents before the test against half a cent, which keeps
// floating-point remainders of the summed balances from being reported as a difference.
BalanceCheck balanceCheckOf(const QList<StatementLine>& balanceSheet, const AppL10n& l10n)
{
    const double difference = cents(currentOf(balanceSheet, "bsAssetsTotal") - currentOf(balanceSheet, "bsEquityLiabTotal"));
    if (std::abs(difference) < 0.005)
        return {l10n.translate("ReportsFigures", "Assets equal equity and liabilities."),
                true};
    return {l10n.translate("ReportsFigures", "Difference of ") + formatMoney(difference)
                + l10n.translate("ReportsFigures", ": check the journal for unbalanced entries."),
            false};
}

bool hasOpeningData(const Balances& balances)
{
    const QList<JournalEntry>& entries = balances.entries();
    return std::any_of(entries.begin(), entries.end(), [](const JournalEntry& entry) {
        return entry.source == JournalSource::statement || entry.source == JournalSource::opening;
    });
}

TrialBalance trialBalanceOf(const Balances& balances, QDate end)
{
    // No start date is given, so the amounts run from the first entry up to and including the end
    // day.
    const AccountAmounts amounts = balances.net(std::nullopt, end);
    TrialBalance trial;
    // A balance within half a cent of zero gets no row. Otherwise the sign picks the side: 150
    // becomes a debit of 150, and -150 a credit of 150.
    const auto add = [&trial](const QString& code, const QString& name, double balance) {
        if (std::abs(balance) < 0.005)
            return;
        TrialBalanceRow row {code, name, balance > 0 ? balance : 0, balance < 0 ? -balance : 0};
        trial.rows.append(row);
    };
    // Walking the chart instead of the amounts gives chart order. Header accounts are passed over
    // here and picked up below if entries were posted to them.
    for (const Account& account : KosovoChart::accounts())
        if (!account.isHeader && amounts.contains(account.code))
            add(account.code, account.name, amounts.value(account.code));
    // Codes the chart does not hold still carry their part of every entry: without them the totals
    // of a balanced journal would differ.
    QStringList others;
    for (const AccountAmounts::Item& item : amounts) {
        const std::optional<Account> account = KosovoChart::byCode(item.first);
        if (!account || account->isHeader)
            others << item.first;
    }
    // Codes compare as text, not as numbers, so "10000" comes before "200".
    std::sort(others.begin(), others.end());
    for (const QString& code : others)
        add(code, QString(), amounts.value(code));
    double debit = 0;
    double credit = 0;
    for (const TrialBalanceRow& row : trial.rows) {
        debit += row.debit;
        credit += row.credit;
    }
    // Rounding once after the sum keeps small parts from being lost: two rows of 10.004 add up to
    // 20.008 and give 20.01, while rounding each row first would give 20.00.
    trial.totalDebit = cents(debit);
    trial.totalCredit = cents(credit);
    return trial;
}

OpenItems openItemsOf(const QList<Invoice>& invoices, InvoiceKind kind)
{
    OpenItems open;
    double total = 0;
    for (const Invoice& invoice : invoices) {
        if (invoice.kind != kind || !infoOf(invoice.type()).posts)
            continue;
        if (invoice.status != InvoiceStatus::issued && invoice.status != InvoiceStatus::partiallyPaid)
            continue;
        const double outstanding = invoice.outstanding();
        // The total is taken before the test for a positive amount, so an overpaid document lowers
        // it without being listed: 100 and -20 outstanding give one row and a total of 80.
        total += outstanding;
        if (outstanding > 0)
            open.rows.append(invoice);
    }
    open.total = cents(total);
    return open;
}

QString preparationNote(const AppL10n& l10n)
{
    return l10n.translate("ReportsFigures", "Prepared in the layout of the Kosovo accounting standard and IFRS for SMEs, in EUR, from the journal.");
}

QString statementTitle(const AppL10n& l10n, int index)
{
    switch (index) {
    case 0:
        return l10n.translate("ReportsFigures", "Income statement");
    case 1:
        return l10n.translate("ReportsFigures", "Statement of financial position");
    case 2:
        return l10n.translate("ReportsFigures", "Cash flow");
    case 3:
        return l10n.translate("ReportsFigures", "Changes in equity");
    default:
        return l10n.translate("ReportsFigures", "Reports");
    }
}

// The sheets come in a fixed order: the four statements, the trial balance, then the tax summary.
// Sheet names are fixed text and do not follow the chosen language, while titles and captions are
// translated. The balance sheet shows a position on a day, so its columns are headed by the
// period's last day and the day before the period; the other three are headed by date ranges.
QList<XlsxSheet> statementsWorkbook(const AppL10n& l10n, const QString& companyName, const Balances& balances, const Period& period)
{
    const QString current = rangeText(period);
    const QString previous = rangeText(period.previous());
    const QString heading = companyName + QStringLiteral(" · ");
    QList<XlsxSheet> sheets {
        statementSheet(l10n, QStringLiteral("PASH"), heading + statementTitle(l10n, 0), FinancialStatements::incomeStatement(balances, period),
                       current, previous),
        statementSheet(l10n, QStringLiteral("Bilanci"), heading + statementTitle(l10n, 1), FinancialStatements::balanceSheet(balances, period),
                       formatDate(period.to), formatDate(period.dayBefore())),
        statementSheet(l10n, QStringLiteral("Rrjedha e parase"), heading + statementTitle(l10n, 2),
                       FinancialStatements::cashFlow(balances, period), current, previous),
        statementSheet(l10n, QStringLiteral("Ekuiteti"), heading + statementTitle(l10n, 3),
                       FinancialStatements::equityStatement(balances, period), current, previous),
    };

    XlsxSheet trial;
    trial.name = QStringLiteral("Bilanci vertetues");
    trial.headerRows = 2;
    trial.colWidths = {{1, 44}, {2, 16}, {3, 16}};
    trial.rows.append({l10n.translate("ReportsFigures", "Trial balance"), formatDate(period.to), QString()});
    trial.rows.append({l10n.translate("ReportsFigures", "Account"), QStringLiteral("Debi"), QStringLiteral("Kredi")});
    // An account without a name is shown by its code alone. The side that holds no balance gets an
    // empty cell instead of a zero.
    for (const TrialBalanceRow& row : trialBalanceOf(balances, period.to).rows)
        trial.rows.append({row.name.isEmpty() ? row.code : row.code + QLatin1Char(' ') + row.name,
                           row.debit > 0 ? XlsxCell(row.debit) : XlsxCell(), row.credit > 0 ? XlsxCell(row.credit) : XlsxCell()});
    sheets.append(trial);

    // The tax summary covers the year of the period's last day, not the period itself: a period
    // from 1 July 2024 to 30 June 2025 gives the summary for 2025.
    const int year = period.to.year();
    const CorporateTaxSummary tax = FinancialStatements::corporateTax(balances, year);
    XlsxSheet cd;
    cd.name = QStringLiteral("CD");
    cd.headerRows = 1;
    cd.colWidths = {{1, 60}, {2, 16}};
    cd.rows = {
        {l10n.translate("ReportsFigures", "Annual corporate income tax declaration (CD) · ")
             + QString::number(year),
         QString()},
        {l10n.translate("ReportsFigures", "Gross income"), tax.grossIncome},
        {l10n.translate("ReportsFigures", "Deductible expenses"), tax.deductibleExpenses},
        {l10n.translate("ReportsFigures", "Taxable profit (loss)"), tax.taxableProfit},
        {l10n.translate("ReportsFigures", "Tax at 10 %"), tax.tax},
        {l10n.translate("ReportsFigures", "Advances paid during the year (QL)"),
         tax.advancesPaid},
        {l10n.translate("ReportsFigures", "Balance due with the declaration"), tax.balanceDue()},
        {l10n.translate("ReportsFigures", "Quarterly advance for next year (QL, by the 15th after each quarter)"),
         tax.quarterlyAdvance},
    };
    sheets.append(cd);
    return sheets;
}

QString workbookBaseName(const Period& period)
{
    return QStringLiteral("Pasqyrat-") + period.from.toString(Qt::ISODate) + QLatin1Char('-') + period.to.toString(Qt::ISODate);
}

// Hyphens inside the title or the name are replaced too, so the only one left separates the two
// parts. "Cash flow" and "A & B Sh.p.k." give "Cash_flow-A_B_Sh_p_k_.pdf"; letters outside ASCII
// also become underscores.
QString statementPdfFileName(const QString& title, const QString& companyName)
{
    static const QRegularExpression others(QStringLiteral("[^A-Za-z0-9_]+"));
    QString cleanTitle = title;
    QString cleanName = companyName;
    cleanTitle.replace(others, QStringLiteral("_"));
    cleanName.replace(others, QStringLiteral("_"));
    return cleanTitle + QLatin1Char('-') + cleanName + QStringLiteral(".pdf");
}

} // namespace merivane
