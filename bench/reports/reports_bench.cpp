// The statement engine over a large journal, and the office profit analysis over many clients.
#include "features/ledger/domain/financial_statements.h"
#include "features/reports/domain/profit_analysis.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// A year of entries of two lines each over a spread of accounts: `entries` entries of one company.
QList<JournalEntry> journalOf(const QString& companyId, int entries)
{
    static const char* const pairs[][2] = {{"1200", "7000"}, {"1100", "1200"}, {"5300", "1100"}, {"5200", "2200"},
                                           {"1300", "2000"}, {"5000", "1300"}, {"5950", "1100"}, {"0500", "2000"},
                                           {"2300", "1100"}, {"1100", "3000"}};
    QList<JournalEntry> journal;
    journal.reserve(entries);
    for (int i = 0; i < entries; ++i) {
        JournalEntry entry;
        entry.id = companyId + QStringLiteral("-%1").arg(i);
        entry.companyId = companyId;
        entry.date = QDateTime(QDate(2024, 1, 1).addDays(i % 730), QTime(9, 0));
        const auto& pair = pairs[i % 10];
        const double amount = 10 + (i % 997) * 0.37;
        entry.lines = {{QString::fromLatin1(pair[0]), amount, 0, {}, std::nullopt},
                       {QString::fromLatin1(pair[1]), 0, amount, {}, std::nullopt}};
        journal.append(entry);
    }
    return journal;
}

} // namespace

// 500,000 entries of two lines: 1,000,000 journal lines.
static void BM_FourStatementsAndTaxSummaryOverAMillionLines(benchmark::State& state)
{
    const Balances balances(journalOf(QStringLiteral("c1"), 500000));
    const Period year {QDate(2025, 1, 1), QDate(2025, 12, 31)};
    for (auto _ : state) {
        const auto amounts = statementAmounts(balances, year);
        const CorporateTaxSummary tax = FinancialStatements::corporateTax(balances, 2025);
        benchmark::DoNotOptimize(amounts.size());
        benchmark::DoNotOptimize(tax.tax);
    }
}
BENCHMARK(BM_FourStatementsAndTaxSummaryOverAMillionLines)->Unit(benchmark::kMillisecond);

// 200 clients of 5,000 entries: grouping the office journal once, then one year's rows.
static void BM_ProfitAnalysisOf200Clients(benchmark::State& state)
{
    QList<Company> companies;
    QList<JournalEntry> journal;
    for (int c = 0; c < 200; ++c) {
        Company company;
        company.id = QStringLiteral("client-%1").arg(c);
        company.name = QStringLiteral("Klienti %1").arg(c);
        companies.append(company);
        journal.append(journalOf(company.id, 5000));
    }
    for (auto _ : state) {
        const QHash<QString, Balances> grouped = balancesByCompany(journal);
        const QList<AnalysisRow> rows = analysisRows(companies, grouped, 2025);
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_ProfitAnalysisOf200Clients)->Unit(benchmark::kMillisecond);
