/*
 * Runs the rent controller against local repositories and checks what posting a month leaves
 * behind in the journal and on the leases. Saving a lease rounds its rent; postMonth then writes
 * one entry for each month still unbooked, up to the chosen one, and moves the lease's
 * postedThrough forward. The entries and the leases of a run are stored together or not at all,
 * which the failing repositories and the faulty committer put to the test. Results arrive through
 * streams, so the tests run the event loop until the expected state shows before they go on.
 */
#include "core/config/backend.h"
#include "core/data/local_entity_repository.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/rent/domain/rent_contract_codec.h"
#include "support/failing_repository.h"
#include "support/faulty_committer.h"
#include "features/companies/data/companies_repository.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/rent/data/rent_repositories.h"
#include "features/rent/actions/rent_controller.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::FailingRepository;
using merivane::testing::SetFault;
using merivane::testing::runEventsUntil;

namespace {
RentContract leaseOf(const QString& id, bool active)
{
    RentContract lease;
    lease.id = id;
    lease.companyId = QStringLiteral("c1");
    lease.partnerId = QStringLiteral("p-qira");
    lease.description = QStringLiteral("Lokali");
    lease.monthlyRent = 450;
    // There is no end date, so an active lease owes every month from January 2025 up to the one
    // posted.
    lease.startsOn = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
    lease.isActive = active;
    return lease;
}

template <class T>
QList<T> rowsOf(ProviderContainer& container, const Provider<std::shared_ptr<EntityRepository<T>>>& repository)
{
    // The optional tells a list that has not arrived yet from one that arrived empty. If nothing
    // arrives the check below fails, and the caller gets an empty list.
    std::optional<QList<T>> rows;
    auto sub = container.read(repository)->watch(QStringLiteral("c1")).listen([&](const QList<T>& list) { rows = list; });
    EXPECT_TRUE(runEventsUntil([&] { return rows.has_value(); }));
    return rows.value_or(QList<T> {});
}

QStringList idsOf(const QList<JournalEntry>& entries)
{
    QStringList ids;
    for (const JournalEntry& entry : entries)
        ids << entry.id;
    // Sorted so that the comparisons do not depend on the order in which the repository returns
    // rows. The order is that of text, in which "2025-10" would come before "2025-2"; the months
    // used here have one digit.
    ids.sort();
    return ids;
}
} // namespace

// The member order matters: the container is built from the committer and the two repositories, so
// these come before it, and the subscriptions taken from it come after. Members are destroyed in
// reverse, which ends the subscriptions while the container still exists.
class RentControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<merivane::testing::FaultyCommitter> committer = std::make_shared<merivane::testing::FaultyCommitter>();
    // Kept under its own type so that a test can set the write at which it fails; the container
    // receives the same object as a plain repository.
    std::shared_ptr<FailingRepository<JournalEntry>> journal = std::make_shared<FailingRepository<JournalEntry>>(
        std::make_shared<LocalEntityRepository<JournalEntry>>(std::make_shared<JournalEntryCodec>()));
    std::shared_ptr<FailingRepository<RentContract>> rents = std::make_shared<FailingRepository<RentContract>>(
        std::make_shared<LocalEntityRepository<RentContract>>(
            std::make_shared<RentContractCodec>(std::make_shared<FixedClock>(QDateTime(QDate(2025, 6, 1), QTime(9, 0))))));
    ProviderContainer container {{backendProvider.overrideWithValue(Backend::local),
                                  merivane::testing::fixedClockAt(QDateTime(QDate(2025, 6, 1), QTime(9, 0))),
                                  selectedCompanyIdProvider.overrideWith([] {
                                      return std::make_shared<merivane::testing::FixedSelectedCompany>(QStringLiteral("c1"));
                                  }),
                                  journalRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<JournalEntry>>(journal)),
                                  rentRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<RentContract>>(rents)),
                                  changeSetCommitterProvider.overrideWithValue(std::shared_ptr<ChangeSetCommitter>(committer))}};
    ProviderSubscription controllerWatch = container.listen(rentControllerProvider, [](const auto&) {});
    ProviderSubscription leasesWatch = container.listen(rentsStreamProvider, [](const auto&) {});

    RentController& controller() { return container.notifier(rentControllerProvider); }
    // Gives an empty list while the stream has no value, so a test has to wait for the expected
    // size before it relies on the content.
    QList<RentContract> leases() { return container.read(rentsStreamProvider).valueOr({}); }
    std::optional<RentContract> lease(const QString& id)
    {
        for (const RentContract& l : leases())
            if (l.id == id)
                return l;
        return std::nullopt;
    }
    // Waits for the lease to reach the month and returns false if it does not. The month has to be
    // given as its first day, because that is what a posting stores.
    bool postedThrough(const QString& id, QDate month)
    {
        return runEventsUntil([&] {
            const std::optional<RentContract> l = lease(id);
            return l && l->postedThrough == QDateTime(month, QTime(0, 0));
        });
    }
    QStringList entryIds() { return idsOf(rowsOf(container, journalRepositoryProvider)); }
    // Writes straight to the repository, past the controller, so the lease is stored exactly as
    // given, including an empty postedThrough.
    void store(const RentContract& l) { await(rents->upsert(l)); }
};

