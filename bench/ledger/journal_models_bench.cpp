// What the ledger page pays when the journal changes: sorting 100,000 lines into the journal
// tab's rows and finding the accounts of the general ledger. The view itself only paints the rows
// in sight, so these two are the whole cost of a change.
#include "features/ledger/presentation/journal_models.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

QList<JournalEntry> journalOfLines(int lineCount)
{
    static const char* const codes[] = {"1000", "1100", "1200", "1400", "2000", "2100", "5300", "5900", "7000", "7100"};
    QList<JournalEntry> journal;
    const QDate start(2025, 1, 1);
    for (int i = 0; i < lineCount / 4; ++i) {
        JournalEntry entry;
        entry.id = QString::number(i);
        entry.date = QDateTime(start.addDays(i % 365), QTime(0, 0));
        const double amount = 0.01 * (i % 100000);
        for (int j = 0; j < 2; ++j) {
            entry.lines.append({QString::fromLatin1(codes[(i + j) % 10]), amount, 0, {}, std::nullopt});
            entry.lines.append({QString::fromLatin1(codes[(i * 7 + j + 3) % 10]), 0, amount, {}, std::nullopt});
        }
        journal.append(entry);
    }
    return journal;
}

void JournalTabRows(benchmark::State& state)
{
    const QList<JournalEntry> journal = journalOfLines(int(state.range(0)));
    JournalLinesModel model;
    for (auto _ : state) {
        model.setEntries(journal);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(JournalTabRows)->Arg(100000)->Unit(benchmark::kMillisecond);

void GeneralLedgerTabRows(benchmark::State& state)
{
    const QList<JournalEntry> journal = journalOfLines(int(state.range(0)));
    for (auto _ : state) {
        const Balances balances(journal);
        benchmark::DoNotOptimize(generalLedgerRows(balances));
    }
}
BENCHMARK(GeneralLedgerTabRows)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
