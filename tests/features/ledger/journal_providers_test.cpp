/*
 * Runs the ledger's providers and controller in a container with the local backend and a chosen
 * company. Entries written to the repository flow through journalStreamProvider, filtered by
 * company and sorted by date, into balancesProvider. The controller's post sits in front of the
 * repository: it turns away unbalanced entries, returns whether it wrote, and keeps its outcome as
 * a state. Results arrive through the event loop, so the tests wait for or drain events before
 * they check.
 */
#include "core/config/backend.h"
#include "features/companies/data/companies_repository.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/actions/ledger_controller.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;

namespace {

// The starting point for the tests' containers; nullopt stands for no selected company.
std::vector<Override> demoWithSelected(std::optional<QString> companyId)
{
    return {backendProvider.overrideWithValue(Backend::local),
            merivane::testing::selectedCompanyAt(companyId)};
}

// Debit and credit are separate so that a test can build an entry that does not balance.
JournalEntry entryOf(const char* id, const char* companyId, QDate day, double debit, double credit)
{
    JournalEntry entry;
    entry.id = QString::fromLatin1(id);
    entry.companyId = QString::fromLatin1(companyId);
    entry.date = QDateTime(day, QTime(0, 0));
    entry.lines = {{QStringLiteral("1000"), debit, 0, {}, std::nullopt}, {QStringLiteral("7000"), 0, credit, {}, std::nullopt}};
    return entry;
}

QStringList entryIdsOf(const QList<JournalEntry>& entries)
{
    QStringList ids;
    for (const JournalEntry& entry : entries)
        ids << entry.id;
    return ids;
}

} // namespace

TEST(JournalProviders, SelectedCompanysJournalSortedByDateWithItsBalances)
{
    ProviderContainer container(demoWithSelected(QStringLiteral("c1")));
    auto repository = container.read(journalRepositoryProvider);
    // The later entry goes in first, so the order expected below can only come from sorting. The
    // 99 of c2 would show in the balance if the company filter failed.
    await(repository->upsert(entryOf("late", "c1", QDate(2025, 3, 31), 30, 30)));
    await(repository->upsert(entryOf("early", "c1", QDate(2025, 1, 2), 10, 10)));
    await(repository->upsert(entryOf("other company", "c2", QDate(2025, 2, 1), 99, 99)));
    // The subscription is held for the whole test, so the provider stays listened to while events
    // run.
    auto sub = container.listen(balancesProvider, [](const Balances&) {});
    ASSERT_TRUE(runEventsUntil([&] { return container.read(balancesProvider).entries().size() == 2; }));
    EXPECT_EQ(entryIdsOf(container.read(journalStreamProvider).valueOr({})), (QStringList {"early", "late"}));
    EXPECT_NEAR(container.read(balancesProvider).balance(QStringLiteral("1000")), 40, 0.005);

    // A write after the first result must reach the balances without the test asking anew, and
    // land between the two earlier days. Account 7000 then holds 10 + 30 + 5 = 45.
    await(repository->upsert(entryOf("middle", "c1", QDate(2025, 2, 15), 5, 5)));
    ASSERT_TRUE(runEventsUntil([&] { return container.read(balancesProvider).entries().size() == 3; }));
    EXPECT_EQ(entryIdsOf(container.read(journalStreamProvider).valueOr({})), (QStringList {"early", "middle", "late"}));
    EXPECT_NEAR(container.read(balancesProvider).balance(QStringLiteral("7000")), 45, 0.005);
}

TEST(JournalProviders, WithoutASelectedCompanyTheJournalIsEmpty)
{
    ProviderContainer container(demoWithSelected(std::nullopt));
    await(container.read(journalRepositoryProvider)->upsert(entryOf("e1", "c1", QDate(2025, 1, 2), 10, 10)));
    auto sub = container.listen(balancesProvider, [](const Balances&) {});
    // Waits for a loaded value, because an empty list is also what a stream that has not answered
    // would seem to give.
    ASSERT_TRUE(runEventsUntil([&] { return container.read(journalStreamProvider).hasValue(); }));
    // The fallback holds one entry, so a missing value would fail this check and not pass for an
    // empty journal.
    EXPECT_TRUE(container.read(journalStreamProvider).valueOr({QList<JournalEntry>(1)}).isEmpty());
    EXPECT_EQ(container.read(balancesProvider).balance(QStringLiteral("1000")), 0);
}

