// What a write to the in-memory journal costs with open watches. A write finds its row (one pass
// over the table) and each open watch filters the next snapshot once (one pass each); nothing else
// may grow with the table or the number of watches.
#include "core/data/local_entity_repository.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "ledger/bench_journal.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

constexpr int tableSize = 100'000;
constexpr int companies = 50;

JournalEntry entryNumber(int n, double amount = 10)
{
    return bench::saleEntryNumber(n, companies, amount);
}

QList<JournalEntry> fullJournal()
{
    static const QList<JournalEntry> journal = [] {
        QList<JournalEntry> all;
        all.reserve(tableSize);
        for (int n = 0; n < tableSize; ++n)
            all.append(entryNumber(n));
        return all;
    }();
    return journal;
}

void deliver() { QCoreApplication::processEvents(); }

} // namespace

// Upserting 100,000 entries one by one into an empty journal while one company is watched, with the
// watch taking its snapshot after every write (as when each write is followed by a turn of the UI).
static void BM_FillJournalWhileWatchingOneCompany(benchmark::State& state)
{
    const int writes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        LocalEntityRepository<JournalEntry> repo(std::make_shared<JournalEntryCodec>());
        qsizetype seen = 0;
        auto sub = repo.watch(QStringLiteral("co-7")).listen([&seen](const QList<JournalEntry>& entries) { seen = entries.size(); });
        for (int n = 0; n < writes; ++n) {
            auto stored = repo.upsert(entryNumber(n));
            if (n % 1000 == 0)
                deliver();
        }
        deliver();
        benchmark::DoNotOptimize(seen);
        repo.dispose();
        deliver();
    }
    state.SetItemsProcessed(state.iterations() * writes);
}
BENCHMARK(BM_FillJournalWhileWatchingOneCompany)->Arg(tableSize)->Unit(benchmark::kMillisecond);

// One write to a journal of 100,000 entries, delivered to N open watches of one company each.
static void BM_WriteWithOpenWatches(benchmark::State& state)
{
    const int watches = static_cast<int>(state.range(0));
    LocalEntityRepository<JournalEntry> repo(std::make_shared<JournalEntryCodec>(), fullJournal());
    std::vector<Subscription> subscriptions;
    qsizetype seen = 0;
    for (int w = 0; w < watches; ++w)
        subscriptions.push_back(repo.watch(QStringLiteral("co-%1").arg(w % companies))
                                    .listen([&seen](const QList<JournalEntry>& entries) { seen += entries.size(); }));
    // The table starts by sharing the seed list; its first write pays for its own copy once.
    { auto stored = repo.upsert(entryNumber(0)); }
    deliver();
    int n = 0;
    for (auto _ : state) {
        auto stored = repo.upsert(entryNumber((n * 7919) % tableSize, 10 + n % 100));
        deliver();
        ++n;
    }
    benchmark::DoNotOptimize(seen);
    subscriptions.clear();
    repo.dispose();
    deliver();
}
BENCHMARK(BM_WriteWithOpenWatches)->Arg(0)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

// Reading one entry by id and company from a journal of 200,000 entries: a lookup in the table's id
// index, not a pass over the table. Every read asks for a different entry.
static void BM_GetByIdInALargeJournal(benchmark::State& state)
{
    constexpr int size = 200'000;
    QList<JournalEntry> journal;
    journal.reserve(size);
    for (int n = 0; n < size; ++n)
        journal.append(entryNumber(n));
    LocalEntityRepository<JournalEntry> repo(std::make_shared<JournalEntryCodec>(), journal);
    // The first read builds the index once.
    { auto first = repo.getById(QStringLiteral("co-0"), QStringLiteral("je-0")); }
    int n = 0;
    qsizetype found = 0;
    for (auto _ : state) {
        const int wanted = (n * 7919) % size;
        auto read = repo.getById(QStringLiteral("co-%1").arg(wanted % companies), QStringLiteral("je-%1").arg(wanted));
        found += QCoro::waitFor(std::move(read)).has_value();
        ++n;
    }
    if (found != n)
        state.SkipWithError("an entry was not found");
    repo.dispose();
    deliver();
}
BENCHMARK(BM_GetByIdInALargeJournal)->Unit(benchmark::kMicrosecond);
