#include "features/assets/presentation/assets_controller.h"

#include "core/async/errors.h"
#include "core/async/event_loop.h"
#include "core/async/stream.h"
#include "core/config/clock.h"
#include "core/data/stored_items.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/guarded_action.h"
#include "features/assets/data/assets_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/assets/domain/asset_posting.h"

#include <QHash>
#include <algorithm>
#include <QRegularExpression>
#include <QSet>

namespace merivane {

namespace {

using AssetRepository = std::shared_ptr<EntityRepository<FixedAsset>>;
using JournalRepository = std::shared_ptr<EntityRepository<JournalEntry>>;

QDate firstOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

QString depreciationEntryId(const FixedAsset& asset, QDate month)
{
    return JournalEntryIds::forDepreciation(asset.id, month.year(), month.month());
}

FixedAsset advancedTo(FixedAsset asset, QDate month)
{
    asset.depreciatedThrough = month;
    asset.accumulated = asset.accumulatedThrough(month);
    return asset;
}

QCoro::Task<> postThrough(AssetRepository assets, JournalRepository journal, FixedAsset asset, QDate month)
{
    QDate next = asset.depreciatedThrough ? firstOfMonth(*asset.depreciatedThrough).addMonths(1)
                                          : firstOfMonth(asset.purchaseDate);
    // The months in between are posted too, so that the journal holds what `accumulated` says.
    for (; next < month; next = next.addMonths(1)) {
        if (asset.amountFor(next) <= 0.005)
            continue;
        const JournalEntry entry = Posting::forDepreciation(asset, next);
        co_await journal->upsert(entry);
    }
    const JournalEntry entry = Posting::forDepreciation(asset, month);
    co_await journal->upsert(entry);
    const FixedAsset advanced = advancedTo(std::move(asset), month);
    co_await assets->upsert(advanced);
}

QCoro::Task<> postDue(AssetRepository assets, JournalRepository journal, FixedAsset asset, QDate lastMonth)
{
    const QList<QDate> due = asset.monthsDue(lastMonth);
    if (due.isEmpty())
        co_return;
    // Every entry is written before the asset moves on: a run that stops in between leaves the
    // asset where it was, and the next run writes the same entries again under the same ids.
    for (const QDate& month : due) {
        const JournalEntry entry = Posting::forDepreciation(asset, month);
        co_await journal->upsert(entry);
    }
    const FixedAsset advanced = advancedTo(std::move(asset), due.last());
    co_await assets->upsert(advanced);
}

// Whether `entryId` is the monthly depreciation entry of `asset`: "je-dep-<asset id>-<year>-<month>".
bool isMonthEntryOf(const QString& entryId, const FixedAsset& asset)
{
    static const QRegularExpression yearMonth(QStringLiteral("^\\d{4}-\\d{1,2}$"));
    const QString prefix = depreciationEntryId(asset, QDate(2000, 1, 1)).chopped(QStringLiteral("2000-1").size());
    return entryId.startsWith(prefix) && yearMonth.match(QStringView(entryId).mid(prefix.size())).hasMatch();
}

// Brings one drifted asset and its journal entries back onto its schedule: the months from the
// purchase through depreciatedThrough that charge something are posted again at the schedule's
// amounts, and entries of this asset for any other month (from an earlier purchase date or a
// longer schedule) are removed. Afterwards the asset's entries add up to its accumulated amount.
QCoro::Task<> repairOne(AssetRepository assets, JournalRepository journal, FixedAsset asset,
                        QList<JournalEntry> companyJournal)
{
    FixedAsset repaired = asset;
    const QDate through = firstOfMonth(*asset.depreciatedThrough);
    repaired.accumulated = asset.accumulatedThrough(through);
    // A purchase moved past the posted months leaves nothing posted: start again from the purchase.
    if (through < firstOfMonth(asset.purchaseDate))
        repaired.depreciatedThrough.reset();

    QSet<QString> kept;
    for (QDate month = firstOfMonth(asset.purchaseDate); month <= through; month = month.addMonths(1)) {
        if (repaired.amountFor(month) <= 0.005)
            continue;
        const JournalEntry entry = Posting::forDepreciation(repaired, month);
        co_await journal->upsert(entry);
        kept.insert(depreciationEntryId(repaired, month));
    }
    for (const JournalEntry& entry : companyJournal) {
        if (kept.contains(entry.id) || !isMonthEntryOf(entry.id, asset))
            continue;
        auto deleting = journal->deleteIn(asset.companyId, entry.id);
        co_await std::move(deleting);
    }
    co_await assets->upsert(repaired);
}

QString nameKey(const QString& name)
{
    return name.trimmed().toLower();
}

} // namespace

AsyncValue<Void> AssetsController::build()
{
    return AsyncValue<Void>::data(Void {});
}

QCoro::Task<bool> AssetsController::save(FixedAsset asset)
{
    AssetRepository assets = ref().read(assetsRepositoryProvider);
    const std::function<QCoro::Task<>()> action = [assets, asset]() -> QCoro::Task<> { co_await assets->upsert(asset); };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

QCoro::Task<bool> AssetsController::importAssets(QList<FixedAsset> imported)
{
    AssetRepository assets = ref().read(assetsRepositoryProvider);
    const std::shared_ptr<const AppL10n> l10n = currentAppL10n(ref());
    const std::function<QCoro::Task<>()> action = [assets, imported, l10n]() -> QCoro::Task<> {
        // Matched against the stored register of the company the rows were parsed for, read now:
        // the selected company's list may be another company's, or not loaded yet.
        QList<FixedAsset> existing;
        if (!imported.isEmpty()) {
            auto reading = firstValueOf(assets->watch(imported.first().companyId));
            existing = co_await std::move(reading);
        }
        QHash<QString, QList<FixedAsset>> storedByName;
        for (const FixedAsset& asset : existing)
            storedByName[nameKey(asset.name)].append(asset);
        QHash<QString, int> matchedSoFar;
        qsizetype written = 0;
        try {
            for (const FixedAsset& incoming : imported) {
                const QString key = nameKey(incoming.name);
                const int n = matchedSoFar[key]++;
                const QList<FixedAsset>& namesakes = storedByName[key];
                FixedAsset stored = incoming;
                if (n < namesakes.size()) {
                    stored = namesakes[n];
                    stored.purchaseDate = incoming.purchaseDate;
                    stored.cost = incoming.cost;
                    stored.usefulLifeYears = incoming.usefulLifeYears;
                    stored.account = incoming.account;
                    stored.residualValue = incoming.residualValue;
                }
                co_await assets->upsert(stored);
                ++written;
            }
        } catch (...) {
            // Rows written before the failure stay written: saying the register did not change
            // would be false, so the message tells how far the import got.
            if (written == 0)
                throw;
            fail(l10n->pick("%1 nga %2 rreshta u importuan para gabimit: %3",
                            "%1 of %2 rows were imported before the error: %3",
                            "%1 od %2 redova uvezeno je pre greške: %3")
                     .arg(written)
                     .arg(imported.size())
                     .arg(errorMessageOf(std::current_exception())));
        }
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

QCoro::Task<bool> AssetsController::postMonth(QDate month)
{
    AssetRepository assets = ref().read(assetsRepositoryProvider);
    JournalRepository journal = ref().read(journalRepositoryProvider);
    const std::optional<QString> company = ref().read(selectedCompanyIdProvider);
    const QDate m = firstOfMonth(month);
    const std::function<QCoro::Task<>()> action = [assets, journal, company, m]() -> QCoro::Task<> {
        // The assets as stored: a list the page may still be loading would post nothing.
        QList<FixedAsset> list;
        if (company) {
            auto reading = storedItemsOf(assets, *company);
            list = co_await std::move(reading);
        }
        for (const FixedAsset& asset : list) {
            if (asset.isDueFor(m))
                co_await postThrough(assets, journal, asset, m);
        }
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

QCoro::Task<bool> AssetsController::postPending(QDate lastMonth)
{
    AssetRepository assets = ref().read(assetsRepositoryProvider);
    JournalRepository journal = ref().read(journalRepositoryProvider);
    const std::optional<QString> company = ref().read(selectedCompanyIdProvider);
    const std::function<QCoro::Task<>()> action = [assets, journal, company, lastMonth]() -> QCoro::Task<> {
        QList<FixedAsset> list;
        if (company) {
            auto reading = storedItemsOf(assets, *company);
            list = co_await std::move(reading);
        }
        for (const FixedAsset& asset : list)
            co_await postDue(assets, journal, asset, lastMonth);
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

QCoro::Task<bool> AssetsController::repair(QList<FixedAsset> list)
{
    AssetRepository assets = ref().read(assetsRepositoryProvider);
    JournalRepository journal = ref().read(journalRepositoryProvider);
    const std::function<QCoro::Task<>()> action = [assets, journal, list]() -> QCoro::Task<> {
        QHash<QString, QList<JournalEntry>> journals; // read once per company
        for (const FixedAsset& asset : list) {
            if (!asset.hasDrifted())
                continue;
            if (!journals.contains(asset.companyId)) {
                Stream<QList<JournalEntry>> entries = journal->watch(asset.companyId);
                const QList<JournalEntry> read = co_await firstValueOf(std::move(entries));
                journals.insert(asset.companyId, read);
            }
            const QList<JournalEntry> companyJournal = journals.value(asset.companyId);
            co_await repairOne(assets, journal, asset, companyJournal);
        }
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

const NotifierProvider<AssetsController> assetsControllerProvider =
    NotifierProvider<AssetsController>("assetsControllerProvider");

namespace {

// Clears the busy flag when the run ends, however it ends.
QCoro::Task<> whileBusy(std::shared_ptr<bool> busy, QCoro::Task<bool> work)
{
    try {
        co_await work;
    } catch (...) {
        // The controller reports its failures in its own state; the next list value tries again.
    }
    *busy = false;
}

// Sets busy and runs one controller action on the next turn of the event loop, outside the
// notification that asked for it.
void startRun(Ref ref, std::shared_ptr<bool> busy, std::function<QCoro::Task<bool>(AssetsController&)> action)
{
    *busy = true;
    postToEventLoop([ref, busy, action]() mutable {
        if (!ref.mounted()) { // the provider went away before this turn of the event loop
            *busy = false;
            return;
        }
        whileBusy(busy, action(ref.notifier(assetsControllerProvider)));
    });
}

void onAssetList(Ref ref, const std::shared_ptr<bool>& busy, const AsyncValue<QList<FixedAsset>>& value)
{
    // While reloading or after an error the value still holds the list from before.
    const QList<FixedAsset>* list = value.valueOrNull();
    if (!list || *busy)
        return;
    QList<FixedAsset> drifted;
    for (const FixedAsset& asset : *list) {
        if (asset.hasDrifted())
            drifted.append(asset);
    }
    if (!drifted.isEmpty()) {
        // The repaired rows come back as a new list value, which starts the next pass.
        startRun(ref, busy, [drifted](AssetsController& controller) { return controller.repair(drifted); });
        return;
    }
    // Last month is the latest one posted: a month is posted from the first day of the next.
    const QDate lastMonth = firstOfMonth(ref.read(clockProvider)->today()).addMonths(-1);
    const bool anyDue = std::any_of(list->begin(), list->end(),
                                    [&lastMonth](const FixedAsset& asset) { return !asset.monthsDue(lastMonth).isEmpty(); });
    if (anyDue)
        startRun(ref, busy, [lastMonth](AssetsController& controller) { return controller.postPending(lastMonth); });
}

} // namespace

const Provider<Void> autoDepreciationProvider = Provider<Void>("autoDepreciationProvider", [](Ref& ref) {
                                                    auto busy = std::make_shared<bool>(false);
                                                    Ref self = ref;
                                                    ref.listen(
                                                        assetsStreamProvider,
                                                        [self, busy](const AsyncValue<QList<FixedAsset>>& value) {
                                                            onAssetList(self, busy, value);
                                                        },
                                                        true);
                                                    return Void {};
                                                }).keepAlive();

} // namespace merivane
