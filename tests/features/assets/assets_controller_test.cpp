/*
 * Runs the depreciation, repair and import actions on in-memory repositories, inside a provider
 * container with a fixed clock and a fixed company. A test typically stores assets, starts the
 * automatic run or calls a controller action, lets queued events settle, and then compares two
 * records that must agree: the register, with its last posted month and accumulated amount, and
 * the journal, with one entry per asset and month. Repositories that fail on one chosen id show
 * that an action stores all its rows or none. Most amounts rest on a cost of 1200 over 5 years,
 * which is 20.00 a month.
 */
#include "core/config/backend.h"
#include "core/data/local_entity_repository.h"
#include "core/l10n/app_l10n_provider.h"
#include "features/assets/data/assets_repositories.h"
#include "features/assets/domain/fixed_asset_codec.h"
#include "features/assets/actions/assets_controller.h"
#include "features/companies/data/companies_repository.h"
#include "features/demo/domain/demo_seed.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/assets/domain/asset_posting.h"
#include "support/demo_content.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;

namespace {

const QString company = QStringLiteral("co");

// The demo journal, except that staging the entry with `failingId` fails while `failing` is set.
class FlakyJournal : public LocalEntityRepository<JournalEntry> {
public:
    FlakyJournal()
        : LocalEntityRepository<JournalEntry>(std::make_shared<JournalEntryCodec>())
    {
    }
    void stageUpsert(ChangeSet& set, const JournalEntry& entry) override
    {
        // Only the one entry fails. Others in the same change set can be staged already, which is
        // what lets a test tell staging from storing.
        if (failing && entry.id == failingId)
            throw AppException(QStringLiteral("journal offline"));
        LocalEntityRepository<JournalEntry>::stageUpsert(set, entry);
    }
    QString failingId;
    bool failing = false;
};

// Leaves the residual value, the category and the posting state at their defaults. With no
// residual the monthly amount is cost / (years x 12), so 1200 over 5 years gives 20.00.
FixedAsset assetOf(const char* id, double cost, int years, QDate bought)
{
    FixedAsset asset;
    asset.id = QString::fromLatin1(id);
    asset.companyId = company;
    asset.name = QStringLiteral("Asset ") + asset.id;
    asset.cost = cost;
    asset.usefulLifeYears = years;
    asset.purchaseDate = bought;
    return asset;
}

// Makes the register side look as if posting had run, with the amount taken from the asset's own
// schedule: 1200 over 5 years, bought in January and posted through March, gives 60.00. It writes
// no journal entries; a test that needs them stores them itself.
FixedAsset postedThrough(FixedAsset asset, QDate month)
{
    asset.depreciatedThrough = month;
    asset.accumulated = asset.accumulatedThrough(month);
    return asset;
}

// A demo backend on a chosen day with company "co" selected (or none).
class Books {
public:
    // The day passed in decides which month is the last complete one. The journal is created here
    // and handed to the container, so a test can make it fail and read its rows without going
    // through a provider.
    explicit Books(QDate today, std::optional<QString> selected = company)
        : journal_(std::make_shared<FlakyJournal>())
        , container_({backendProvider.overrideWithValue(Backend::local),
                      merivane::testing::fixedClockAt(QDateTime(today, QTime(10, 0))),
                      merivane::testing::selectedCompanyAt(selected),
                      journalRepositoryProvider.overrideWithValue(journal_)})
    {
        // Both providers stay watched for the life of the fixture: the controller keeps its state
        // between calls, and the asset list keeps receiving what is stored.
        controllerWatch_ = container_.listen(assetsControllerProvider, [](const AsyncValue<Void>&) {});
        assetsWatch_ = container_.listen(assetsStreamProvider, [](const AsyncValue<QList<FixedAsset>>&) {});
    }

    void store(const QList<FixedAsset>& assets)
    {
        for (const FixedAsset& asset : assets)
            await(container_.read(assetsRepositoryProvider)->upsert(asset));
        // The upserts finish before the watched list has caught up, so this waits for the list to
        // reach the given size. The sizes are compared as a whole, so pass the complete register,
        // not just the assets to add.
        runEventsUntil([&] { return this->assets().size() == assets.size(); });
    }
    void storeEntry(JournalEntry entry) { await(journal_->upsert(std::move(entry))); }