TEST_F(RentControllerTest, PostsEachDueLeaseOnceAndNeverAnInactiveOne)
{
    RentContract l1 = leaseOf("L1", true);
    // Starting in March leaves a single month to post, so one entry is the whole expected result.
    l1.startsOn = QDateTime(QDate(2025, 3, 5), QTime(0, 0));
    ASSERT_TRUE(await(controller().save(l1)));
    ASSERT_TRUE(await(controller().save(leaseOf("L2", false))));
    ASSERT_TRUE(runEventsUntil([&] { return leases().size() == 2; }));

    ASSERT_TRUE(await(controller().postMonth(QDate(2025, 3, 17))));
    ASSERT_TRUE(postedThrough("L1", QDate(2025, 3, 1)));
    // The same month again, given by another day: the run succeeds with nothing to do and adds no
    // second entry.
    ASSERT_TRUE(await(controller().postMonth(QDate(2025, 3, 1))));
    QList<JournalEntry> entries = rowsOf(container, journalRepositoryProvider);
    ASSERT_EQ(idsOf(entries), QStringList({"je-rent-L1-2025-3"})) << "posted once; the inactive lease never";
    // The three lines are the rent on the debit side, and the withholding and the remainder for
    // the landlord on the credit side.
    EXPECT_EQ(entries.first().lines.size(), 3);
    EXPECT_TRUE(entries.first().isBalanced());
    EXPECT_FALSE(container.read(rentControllerProvider).hasError());
}

