// What it costs to compute balances over a large journal, as the ledger, the statements and every
// balance shown do on each change of the journal (nothing is cached between changes).
#include "features/ledger/domain/balances.h"
#include "ledger/bench_journal.h"

#include <benchmark/benchmark.h>

using namespace merivane;
using merivane::bench::journalOf;

static void BM_BalancesOverJournal(benchmark::State& state)
{
    const Balances balances(journalOf(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(balances.net());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BalancesOverJournal)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

static void BM_ClassTotalsOverJournal(benchmark::State& state)
{
    const Balances balances(journalOf(static_cast<int>(state.range(0))));
    const QDate from(2025, 1, 1);
    const QDate to(2025, 12, 31);
    for (auto _ : state) {
        for (AccountClass accountClass : {AccountClass::asset, AccountClass::liability, AccountClass::equity,
                                          AccountClass::revenue, AccountClass::expense})
            benchmark::DoNotOptimize(balances.classTotal(accountClass, from, to));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
}
BENCHMARK(BM_ClassTotalsOverJournal)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// What the ledger pays after each change of the journal: new balances over the new list (which
// shares its entries with the stream's), then the net amounts of every account.
static void BM_BalancesAfterJournalChange(benchmark::State& state)
{
    const QList<JournalEntry> journal = journalOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Balances balances(journal);
        benchmark::DoNotOptimize(balances.net());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BalancesAfterJournalChange)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