    // Empty while the stream has no value yet, so callers wait or settle before they rely on it.
    QList<FixedAsset> assets() { return container_.read(assetsStreamProvider).valueOr({}); }
    // An unknown id gives a default asset, so a wait can ask for an asset before it has arrived.
    FixedAsset asset(const QString& id)
    {
        for (const FixedAsset& a : assets())
            if (a.id == id)
                return a;
        return {};
    }
    QList<JournalEntry> journal() { return journal_->table().rows(); }
    // Sorted as text, which makes the result independent of the order of posting. Expected lists
    // have to be in text order too, where month 10 comes before month 2.
    QStringList entryIds()
    {
        QStringList ids;
        for (const JournalEntry& entry : journal())
            ids.append(entry.id);
        ids.sort();
        return ids;
    }
    // What the journal holds as depreciation of one asset.
    double journalTotalOf(const QString& assetId)
    {
        double total = 0;
        // Both fields are checked, because entries of other assets share the same source.
        for (const JournalEntry& entry : journal())
            if (entry.source == JournalSource::depreciation && entry.sourceId == assetId)
                total += entry.totalDebit();
        return total;
    }
    AssetsController& controller() { return container_.notifier(assetsControllerProvider); }
    ProviderContainer& container() { return container_; }
    FlakyJournal& flakyJournal() { return *journal_; }
    // Settles what the repositories and the automatic run have queued.
    void settle() { drainEvents(50); }

private:
    // The order of these members matters. The container is built from the journal, so the journal
    // comes first; the subscriptions come last, so they are destroyed before the container they
    // listen to.
    std::shared_ptr<FlakyJournal> journal_;
    ProviderContainer container_;
    ProviderSubscription controllerWatch_;
    ProviderSubscription assetsWatch_;
};

} // namespace

TEST(AutoDepreciation, PostsEveryMonthFromThePurchaseUpToLastMonthButNeverTheCurrentOne)
{
    Books books(QDate(2025, 6, 2));
    books.store({assetOf("a", 1200, 5, QDate(2025, 3, 15))});
    // Listening is what starts the automatic run. The subscription is held in a variable because
    // dropping it would end the listening at once.
    auto running = books.container().listen(autoDepreciationProvider, [](const Void&) {});
    // The run goes on in the background, so the test waits for its effect on the register and then
    // settles whatever is still queued.
    ASSERT_TRUE(runEventsUntil([&] { return books.asset(QStringLiteral("a")).depreciatedThrough.has_value(); }));
    books.settle();

    const FixedAsset posted = books.asset(QStringLiteral("a"));
    EXPECT_EQ(posted.depreciatedThrough, QDate(2025, 5, 1));
    // March counts as a full month although the purchase was on the 15th: March, April and May at
    // 20.00 make 60.00. June is still running on the 2nd and stays out.
    EXPECT_NEAR(posted.accumulated, 60.00, 0.005);
    EXPECT_EQ(books.entryIds(), (QStringList {"je-dep-a-2025-3", "je-dep-a-2025-4", "je-dep-a-2025-5"}));
    QList<QDate> dates;
    // Each entry is dated on the last day of its own month, not on the day of the run.
    for (const JournalEntry& entry : books.journal())
        dates.append(entry.date.date());
    std::sort(dates.begin(), dates.end());
    EXPECT_EQ(dates, (QList<QDate> {QDate(2025, 3, 31), QDate(2025, 4, 30), QDate(2025, 5, 31)}));
}

TEST(AutoDepreciation, OnTheFirstOfJanuaryPostsThroughDecember)
{
    Books books(QDate(2026, 1, 1));
    // Bought on the last day of November, the asset still gets November in full. From 1 January
    // the previous month lies in the year before, so a step back that changed only the month
    // number would fail here.
    books.store({assetOf("a", 1200, 5, QDate(2025, 11, 30))});
    auto running = books.container().listen(autoDepreciationProvider, [](const Void&) {});
    ASSERT_TRUE(runEventsUntil([&] { return books.asset(QStringLiteral("a")).depreciatedThrough.has_value(); }));
    books.settle();
    EXPECT_EQ(books.asset(QStringLiteral("a")).depreciatedThrough, QDate(2025, 12, 1));
    EXPECT_EQ(books.entryIds(), (QStringList {"je-dep-a-2025-11", "je-dep-a-2025-12"}));
}

