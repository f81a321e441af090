// What it costs to compute balances over a large journal, as the ledger, the statements and every
// balance shown do on each change of the journal (nothing is cached between changes).
#include "features/ledger/domain/balances.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// A journal of `lineCount` lines in entries of four lines, over a year, on 30 accounts.
QList<JournalEntry> journalOf(int lineCount)
{
    static const char* const codes[] = {"1000", "1100", "1200", "1400", "2000", "2100", "5300", "5900", "7000", "7100",
                                        "0300", "0900", "1300", "1500", "2050", "2200", "2210", "2220", "2500", "3100",
                                        "5000", "5100", "5200", "5210", "5400", "5500", "5800", "5950", "7900", "9999"};
    QList<JournalEntry> journal;
    journal.reserve(lineCount / 4);
    const QDate start(2025, 1, 1);
    for (int i = 0; i < lineCount / 4; ++i) {
        JournalEntry entry;
        entry.id = QString::number(i);
        entry.date = QDateTime(start.addDays(i % 365), QTime(0, 0));
        const double amount = 0.01 * (i % 100000);
        for (int j = 0; j < 2; ++j) {
            entry.lines.append({QString::fromLatin1(codes[(i + j) % 30]), amount, 0, {}, std::nullopt});
            entry.lines.append({QString::fromLatin1(codes[(i * 7 + j + 3) % 30]), 0, amount, {}, std::nullopt});
        }
        journal.append(entry);
    }
    return journal;
}

} // namespace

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
