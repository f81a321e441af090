// The import hub with a 20,000-row item list: recognising the CSV file (read into a table, kind
// detected) and importing it into a client on the in-memory backend, item by item.
#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/data/local_entity_repository.h"
#include "core/l10n/app_l10n_provider.h"
#include "features/items/domain/item_codec.h"
#include "features/items/data/item_repositories.h"
#include "features/tools/presentation/import_hub_files.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

constexpr int rowCount = 20'000;

// The text is UTF-8, with a header line and semicolons between the fields. The first argument
// fills both places marked 1, so row 41 reads A41;Artikulli 41;copë;2.25;3.1;41.
QByteArray itemListCsv(int rows)
{
    QByteArray text = "Kodi;Emri;Njësia;Çmimi i blerjes;Çmimi i shitjes;Stoku\n";
    for (int i = 0; i < rows; ++i)
        text += QStringLiteral("A%1;Artikulli %1;copë;%2;%3;%4\n").arg(i).arg(1.25 + i % 40).arg(2.1 + i % 40).arg(i % 300).toUtf8();
    return text;
}

} // namespace

static void BM_ImportHubRecognisesA20000RowItemList(benchmark::State& state)
{
    // The CSV is made once before the loop, so only its recognition is timed.
    const PickedFile picked {QStringLiteral("artikujt.csv"), itemListCsv(rowCount)};
    for (auto _ : state) {
        const StagedFile file = stageFile(picked);
        if (file.kind != ImportKind::items)
            state.SkipWithError("not recognised as items");
        benchmark::DoNotOptimize(file.table->rows.size());
    }
}
BENCHMARK(BM_ImportHubRecognisesA20000RowItemList)->Unit(benchmark::kMillisecond);

static void BM_ImportHubImportsA20000RowItemListInMemory(benchmark::State& state)
{
    const PickedFile picked {QStringLiteral("artikujt.csv"), itemListCsv(rowCount)};
    const auto l10n = lookupAppL10n(QStringLiteral("en"));
    bool allDone = true;
    for (auto _ : state) {
        // A new repository and container for each pass, so that no import meets the items of the
        // pass before.
        auto items = std::make_shared<LocalEntityRepository<Item>>(std::make_shared<ItemCodec>());
        // The override hands the container the same repository that `items` holds, which is how it
        // can be disposed of below.
        ProviderContainer container({backendProvider.overrideWithValue(Backend::local), itemsRepositoryProvider.overrideWithValue(items)});
        const StagedFile file = stageFile(picked);
        auto importing = importStagedFile(&container, file, QStringLiteral("co-1"), l10n);
        // The task is given the address of the container, so it must finish before this scope
        // ends; waiting here runs the event loop until it does.
        const ImportOutcome outcome = QCoro::waitFor(std::move(importing));
        // One failed pass keeps this false for good. `parsed` is tested before it is read, and all
        // 20,000 rows must have come through as items.
        allDone = allDone && outcome.isDone && outcome.parsed && outcome.parsed->items.size() == rowCount;
        // Disposing of the repository and handling the events still queued are kept out of the
        // measured time.
        state.PauseTiming();
        items->dispose();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!allDone)
        state.SkipWithError("an import failed");
}
BENCHMARK(BM_ImportHubImportsA20000RowItemListInMemory)->Unit(benchmark::kMillisecond)->Iterations(3);