// A stored amount that drifted from the schedule is put back on it, and the journal follows:
// without the re-posting the register would say 120.00 while the journal holds 60.00.
TEST(AutoDepreciation, RepairsADriftOfMoreThanHalfACentAndTheJournalFollows)
{
    struct Case {
        const char* name;
        double storedOffBy;
        bool repaired;
    };
    for (const Case& c : {Case {"off by 0.004", 0.004, false}, Case {"off by 0.01", 0.01, true}}) {
        SCOPED_TRACE(c.name);
        Books books(QDate(2025, 4, 2));
        FixedAsset asset = postedThrough(assetOf("a", 1200, 5, QDate(2025, 1, 10)), QDate(2025, 3, 1));
        // The journal gets its three entries of 20.00 first, so no month is missing and the drift
        // is the only thing the run could act on.
        for (QDate m(2025, 1, 1); m <= QDate(2025, 3, 1); m = m.addMonths(1))
            books.storeEntry(Posting::forDepreciation(asset, m));
        // Added after the entries were built, so only the register is off: 60.004 or 60.01 against
        // 60.00 in the journal.
        asset.accumulated += c.storedOffBy;
        books.store({asset});
        auto running = books.container().listen(autoDepreciationProvider, [](const Void&) {});
        // There is no change to wait for in the first case, so the test drains the events and then
        // looks.
        books.settle();
        const FixedAsset after = books.asset(QStringLiteral("a"));
        // The tolerance has to be this small to tell an untouched 60.004 from a repaired 60.00.
        EXPECT_NEAR(after.accumulated, c.repaired ? 60.00 : 60.004, 0.0001);
        EXPECT_EQ(after.depreciatedThrough, QDate(2025, 3, 1));
        // Still 60.00 after the repair: entries posted again replace those with the same ids and
        // are not added to them.
        EXPECT_NEAR(books.journalTotalOf(QStringLiteral("a")), 60.00, 0.005);
    }
}

TEST(AssetsController, RepairReplacesTheEntriesOfAnAssetWhoseCostAndPurchaseChangedAfterPosting)
{
    Books books(QDate(2025, 4, 2));
    const FixedAsset original = postedThrough(assetOf("a", 1200, 5, QDate(2025, 1, 10)), QDate(2025, 3, 1));
    for (QDate m(2025, 1, 1); m <= QDate(2025, 3, 1); m = m.addMonths(1))
        books.storeEntry(Posting::forDepreciation(original, m));
    // An entry of another asset, there to show that the repair removes entries by asset and does
    // not clear the journal.
    books.storeEntry(Posting::forDepreciation(assetOf("b", 600, 5, QDate(2025, 1, 1)), QDate(2025, 1, 1)));
    FixedAsset edited = original; // bought a month later, for twice the price
    edited.cost = 2400;
    edited.purchaseDate = QDate(2025, 2, 3);
    books.store({edited});

    // At this point the register and the journal still follow the old schedule: three months at
    // 20.00 from January.
    ASSERT_TRUE(await(books.controller().repair({edited})));
    books.settle();
    const FixedAsset repaired = books.asset(QStringLiteral("a"));
    // 2400 over 60 months is 40.00 a month, and from February through March that makes 80.00. The
    // last posted month stays March; only the start and the amounts move.
    EXPECT_NEAR(repaired.accumulated, 80.00, 0.005);
    EXPECT_EQ(repaired.depreciatedThrough, QDate(2025, 3, 1));
    EXPECT_EQ(books.entryIds(), (QStringList {"je-dep-a-2025-2", "je-dep-a-2025-3", "je-dep-b-2025-1"}))
        << "January is no month of the new schedule; other assets' entries stay";
    EXPECT_NEAR(books.journalTotalOf(QStringLiteral("a")), 80.00, 0.005);

    // Bought after everything posted: nothing of the schedule is posted any more.
    FixedAsset movedPast = repaired;
    // June lies after March, the last posted month, so no month remains that is both on the
    // schedule and posted. The repair then takes the asset back to its unposted state and removes
    // its entries.
    movedPast.purchaseDate = QDate(2025, 6, 1);
    books.store({movedPast});
    ASSERT_TRUE(await(books.controller().repair({movedPast})));
    books.settle();
    EXPECT_EQ(books.asset(QStringLiteral("a")).accumulated, 0);
    EXPECT_FALSE(books.asset(QStringLiteral("a")).depreciatedThrough.has_value());
    EXPECT_EQ(books.entryIds(), (QStringList {"je-dep-b-2025-1"}));
}

