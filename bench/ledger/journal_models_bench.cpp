// What the ledger page pays when the journal changes: sorting 100,000 lines into the journal
// tab's rows and finding the accounts of the general ledger. The view itself only paints the rows
// in sight, so these two are the whole cost of a change.
#include "features/ledger/presentation/journal_models.h"
#include "ledger/bench_journal.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

void JournalTabRows(benchmark::State& state)
{
    const QList<JournalEntry> journal = bench::journalOf(int(state.range(0)), 10);
    JournalLinesModel model;
    for (auto _ : state) {
        model.setEntries(journal);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(JournalTabRows)->Arg(100000)->Unit(benchmark::kMillisecond);

void GeneralLedgerTabRows(benchmark::State& state)
{
    const QList<JournalEntry> journal = bench::journalOf(int(state.range(0)), 10);
    for (auto _ : state) {
        const Balances balances(journal);
        benchmark::DoNotOptimize(generalLedgerRows(balances));
    }
}
BENCHMARK(GeneralLedgerTabRows)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