TEST(LedgerController, PostWritesOnlyBalancedEntries)
{
    struct Case {
        const char* name;
        double debit;
        double credit;
        bool written;
    };
    // 100.004 rounds to 100.00 and matches the credit, while 99.99 stays a cent short: the check
    // compares rounded totals and not the raw amounts.
    for (const Case& c : {Case {"a cent short", 100.00, 99.99, false},
                          Case {"totals equal in cents", 100.004, 100.00, true}}) {
        SCOPED_TRACE(c.name);
        ProviderContainer container(demoWithSelected(QStringLiteral("c1")));
        QList<JournalEntry> stored;
        // Watches the repository directly, so the test sees what was written and not what the
        // controller reports. The list is declared before the subscription and so outlives the
        // callback that fills it.
        auto sub = container.read(journalRepositoryProvider)->watch(QStringLiteral("c1")).listen([&](const QList<JournalEntry>& rows) {
            stored = rows;
        });
        auto keep = container.listen(ledgerControllerProvider, [](const AsyncValue<Void>&) {});
        // Lets the controller finish its first build, so the state read after post is the outcome
        // of post.
        ASSERT_TRUE(runEventsUntil([&] { return container.read(ledgerControllerProvider).hasValue(); }));

        const bool posted = await(container.notifier(ledgerControllerProvider).post(entryOf("m1", "c1", QDate(2025, 1, 2), c.debit, c.credit)));
        // Gives the watch time to deliver. In the refused case this also gives an unwanted write
        // the chance to show up.
        drainEvents();
        EXPECT_EQ(posted, c.written);
        EXPECT_EQ(stored.size(), c.written ? 1 : 0);
        const AsyncValue<Void> state = container.read(ledgerControllerProvider);
        EXPECT_FALSE(state.isLoading());
        // An unbalanced entry is a refusal and not a failure: the caller learns of it from the
        // false result, and the state carries no error.
        EXPECT_FALSE(state.hasError());
    }
}

TEST(LedgerController, PostingTheSameIdAgainReplacesTheEntry)
{
    ProviderContainer container(demoWithSelected(QStringLiteral("c1")));
    QList<JournalEntry> stored;
    auto sub = container.read(journalRepositoryProvider)->watch(QStringLiteral("c1")).listen([&](const QList<JournalEntry>& rows) {
        stored = rows;
    });
    auto keep = container.listen(ledgerControllerProvider, [](const AsyncValue<Void>&) {});
    auto& controller = container.notifier(ledgerControllerProvider);
    EXPECT_TRUE(await(controller.post(entryOf("opening-c1-2025", "c1", QDate(2025, 1, 1), 500, 500))));
    // Both calls use the same id, so the second must leave one entry with 800, not two entries and
    // not a sum of 1300.
    EXPECT_TRUE(await(controller.post(entryOf("opening-c1-2025", "c1", QDate(2025, 1, 1), 800, 800))));
    drainEvents();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].lines[0].debit, 800);
}

namespace {
// A journal whose writes and reads by id fail, as a hosted table does when the service refuses them.
class RefusingJournal : public EntityRepository<JournalEntry> {
public:
    // The watches answer at once with an empty list, so a listener gets a value and only the
    // refused calls fail.
    Stream<QList<JournalEntry>> watch(const QString&) override { return Stream<QList<JournalEntry>>::value({}); }
    Stream<QList<JournalEntry>> watchMany(const QList<QString>&) override { return Stream<QList<JournalEntry>>::value({}); }
    QCoro::Task<> upsert(JournalEntry) override
    {
        fail(QStringLiteral("permission denied"));
        // The co_return makes this a coroutine, so the failure is kept in the task and surfaces
        // when it is awaited, not at the call.
        co_return;
    }
    QCoro::Task<std::optional<JournalEntry>> getById(QString, QString) override
    {
        fail(QStringLiteral("permission denied"));
        co_return std::nullopt;
    }
    QCoro::Task<> delete_(QString) override { co_return; }
    QCoro::Task<> deleteIn(QString, QString) override
    {
        fail(QStringLiteral("permission denied"));
        co_return;
    }
    void dispose() override {}
};
} // namespace

TEST(LedgerController, AFailedWriteEndsInTheErrorStateWithoutThrowing)
{
    std::vector<Override> overrides = demoWithSelected(QStringLiteral("c1"));
    // Added to the usual overrides, so only the journal is replaced and the selected company stays
    // as in the other tests.
    overrides.push_back(journalRepositoryProvider.overrideWithValue(std::make_shared<RefusingJournal>()));
    ProviderContainer container(overrides);
    auto keep = container.listen(ledgerControllerProvider, [](const AsyncValue<Void>&) {});
    // The entry balances, so it passes the controller's own check and reaches the refusing write.
    // Awaiting must give false here; an exception that escaped would fail the test.
    const bool posted = await(container.notifier(ledgerControllerProvider).post(entryOf("m1", "c1", QDate(2025, 1, 2), 10, 10)));
    EXPECT_FALSE(posted);
    const AsyncValue<Void> state = container.read(ledgerControllerProvider);
    // Stops here if there is no error, since the message below is read from it. Unlike an
    // unbalanced entry, a failed write does leave its reason in the state.
    ASSERT_TRUE(state.hasError());
    EXPECT_EQ(state.errorMessage(), QStringLiteral("permission denied"));
}