TEST(AssetsController, PostMonthPostsEachAssetThroughTheChosenMonth)
{
    Books books(QDate(2025, 7, 20));
    const QDate june(2025, 6, 1);
    FixedAsset disposed = assetOf("disposed", 1200, 5, QDate(2025, 1, 1));
    disposed.isDisposed = true;
    FixedAsset land = assetOf("land", 50000, 0, QDate(2020, 1, 1));
    land.category = AssetCategory::land;
    // One asset for each case: bought after June, posted through June already, posted through
    // April, bought on the last day of June, land without a useful life, and disposed of.
    books.store({
        assetOf("later", 1200, 5, QDate(2025, 7, 1)),
        postedThrough(assetOf("done", 1200, 5, QDate(2025, 1, 1)), june),
        postedThrough(assetOf("behind", 1200, 5, QDate(2025, 1, 1)), QDate(2025, 4, 1)),
        assetOf("lastday", 1200, 5, QDate(2025, 6, 30)),
        land,
        disposed,
    });
    const FixedAsset done = books.asset(QStringLiteral("done"));

    // The 17th stands for the whole month; the register records it as 1 June.
    ASSERT_TRUE(await(books.controller().postMonth(QDate(2025, 6, 17))));
    books.settle();
    // "behind" catches up on May as well as June. Land gets a single entry for the chosen month,
    // although it was bought in 2020.
    EXPECT_EQ(books.entryIds(), (QStringList {"je-dep-behind-2025-5", "je-dep-behind-2025-6", "je-dep-land-2025-6",
                                              "je-dep-lastday-2025-6"}));
    EXPECT_EQ(books.asset(QStringLiteral("done")), done) << "already posted through June";
    EXPECT_FALSE(books.asset(QStringLiteral("later")).depreciatedThrough.has_value());
    EXPECT_FALSE(books.asset(QStringLiteral("disposed")).depreciatedThrough.has_value());
    for (const char* id : {"behind", "lastday", "land"}) {
        SCOPED_TRACE(id);
        const FixedAsset posted = books.asset(QString::fromLatin1(id));
        EXPECT_EQ(posted.depreciatedThrough, june);
        // The fixture set the 80.00 for January through April in the register only, so it is added
        // to the journal's 40.00 before the two are compared.
        EXPECT_NEAR(books.journalTotalOf(posted.id) + (posted.id == "behind" ? 80.00 : 0), posted.accumulated, 0.005)
            << "register and journal agree (behind had 80.00 posted before)";
    }
    EXPECT_NEAR(books.asset(QStringLiteral("behind")).accumulated, 120.00, 0.005);
    // Land moves on to June with nothing accumulated, since it has no yearly rate to charge.
    EXPECT_EQ(books.asset(QStringLiteral("land")).accumulated, 0);

    // postPending never posts land.
    ASSERT_TRUE(await(books.controller().postPending(QDate(2025, 12, 1))));
    books.settle();
    EXPECT_EQ(books.asset(QStringLiteral("land")).depreciatedThrough, june);
}