// A lease from January entered in June and first posted for May books January to May, each month
// its own entry with its withholding; a lease posted through March books April and May; a month
// booked before is never booked again.
TEST_F(RentControllerTest, PostingALaterMonthPostsTheMonthsLeftBetween)
{
    ASSERT_TRUE(await(controller().save(leaseOf("L1", true))));
    ASSERT_TRUE(runEventsUntil([&] { return leases().size() == 1; }));
    ASSERT_TRUE(await(controller().postMonth(QDate(2025, 3, 1))));
    ASSERT_TRUE(postedThrough("L1", QDate(2025, 3, 1)));
    RentContract fresh = leaseOf("L3", true);
    // Starts in February and is saved after the first posting, so it still owes all its months
    // when May is posted.
    fresh.startsOn = QDateTime(QDate(2025, 2, 10), QTime(0, 0));
    ASSERT_TRUE(await(controller().save(fresh)));
    ASSERT_TRUE(runEventsUntil([&] { return leases().size() == 2; }));
    ASSERT_EQ(entryIds(), QStringList({"je-rent-L1-2025-1", "je-rent-L1-2025-2", "je-rent-L1-2025-3"}));

    // L1 already has January to March and gets two more entries; L3 gets February to May, four
    // entries. With the three stored before, that makes the nine counted further down.
    ASSERT_TRUE(await(controller().postMonth(QDate(2025, 5, 20))));
    ASSERT_TRUE(postedThrough("L1", QDate(2025, 5, 1)));
    ASSERT_TRUE(postedThrough("L3", QDate(2025, 5, 1)));
    const QList<JournalEntry> entries = rowsOf(container, journalRepositoryProvider);
    EXPECT_EQ(idsOf(entries), QStringList({"je-rent-L1-2025-1", "je-rent-L1-2025-2", "je-rent-L1-2025-3", "je-rent-L1-2025-4",
                                           "je-rent-L1-2025-5", "je-rent-L3-2025-2", "je-rent-L3-2025-3", "je-rent-L3-2025-4",
                                           "je-rent-L3-2025-5"}))
        << "the lease whose months were never booked books them from its start";
    for (const JournalEntry& entry : entries) {
        SCOPED_TRACE(entry.id.toStdString());
        ASSERT_EQ(entry.lines.size(), 3);
        // 9 % of 450.00 is 40.50 in every entry, including those posted late; the months are not
        // added up into one withholding.
        EXPECT_DOUBLE_EQ(entry.lines[1].credit, 40.50) << "each month withholds 9 %";
    }

    // April lies before what is already posted, so this run finds nothing to book and still
    // reports success.
    ASSERT_TRUE(await(controller().postMonth(QDate(2025, 4, 1))));
    EXPECT_EQ(rowsOf(container, journalRepositoryProvider).size(), 9) << "April is posted already";
    EXPECT_TRUE(postedThrough("L1", QDate(2025, 5, 1))) << "posting an earlier month never moves the lease back";
}

// Each write of a run fails in turn: the run stores nothing, and running it again gives what one
// clean run gives: every month once, and the leases marked.
TEST_F(RentControllerTest, ARunThatFailsAtAnyWriteCompletesOnRetryWithoutDoubling)
{
    RentContract a = leaseOf("La", true);
    // Posted through April, La owes February to April and Lb, which starts on 20 March, owes March
    // and April. These are the five ids of a clean run.
    a.startsOn = QDateTime(QDate(2025, 2, 1), QTime(0, 0));
    RentContract b = leaseOf("Lb", true);
    b.startsOn = QDateTime(QDate(2025, 3, 20), QTime(0, 0));
    const QStringList clean {"je-rent-La-2025-2", "je-rent-La-2025-3", "je-rent-La-2025-4", "je-rent-Lb-2025-3", "je-rent-Lb-2025-4"};
    // The run stages La's three entries, Lb's two entries, La and Lb: seven writes, five of entries.
    struct Step {
        const char* name;
        bool inJournal;
        int failFrom;
    };
    // The position is counted from 1 within one repository. The journal sees La's entries as
    // writes 1 to 3 and Lb's as 4 and 5, so Lb's second entry is 5; the leases are counted
    // separately, so marking Lb is 2. A position of 0 stands for a fault in committing the whole
    // set.
    for (const Step& step : {Step {"La's first entry", true, 1}, Step {"La's last entry", true, 3}, Step {"marking La", false, 1},
                             Step {"Lb's second entry", true, 5}, Step {"marking Lb", false, 2}, Step {"the set", true, 0}}) {
        SCOPED_TRACE(step.name);
        // The round before ended with a clean run, so its five entries have to go, or their months
        // would count as booked.
        for (const QString& id : entryIds())
            await(journal->deleteIn(QStringLiteral("c1"), id));
        // Leases of their own each round: the same request over the same books would be answered
        // as the round before it was.
        a.description = b.description = QString::fromUtf8(step.name);
        // Overwrites the marked lease of the round before with one that has no postedThrough.
        store(a);
        store(b);
        // Both leases have to appear unmarked before the run starts. The size is checked first
        // because lease() gives nothing for an unknown id, and dereferencing that is undefined.
        ASSERT_TRUE(runEventsUntil([&] { return leases().size() == 2 && !lease("La")->postedThrough && !lease("Lb")->postedThrough; }));
        // Storing the leases above went through the same failing repository, so the counts start
        // over here. That way the position in each step refers to the writes of the run itself.
        journal->writes = 0;
        rents->writes = 0;
        // One fault is queued and nothing clears it later, so it has to be used up by the first
        // commit for the retry to pass.
        if (step.failFrom == 0)
            committer->faults = {SetFault::beforeApplying};
        else if (step.inJournal)
            journal->failFromWrite = step.failFrom;
        else
            rents->failFromWrite = step.failFrom;
        EXPECT_FALSE(await(controller().postMonth(QDate(2025, 4, 30))));
        EXPECT_TRUE(container.read(rentControllerProvider).hasError());
        // Also covers the steps that fail late: when marking Lb fails, all five entries and La's
        // mark came before it, and none of the entries may remain.
        EXPECT_TRUE(entryIds().isEmpty()) << "nothing of a failed run is stored";
        EXPECT_FALSE(lease("La")->postedThrough.has_value());
        // Zero switches the failure off, so the retry can write everything. It must end with
        // exactly the ids and marks of a run that never failed.
        journal->failFromWrite = 0;
        rents->failFromWrite = 0;
        ASSERT_TRUE(await(controller().postMonth(QDate(2025, 4, 30))));
        EXPECT_EQ(entryIds(), clean);
        EXPECT_TRUE(postedThrough("La", QDate(2025, 4, 1)));
        EXPECT_TRUE(postedThrough("Lb", QDate(2025, 4, 1)));
    }
}

