#include "features/assets/actions/assets_controller.h"

#include "core/async/errors.h"
#include "core/async/event_loop.h"
#include "core/async/stream.h"
#include "core/config/clock.h"
#include "core/data/change_set_committer.h"
#include "core/data/unit_of_work.h"
#include "core/data/stored_items.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/guarded_action.h"
#include "core/utils/formats.h"
#include "core/utils/table_reader.h"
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
    QDate next = asset.depreciatedThrough ? startOfMonth(*asset.depreciatedThrough).addMonths(1)
                                          : startOfMonth(asset.purchaseDate);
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
    const QDate through = startOfMonth(*asset.depreciatedThrough);
    repaired.accumulated = asset.accumulatedThrough(through);
    // A purchase moved past the posted months leaves nothing posted: start again from the purchase.
    if (through < startOfMonth(asset.purchaseDate))
        repaired.depreciatedThrough.reset();

    QSet<QString> kept;
    for (QDate month = startOfMonth(asset.purchaseDate); month <= through; month = month.addMonths(1)) {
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

// The assets as read, each as stored: the same request over the same register makes the same
// change set, so one sent again after its reply was lost is answered as stored.
QStringList rowsOf(const AssetRepository& assets, const QList<FixedAsset>& list)
{
    QStringList rows;
    if (const auto codec = assets->codec())
        for (const FixedAsset& asset : list)
            rows << QString::fromStdString(codec->toRow(asset).dump());
    return rows;
}

// Where an action reads and writes, taken when the action is asked for. Every action stores its
// entries and the assets they move on in one change set: all of it or none.
struct Register {
    AssetRepository assets;
    JournalRepository journal;
    std::shared_ptr<ChangeSetCommitter> changeSets;
    std::shared_ptr<const AppL10n> l10n;
};

Register registerOf(Ref& ref)
{
    return Register {ref.read(assetsRepositoryProvider), ref.read(journalRepositoryProvider), ref.read(changeSetCommitterProvider),
                     currentAppL10n(ref)};
}

// Runs `write` on the register's repositories staged in one unit of work and stores its set.
QCoro::Task<> storeWhole(Register books, QString setId, std::function<QCoro::Task<>(AssetRepository, JournalRepository)> write)
{
    UnitOfWork work(setId);
    try {
        auto writing = write(work.stage(books.assets), work.stage(books.journal));
        co_await std::move(writing);
        auto committing = work.commit(books.changeSets);
        co_await std::move(committing);
    } catch (...) {
        failUnstored(std::current_exception(), *books.l10n);
    }
}

using PostOne = std::function<QCoro::Task<>(AssetRepository, JournalRepository, FixedAsset)>;

// Posts each asset of the company through `post`, in one change set named by `action`, the company
// and `month`. The assets are read as stored: a list the page may still be loading would post
// nothing. Without a company there is nothing to post.
QCoro::Task<> postEachStored(Register books, std::optional<QString> company, QString action, QDate month, PostOne post)
{
    if (!company)
        co_return;
    auto reading = storedItemsOf(books.assets, *company);
    const QList<FixedAsset> list = co_await std::move(reading);
    const QString setId = changeSetIdOf(action, QStringList {*company, month.toString(Qt::ISODate)} + rowsOf(books.assets, list));
    auto storing = storeWhole(books, setId, [list, post](AssetRepository assets, JournalRepository journal) -> QCoro::Task<> {
        for (const FixedAsset& asset : list) {
            auto posting = post(assets, journal, asset);
            co_await std::move(posting);
        }
    });
    co_await std::move(storing);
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
    const Register books = registerOf(ref());
    const std::function<QCoro::Task<>()> action = [books, imported]() -> QCoro::Task<> {
        if (imported.isEmpty())
            co_return;
        // Matched against the stored register of the company the rows were parsed for, read now:
        // the selected company's list may be another company's, or not loaded yet.
        auto reading = firstValueOf(books.assets->watch(imported.first().companyId));
        const QList<FixedAsset> existing = co_await std::move(reading);
        QHash<QString, QList<FixedAsset>> storedByName;
        for (const FixedAsset& asset : existing)
            storedByName[importedNameKey(asset.name)].append(asset);
        QHash<QString, int> matchedSoFar;
        QList<FixedAsset> rows;
        for (const FixedAsset& incoming : imported) {
            const QString key = importedNameKey(incoming.name);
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
            rows.append(stored);
        }
        // Every row or none: a list half imported would leave the user to find which rows are in.
        const QString setId = changeSetIdOf(QStringLiteral("assets.import"),
                                            rowsOf(books.assets, imported) + QStringList {QStringLiteral("stored")} + rowsOf(books.assets, existing));
        auto storing = storeWhole(books, setId, [rows](AssetRepository assets, JournalRepository) -> QCoro::Task<> {
            auto writing = assets->upsertMany(rows);
            co_await std::move(writing);
        });
        co_await std::move(storing);
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

QCoro::Task<bool> AssetsController::postMonth(QDate month)
{
    const Register books = registerOf(ref());
    const std::optional<QString> company = ref().read(selectedCompanyIdProvider);
    const QDate m = startOfMonth(month);
    const std::function<QCoro::Task<>()> action = [books, company, m]() -> QCoro::Task<> {
        const PostOne post = [m](AssetRepository assets, JournalRepository journal, FixedAsset asset) -> QCoro::Task<> {
            if (!asset.isDueFor(m))
                co_return;
            auto posting = postThrough(assets, journal, asset, m);
            co_await std::move(posting);
        };
        auto posting = postEachStored(books, company, QStringLiteral("assets.postMonth"), m, post);
        co_await std::move(posting);
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

QCoro::Task<bool> AssetsController::postPending(QDate lastMonth)
{
    const Register books = registerOf(ref());
    const std::optional<QString> company = ref().read(selectedCompanyIdProvider);
    const std::function<QCoro::Task<>()> action = [books, company, lastMonth]() -> QCoro::Task<> {
        const PostOne post = [lastMonth](AssetRepository assets, JournalRepository journal, FixedAsset asset) -> QCoro::Task<> {
            auto posting = postDue(assets, journal, asset, lastMonth);
            co_await std::move(posting);
        };
        auto posting = postEachStored(books, company, QStringLiteral("assets.postPending"), lastMonth, post);
        co_await std::move(posting);
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

QCoro::Task<bool> AssetsController::repair(QList<FixedAsset> list)
{
    const Register books = registerOf(ref());
    const std::function<QCoro::Task<>()> action = [books, list]() -> QCoro::Task<> {
        QList<FixedAsset> drifted;
        for (const FixedAsset& asset : list)
            if (asset.hasDrifted())
                drifted.append(asset);
        if (drifted.isEmpty())
            co_return;
        QHash<QString, QList<JournalEntry>> journals; // read once per company
        for (const FixedAsset& asset : drifted) {
            if (journals.contains(asset.companyId))
                continue;
            auto reading = firstValueOf(books.journal->watch(asset.companyId));
            const QList<JournalEntry> read = co_await std::move(reading);
            journals.insert(asset.companyId, read);
        }
        const QString setId = changeSetIdOf(QStringLiteral("assets.repair"), rowsOf(books.assets, drifted));
        auto storing = storeWhole(books, setId, [drifted, journals](AssetRepository assets, JournalRepository journal) -> QCoro::Task<> {
            for (const FixedAsset& asset : drifted) {
                auto repairing = repairOne(assets, journal, asset, journals.value(asset.companyId));
                co_await std::move(repairing);
            }
        });
        co_await std::move(storing);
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
    const QDate lastMonth = startOfMonth(ref.read(clockProvider)->today()).addMonths(-1);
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