TEST(AssetsController, AFailedJournalWriteStoresNothingAndTheNextRunWritesTheSameEntries)
{
    Books books(QDate(2025, 6, 2));
    books.store({assetOf("a", 1200, 5, QDate(2025, 3, 15))});
    // April lies between the other two months due, so a partial write would leave March or May
    // behind.
    books.flakyJournal().failingId = QStringLiteral("je-dep-a-2025-4");
    books.flakyJournal().failing = true;

    // A failure comes back as false and as an error in the controller's state; awaiting the call
    // does not throw.
    EXPECT_FALSE(await(books.controller().postPending(QDate(2025, 5, 1))));
    books.settle();
    EXPECT_TRUE(books.container().read(assetsControllerProvider).hasError());
    EXPECT_FALSE(books.asset(QStringLiteral("a")).depreciatedThrough.has_value());
    EXPECT_TRUE(books.entryIds().isEmpty()) << "March is not stored without April";

    books.flakyJournal().failing = false;
    // The ids are built from the asset and the month, so the second attempt arrives at the same
    // three entries. Because the register had not moved on, it starts from March again.
    EXPECT_TRUE(await(books.controller().postPending(QDate(2025, 5, 1))));
    books.settle();
    // A successful run also clears the error of the one before.
    EXPECT_FALSE(books.container().read(assetsControllerProvider).hasError());
    EXPECT_EQ(books.entryIds(), (QStringList {"je-dep-a-2025-3", "je-dep-a-2025-4", "je-dep-a-2025-5"}));
    EXPECT_EQ(books.asset(QStringLiteral("a")).depreciatedThrough, QDate(2025, 5, 1));
    EXPECT_NEAR(books.asset(QStringLiteral("a")).accumulated, 60.00, 0.005);
}

// Without the pairing, both imported "Laptop" rows would overwrite the first stored laptop.
TEST(AssetsController, ImportUpdatesStoredAssetsByNameOneForOneAndAddsTheRest)
{
    Books books(QDate(2025, 6, 2));
    // Posted for six months, so there is depreciation state that the import could wrongly reset.
    FixedAsset first = postedThrough(assetOf("l1", 1000, 5, QDate(2024, 1, 1)), QDate(2024, 6, 1));
    first.name = QStringLiteral("Laptop");
    first.category = AssetCategory::equipment;
    FixedAsset second = assetOf("l2", 1100, 5, QDate(2024, 2, 1));
    second.name = QStringLiteral("Laptop");
    books.store({first, second});

    // Every field that an import may change differs from the stored laptops, and so does the
    // category, which it must leave alone. That way each expectation below can tell the old value
    // from the new.
    const auto imported = [](const char* id, const char* name, double cost) {
        FixedAsset asset = assetOf(id, cost, 4, QDate(2024, 3, 1));
        asset.name = QString::fromLatin1(name);
        asset.account = QStringLiteral("0510");
        asset.residualValue = 50;
        asset.category = AssetCategory::other;
        return asset;
    };
    // Names are compared without outer blanks and without regard to case. Each stored asset is
    // used up by one row: n1 updates l1, n2 updates l2, n3 finds no laptop left and is added, and
    // n4 matches nothing.
    ASSERT_TRUE(await(books.controller().importAssets(
        {imported("n1", "  LAPTOP ", 1500), imported("n2", "laptop", 1600), imported("n3", "Laptop", 1700),
         imported("n4", "Printer", 300)})));
    books.settle();

    const QList<FixedAsset> stored = books.assets();
    // Two updated and two added; n1 and n2 do not appear under their own ids.
    ASSERT_EQ(stored.size(), 4);
    const FixedAsset updated = books.asset(QStringLiteral("l1"));
    EXPECT_EQ(updated.cost, 1500);
    EXPECT_EQ(updated.usefulLifeYears, 4);
    EXPECT_EQ(updated.purchaseDate, QDate(2024, 3, 1));
    EXPECT_EQ(updated.account, QStringLiteral("0510"));
    EXPECT_EQ(updated.residualValue, 50);
    EXPECT_EQ(updated.name, QStringLiteral("Laptop")) << "name, category and depreciation state stay";
    EXPECT_EQ(updated.category, AssetCategory::equipment);
    EXPECT_EQ(updated.depreciatedThrough, QDate(2024, 6, 1));
    // Compared with the amount from before the import: the new cost, life and date do not
    // recalculate what was already posted.
    EXPECT_EQ(updated.accumulated, first.accumulated);
    EXPECT_EQ(books.asset(QStringLiteral("l2")).cost, 1600);
    EXPECT_EQ(books.asset(QStringLiteral("n3")).cost, 1700) << "a third laptop is new";
    EXPECT_EQ(books.asset(QStringLiteral("n4")).name, QStringLiteral("Printer"));
}