TEST_F(RentControllerTest, RentIsKeptAndPostedInCents)
{
    RentContract typed = leaseOf("L1", true);
    // Exactly half a cent, and a value a double holds exactly, so it shows the direction of
    // rounding: up to 450.13.
    typed.monthlyRent = 450.125;
    ASSERT_TRUE(await(controller().save(typed)));
    ASSERT_TRUE(runEventsUntil([&] { return lease(QStringLiteral("L1")).has_value(); }));
    EXPECT_DOUBLE_EQ(lease(QStringLiteral("L1"))->monthlyRent, 450.13);

    // A row written by another client keeps its decimals; its posting still balances.
    RentContract elsewhere = leaseOf("L4", true);
    elsewhere.monthlyRent = 450.125;
    // Goes past the controller, whose save would have rounded the rent to cents.
    await(container.read(rentRepositoryProvider)->upsert(elsewhere));
    ASSERT_TRUE(runEventsUntil([&] { return lease(QStringLiteral("L4")).has_value(); }));
    ASSERT_TRUE(await(controller().postMonth(QDate(2025, 3, 1))));
    std::optional<JournalEntry> entry;
    // The run also posts L1, and January and February for both leases, so the entry is picked by
    // its id and not by its position.
    for (const JournalEntry& e : rowsOf(container, journalRepositoryProvider))
        if (e.id == QLatin1String("je-rent-L4-2025-3"))
            entry = e;
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->lines.size(), 3);
    // The rent is rounded before it is split: 9 % of 450.13 is 40.5117, so 40.51 is withheld and
    // 409.62 remains, and the two add up to 450.13 again. Splitting 450.125 and rounding each part
    // would give 40.51 and 409.61, a cent less than the debit.
    EXPECT_DOUBLE_EQ(entry->lines[0].debit, 450.13);
    EXPECT_EQ(entry->lines[1].account, QStringLiteral("2500"));
    EXPECT_DOUBLE_EQ(entry->lines[1].credit, 40.51);
    EXPECT_EQ(entry->lines[2].account, QStringLiteral("2000"));
    EXPECT_DOUBLE_EQ(entry->lines[2].credit, 409.62);
    EXPECT_TRUE(entry->isBalanced());
}
