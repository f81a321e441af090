// The hosted backend's hot paths: turning a large table answer into rows, and a live query under a
// burst of change events (which must still fetch only once).
#include "core/supabase/live_query.h"
#include "core/supabase/supabase_client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace merivane;

namespace {
QByteArray answerOf(int rows)
{
    Row answer = Row::array();
    for (int i = 0; i < rows; ++i)
        answer.push_back(Row {{"id", "inv-" + std::to_string(i)},
                              {"company_id", "c-1"},
                              {"number", "F-" + std::to_string(i)},
                              {"issued_on", "2024-03-05"},
                              {"total", 1234.56 + i},
                              {"status", "issued"},
                              {"lines", Row::array({Row {{"description", "Shërbime kontabiliteti"}, {"qty", 2}, {"price", 50.0}}})}});
    const std::string text = answer.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}
} // namespace

static void BM_DecodeTableAnswer(benchmark::State& state)
{
    const QByteArray body = answerOf(int(state.range(0)));
    for (auto _ : state) {
        QList<Row> rows = rowsOfAnswer(body);
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(BM_DecodeTableAnswer)->Arg(10000)->Unit(benchmark::kMillisecond);

// 1,000 change events in one burst lead to one fetch after the debounce (plus the first fetch).
static void BM_LiveQueryBurst(benchmark::State& state)
{
    // Nothing listens at this address: the realtime channel never connects, refresh events drive it.
    auto client = std::make_shared<SupabaseClient>(BackendSettings {QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("k")});
    int fetches = 0;
    for (auto _ : state) {
        fetches = 0;
        auto refresh = StreamController<Void>::broadcast();
        WatchQueryOptions options;
        options.refresh = refresh.stream();
        const auto fetch = [&fetches]() -> QCoro::Task<int> { co_return ++fetches; };
        auto subscription = watchQuery<int>(client, fetch, {QStringLiteral("invoices")}, options).listen([](const int&) {});
        QCoreApplication::processEvents();
        for (int i = 0; i < state.range(0); ++i)
            refresh.add(Void {});
        QElapsedTimer waited;
        waited.start();
        while (fetches < 2 && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        subscription.cancel();
        QCoreApplication::processEvents();
    }
    state.counters["fetches"] = fetches;
}
BENCHMARK(BM_LiveQueryBurst)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);