// An import that fails at any row stores none of them, and says so in the chosen language, or in
// the default one where no preferences are open; imported again, it stores every row once.
TEST(AssetsController, AnImportThatFailsAtARowStoresNoneAndCompletesWhenDoneAgain)
{
    // The demo register, except that staging the asset "n3" fails while `failing` is set.
    class FlakyAssets : public LocalEntityRepository<FixedAsset> {
    public:
        FlakyAssets()
            : LocalEntityRepository<FixedAsset>(std::make_shared<FixedAssetCodec>())
        {
        }
        void stageUpsert(ChangeSet& set, const FixedAsset& asset) override
        {
            // Rows ahead of n3 are staged before the exception, so they would show up in the table
            // if staging alone stored them.
            if (failing && asset.id == QLatin1String("n3"))
                throw AppException(QStringLiteral("register offline"));
            LocalEntityRepository<FixedAsset>::stageUpsert(set, asset);
        }
        // Starts as true because the first import of each case has to fail; the test switches it
        // off before the second.
        bool failing = true;
    };
    struct Case {
        const char* name;
        QList<const char*> ids;
        const char* language; // none: no preferences open
        QString message;
    };
    // The failing row comes third of four, last of two, and first, so there are cases with and
    // without rows staged before it.
    for (const Case& c : {Case {"the third of four", {"n1", "n2", "n3", "n4"}, "en", "Nothing was stored. You can do it again: nothing is stored twice."},
                          Case {"without preferences", {"n1", "n3"}, nullptr, "Asgjë nuk u ruajt. Mund ta bëni sërish: asgjë nuk ruhet dy herë."},
                          Case {"the first", {"n3", "n4"}, "en", "Nothing was stored. You can do it again: nothing is stored twice."}}) {
        SCOPED_TRACE(c.name);
        auto assets = std::make_shared<FlakyAssets>();
        std::vector<Override> overrides {backendProvider.overrideWithValue(Backend::local),
                                         merivane::testing::fixedClockAt(QDateTime(QDate(2025, 6, 2), QTime(10, 0))),
                                         merivane::testing::selectedCompanyAt(company),
                                         assetsRepositoryProvider.overrideWithValue(assets)};
        // Added only when a language is given. Without it the message has to come out in the
        // default language instead of failing for lack of preferences.
        if (c.language)
            overrides.push_back(appL10nProvider.overrideWithValue(lookupAppL10n(QString::fromLatin1(c.language))));
        ProviderContainer container(std::move(overrides));
        const auto watch = container.listen(assetsControllerProvider, [](const AsyncValue<Void>&) {});
        QList<FixedAsset> imported;
        for (const char* id : c.ids)
            imported.append(assetOf(id, 100, 5, QDate(2025, 1, 1)));

        EXPECT_FALSE(await(container.notifier(assetsControllerProvider).importAssets(imported)));
        EXPECT_EQ(container.read(assetsControllerProvider).errorMessage(), c.message);
        // Read from the repository's own table, so nothing here depends on a watched list being up
        // to date.
        EXPECT_TRUE(assets->table().rows().isEmpty());
        assets->failing = false;
        // The same assets with the same ids go in again, and the row count then equals the number
        // imported, so the failed attempt left no duplicates.
        EXPECT_TRUE(await(container.notifier(assetsControllerProvider).importAssets(imported)));
        EXPECT_EQ(assets->table().rows().size(), imported.size());
    }
}

TEST(AssetsController, WithNoCompanySelectedTheActionsDoNothingAndSucceed)
{
    // No company is a normal state, not an error: the actions return true and the journal stays
    // empty.
    Books books(QDate(2025, 6, 2), std::nullopt);
    EXPECT_TRUE(await(books.controller().postMonth(QDate(2025, 5, 1))));
    EXPECT_TRUE(await(books.controller().postPending(QDate(2025, 5, 1))));
    EXPECT_TRUE(await(books.controller().repair({})));
    EXPECT_TRUE(books.journal().isEmpty());
}

