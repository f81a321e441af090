// What the automatic depreciation costs on a large register: 5,000 assets of one company, each with
// two years of months still to post, brought up to last month in one run (120,000 journal entries
// and 5,000 asset writes into the demo backend), and the check that runs on every later change of
// the asset list once nothing is due.
#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/data/local_entity_repository.h"
#include "features/assets/data/assets_repositories.h"
#include "features/assets/domain/fixed_asset_codec.h"
#include "features/assets/actions/assets_controller.h"
#include "features/companies/data/companies_repository.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/data/ledger_repositories.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

constexpr int assetCount = 5'000;
const QString company = QStringLiteral("co-bench");
const QDate today(2026, 12, 14);
const QDate lastMonth(2026, 11, 1);

class BenchCompany : public SelectedCompanyId {
public:
    std::optional<QString> build() override { return company; }
};

// Bought in December 2024: December 2024 to November 2026 are due, 24 months each.
QList<FixedAsset> register5000()
{
    QList<FixedAsset> assets;
    assets.reserve(assetCount);
    for (int n = 0; n < assetCount; ++n) {
        FixedAsset asset;
        asset.id = QStringLiteral("a-%1").arg(n);
        asset.companyId = company;
        asset.name = QStringLiteral("Pajisje %1").arg(n);
        asset.purchaseDate = QDate(2024, 12, 1 + n % 28);
        asset.cost = 1000 + n % 977;
        asset.usefulLifeYears = 5;
        assets.append(asset);
    }
    return assets;
}

struct Books {
    std::shared_ptr<LocalEntityRepository<FixedAsset>> assets;
    std::shared_ptr<LocalEntityRepository<JournalEntry>> journal;
    std::unique_ptr<ProviderContainer> container;
    ProviderSubscription listing;
    ProviderSubscription controller;

    explicit Books(QList<FixedAsset> stored)
        : assets(std::make_shared<LocalEntityRepository<FixedAsset>>(std::make_shared<FixedAssetCodec>(), std::move(stored)))
        , journal(std::make_shared<LocalEntityRepository<JournalEntry>>(std::make_shared<JournalEntryCodec>()))
        , container(std::make_unique<ProviderContainer>(std::vector<Override> {
              backendProvider.overrideWithValue(Backend::local),
              clockProvider.overrideWithValue(std::make_shared<FixedClock>(QDateTime(today, QTime(9, 0)))),
              selectedCompanyIdProvider.overrideWith([] { return std::make_shared<BenchCompany>(); }),
              assetsRepositoryProvider.overrideWithValue(assets), journalRepositoryProvider.overrideWithValue(journal)}))
    {
        listing = container->listen(assetsStreamProvider, [](const AsyncValue<QList<FixedAsset>>&) {});
        controller = container->listen(assetsControllerProvider, [](const AsyncValue<Void>&) {});
        while (container->read(assetsStreamProvider).valueOr({}).size() != assetCount)
            QCoreApplication::processEvents();
    }
};

} // namespace

// One full pass of the automatic run over a register that is two years behind.
static void BM_AutoDepreciationPostsTwoYearsOf5000Assets(benchmark::State& state)
{
    const QList<FixedAsset> stored = register5000();
    for (auto _ : state) {
        state.PauseTiming();
        auto books = std::make_unique<Books>(stored);
        state.ResumeTiming();
        const bool posted = QCoro::waitFor(books->container->notifier(assetsControllerProvider).postPending(lastMonth));
        state.PauseTiming();
        if (!posted || books->journal->table().rows().size() != assetCount * 24)
            state.SkipWithError("the run did not post every month");
        books.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * assetCount * 24);
}
BENCHMARK(BM_AutoDepreciationPostsTwoYearsOf5000Assets)->Unit(benchmark::kMillisecond)->Iterations(3);

// What every later value of the asset list costs once the register is up to date: the drift and
// due checks over all 5,000 assets, which find nothing to do.
static void BM_AutoDepreciationCheckOf5000PostedAssets(benchmark::State& state)
{
    QList<FixedAsset> posted = register5000();
    for (FixedAsset& asset : posted) {
        asset.depreciatedThrough = lastMonth;
        asset.accumulated = asset.accumulatedThrough(lastMonth);
    }
    for (auto _ : state) {
        int work = 0;
        for (const FixedAsset& asset : posted)
            work += asset.hasDrifted() || !asset.monthsDue(lastMonth).isEmpty();
        benchmark::DoNotOptimize(work);
    }
    state.SetItemsProcessed(state.iterations() * assetCount);
}
BENCHMARK(BM_AutoDepreciationCheckOf5000PostedAssets)->Unit(benchmark::kMicrosecond);
