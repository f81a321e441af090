#include "core/config/backend.h"
#include "features/companies/data/companies_repository.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/rent/data/rent_repositories.h"
#include "features/rent/presentation/rent_controller.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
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
    lease.startsOn = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
    lease.isActive = active;
    return lease;
}

template <class T>
QList<T> rowsOf(ProviderContainer& container, const Provider<std::shared_ptr<EntityRepository<T>>>& repository)
{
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
    ids.sort();
    return ids;
}
} // namespace

class RentControllerTest : public ::testing::Test {
protected:
    ProviderContainer container {{backendProvider.overrideWithValue(Backend::local),
                                  merivane::testing::fixedClockAt(QDateTime(QDate(2025, 6, 1), QTime(9, 0))),
                                  selectedCompanyIdProvider.overrideWith([] {
                                      return std::make_shared<merivane::testing::FixedSelectedCompany>(QStringLiteral("c1"));
                                  })}};
    ProviderSubscription controllerWatch = container.listen(rentControllerProvider, [](const auto&) {});
    ProviderSubscription leasesWatch = container.listen(rentsStreamProvider, [](const auto&) {});

    RentController& controller() { return container.notifier(rentControllerProvider); }
    QList<RentContract> leases() { return container.read(rentsStreamProvider).valueOr({}); }
    std::optional<RentContract> lease(const QString& id)
    {
        for (const RentContract& l : leases())
            if (l.id == id)
                return l;
        return std::nullopt;
    }
    bool postedThrough(const QString& id, QDate month)
    {
        return runEventsUntil([&] {
            const std::optional<RentContract> l = lease(id);
            return l && l->postedThrough == QDateTime(month, QTime(0, 0));
        });
    }
};

TEST_F(RentControllerTest, PostsEachDueLeaseOnceAndNeverAnInactiveOne)
{
    ASSERT_TRUE(await(controller().save(leaseOf("L1", true))));
    ASSERT_TRUE(await(controller().save(leaseOf("L2", false))));
    ASSERT_TRUE(runEventsUntil([&] { return leases().size() == 2; }));

    ASSERT_TRUE(await(controller().postMonth(QDate(2025, 3, 17))));
    ASSERT_TRUE(postedThrough("L1", QDate(2025, 3, 1)));
    ASSERT_TRUE(await(controller().postMonth(QDate(2025, 3, 1))));
    QList<JournalEntry> journal = rowsOf(container, journalRepositoryProvider);
    ASSERT_EQ(idsOf(journal), QStringList({"je-rent-L1-2025-3"})) << "posted once; the inactive lease never";
    EXPECT_EQ(journal.first().lines.size(), 3);
    EXPECT_TRUE(journal.first().isBalanced());
    EXPECT_FALSE(container.read(rentControllerProvider).hasError());
}

// Posting a later month first used to move the lease past the months between, whose rent and
// withholding were then never booked.
TEST_F(RentControllerTest, PostingALaterMonthPostsTheMonthsLeftBetween)
{
    ASSERT_TRUE(await(controller().save(leaseOf("L1", true))));
    RentContract fresh = leaseOf("L3", true);
    fresh.startsOn = QDateTime(QDate(2025, 2, 10), QTime(0, 0));
    ASSERT_TRUE(await(controller().save(fresh)));
    ASSERT_TRUE(runEventsUntil([&] { return leases().size() == 2; }));
    RentContract l1 = *lease(QStringLiteral("L1"));
    l1.postedThrough = QDateTime(QDate(2025, 3, 1), QTime(0, 0));
    ASSERT_TRUE(await(controller().save(l1)));
    ASSERT_TRUE(postedThrough("L1", QDate(2025, 3, 1)));

    ASSERT_TRUE(await(controller().postMonth(QDate(2025, 5, 20))));
    ASSERT_TRUE(postedThrough("L1", QDate(2025, 5, 1)));
    ASSERT_TRUE(postedThrough("L3", QDate(2025, 5, 1)));
    EXPECT_EQ(idsOf(rowsOf(container, journalRepositoryProvider)),
              QStringList({"je-rent-L1-2025-4", "je-rent-L1-2025-5", "je-rent-L3-2025-5"}))
        << "the lease never posted before posts the month alone";

    ASSERT_TRUE(await(controller().postMonth(QDate(2025, 4, 1))));
    EXPECT_EQ(rowsOf(container, journalRepositoryProvider).size(), 3) << "April is posted already";
}

TEST_F(RentControllerTest, RentIsKeptAndPostedInCents)
{
    RentContract typed = leaseOf("L1", true);
    typed.monthlyRent = 450.125;
    ASSERT_TRUE(await(controller().save(typed)));
    ASSERT_TRUE(runEventsUntil([&] { return lease(QStringLiteral("L1")).has_value(); }));
    EXPECT_DOUBLE_EQ(lease(QStringLiteral("L1"))->monthlyRent, 450.13);

    // A row written by another client keeps its decimals; its posting still balances.
    RentContract elsewhere = leaseOf("L4", true);
    elsewhere.monthlyRent = 450.125;
    await(container.read(rentRepositoryProvider)->upsert(elsewhere));
    ASSERT_TRUE(runEventsUntil([&] { return lease(QStringLiteral("L4")).has_value(); }));
    ASSERT_TRUE(await(controller().postMonth(QDate(2025, 3, 1))));
    std::optional<JournalEntry> entry;
    for (const JournalEntry& e : rowsOf(container, journalRepositoryProvider))
        if (e.id == QLatin1String("je-rent-L4-2025-3"))
            entry = e;
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->lines.size(), 3);
    EXPECT_DOUBLE_EQ(entry->lines[0].debit, 450.13);
    EXPECT_EQ(entry->lines[1].account, QStringLiteral("2500"));
    EXPECT_DOUBLE_EQ(entry->lines[1].credit, 40.51);
    EXPECT_EQ(entry->lines[2].account, QStringLiteral("2000"));
    EXPECT_DOUBLE_EQ(entry->lines[2].credit, 409.62);
    EXPECT_TRUE(entry->isBalanced());
}