namespace {

// The demo journal as the demo backend seeds it, counting the writes made to it.
class CountingJournal : public LocalEntityRepository<JournalEntry> {
public:
    explicit CountingJournal(QDate today)
        : LocalEntityRepository<JournalEntry>(std::make_shared<JournalEntryCodec>(), DemoSeed::journal(today))
    {
    }
    // Counted before the base class is called, so a write that fails there still counts as one
    // attempted.
    QCoro::Task<> upsert(JournalEntry entry) override
    {
        ++writes;
        co_await LocalEntityRepository<JournalEntry>::upsert(std::move(entry));
    }
    QCoro::Task<> delete_(QString id) override
    {
        ++writes;
        co_await LocalEntityRepository<JournalEntry>::delete_(std::move(id));
    }
    int writes = 0;
};

} // namespace

// The demo register once disagreed with its schedules, so opening the assets page of a fresh demo
// rewrote six assets and posted 96 back-dated entries.
TEST(AutoDepreciation, AFreshDemoNeedsNoWorkOnFirstDisplay)
{
    // The last complete month is November on the first day and December of the year before on the
    // second, so the seed has to follow the clock across a new year as well.
    for (const QDate today : {QDate(2026, 12, 14), QDate(2027, 1, 1)}) {
        for (const QString& selected : {DemoSeed::tradingCompanyId(), DemoSeed::consultingCompanyId()}) {
            SCOPED_TRACE(QString(today.toString(Qt::ISODate) + u' ' + selected).toStdString());
            // Seeded for the same day as the fixed clock. With another day the seeded entries
            // could end at a different month than the run expects, and it would have work to do.
            auto journal = std::make_shared<CountingJournal>(today);
            ProviderContainer container(merivane::testing::withDemoContent({backendProvider.overrideWithValue(Backend::local),
                                                                            merivane::testing::fixedClockAt(QDateTime(today, QTime(10, 0))),
                                                                            merivane::testing::selectedCompanyAt(selected),
                                                                            journalRepositoryProvider.overrideWithValue(journal)}));
            auto assets = container.listen(assetsStreamProvider, [](const AsyncValue<QList<FixedAsset>>&) {});
            // The copy taken next is the reference, so the list must have arrived; an empty one
            // would prove nothing about the demo assets.
            ASSERT_TRUE(runEventsUntil([&] { return !container.read(assetsStreamProvider).valueOr({}).isEmpty(); }));
            const QList<FixedAsset> before = container.read(assetsStreamProvider).valueOr({});
            auto running = container.listen(autoDepreciationProvider, [](const Void&) {});
            drainEvents(50);
            EXPECT_EQ(journal->writes, 0);
            // Whole assets are compared, so a rewrite that changes any compared field is noticed
            // even when no entry is posted.
            EXPECT_EQ(container.read(assetsStreamProvider).valueOr({}), before);
        }
    }
}

// Posting from a page that does not show the asset list: the stored assets are posted all the same.
TEST(AssetsController, PostingReadsTheStoredAssetsWithNothingWatchingTheList)
{
    // Both actions run on the same data and have to post the same months, each time on a fresh
    // journal and container.
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending ? "postPending" : "postMonth");
        auto journal = std::make_shared<FlakyJournal>();
        ProviderContainer container({backendProvider.overrideWithValue(Backend::local),
                                     merivane::testing::fixedClockAt(QDateTime(QDate(2025, 7, 20), QTime(10, 0))),
                                     merivane::testing::selectedCompanyAt(company), journalRepositoryProvider.overrideWithValue(journal)});
        // Written straight to the repository, with no listener on the asset list. An action that
        // took its assets from the last value of that list could find it empty and post nothing.
        await(container.read(assetsRepositoryProvider)->upsert(assetOf("van", 1200, 5, QDate(2025, 5, 1))));
        // Only the controller is watched, as on a page that offers the action without the list.
        auto keep = container.listen(assetsControllerProvider, [](const AsyncValue<Void>&) {});
        AssetsController& controller = container.notifier(assetsControllerProvider);
        ASSERT_TRUE(await(pending ? controller.postPending(QDate(2025, 6, 1)) : controller.postMonth(QDate(2025, 6, 1))));
        drainEvents(50);
        QStringList ids;
        for (const JournalEntry& entry : journal->table().rows())
            ids << entry.id;
        ids.sort();
        // Bought on 1 May and posted through June, so two entries are due; July is the current
        // month and was not asked for.
        EXPECT_EQ(ids, (QStringList {"je-dep-van-2025-5", "je-dep-van-2025-6"}));
    }
}
