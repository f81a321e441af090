/*
 * Splits the office journal into one Balances per company, then reads each company's yearly income
 * statement from it to build the analysis rows. The split is the costly step and depends on
 * neither year nor search, so its result can be kept while analysisRows and matchingRows are
 * called again. The figures are picked out of the statement by line key, so those keys must stay
 * the ones FinancialStatements gives its lines.
 */
#include "features/reports/domain/profit_analysis.h"

#include "features/ledger/domain/financial_statements.h"

#include <algorithm>

namespace merivane {

namespace {

// A key that no line carries gives 0, the same as a line whose amount is zero.
double amountOf(const QList<StatementLine>& lines, QLatin1String key)
{
    for (const StatementLine& line : lines)
        if (line.key == key)
            return line.current;
    return 0;
}

} // namespace

QHash<QString, Balances> balancesByCompany(const QList<JournalEntry>& journal)
{
    QHash<QString, QList<JournalEntry>> entries;
    for (const JournalEntry& entry : journal)
        entries[entry.companyId].append(entry);
    QHash<QString, Balances> balances;
    balances.reserve(entries.size());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        balances.insert(it.key(), Balances(it.value()));
    return balances;
}

QList<AnalysisRow> analysisRows(const QList<Company>& companies, const QHash<QString, Balances>& balances, int year)
{
    const Period period {QDate(year, 1, 1), QDate(year, 12, 31)};
    QList<AnalysisRow> rows;
    for (const Company& company : companies) {
        const auto found = balances.constFind(company.id);
        if (found == balances.cend())
            continue; // no entries at all
        const QList<StatementLine> income = FinancialStatements::incomeStatement(*found, period);
        const double revenue = amountOf(income, QLatin1String("isRevenueTotal"));
        if (revenue == 0 && amountOf(income, QLatin1String("isOpexTotal")) == 0)
            continue;
        rows.append({company.id, company.name, revenue, amountOf(income, QLatin1String("isGrossProfit")),
                     amountOf(income, QLatin1String("isProfitForPeriod"))});
    }
    // The stable sort keeps companies of equal revenue in the order of the company list: revenues
    // of 500, 900 and 500 come out as the second, the first, the third.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const AnalysisRow& a, const AnalysisRow& b) { return a.revenue > b.revenue; });
    return rows;
}

QList<AnalysisRow> matchingRows(const QList<AnalysisRow>& rows, const QString& search)
{
    const QString wanted = search.trimmed().toLower();
    if (wanted.isEmpty())
        return rows;
    QList<AnalysisRow> matching;
    for (const AnalysisRow& row : rows)
        if (row.companyName.contains(wanted, Qt::CaseInsensitive))
            matching.append(row);
    return matching;
}

} // namespace merivane
