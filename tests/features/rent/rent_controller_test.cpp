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

TEST(RentController, PostsEachDueLeaseOnceAndMovesItsHighWaterMark)
{
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local),
                                 merivane::testing::fixedClockAt(QDateTime(QDate(2025, 6, 1), QTime(9, 0))),
                                 selectedCompanyIdProvider.overrideWith([] { return std::make_shared<merivane::testing::FixedSelectedCompany>(QStringLiteral("c1")); })});
    auto sub = container.listen(rentControllerProvider, [](const auto&) {});
    auto leases = container.listen(rentsStreamProvider, [](const auto&) {});
    RentController& controller = container.notifier(rentControllerProvider);
    ASSERT_TRUE(await(controller.save(leaseOf("L1", true))));
    ASSERT_TRUE(await(controller.save(leaseOf("L2", false))));
    ASSERT_TRUE(runEventsUntil([&] { return container.read(rentsStreamProvider).valueOr({}).size() == 2; }));

    ASSERT_TRUE(await(controller.postMonth(QDate(2025, 3, 17))));
    ASSERT_TRUE(runEventsUntil([&] { return container.read(rentsStreamProvider).valueOr({}).first().postedThrough.has_value(); }));
    ASSERT_TRUE(await(controller.postMonth(QDate(2025, 3, 1))));
    QList<JournalEntry> journal = rowsOf(container, journalRepositoryProvider);
    ASSERT_EQ(idsOf(journal), QStringList({"je-rent-L1-2025-3"})) << "posted once; the inactive lease never";
    EXPECT_EQ(journal.first().lines.size(), 3);
    EXPECT_TRUE(journal.first().isBalanced());

    ASSERT_TRUE(await(controller.postMonth(QDate(2025, 5, 1))));
    ASSERT_TRUE(runEventsUntil([&] {
        const auto list = container.read(rentsStreamProvider).valueOr({});
        return !list.isEmpty() && list.first().postedThrough == QDateTime(QDate(2025, 5, 1), QTime(0, 0));
    }));
    ASSERT_TRUE(await(controller.postMonth(QDate(2025, 4, 1))));
    EXPECT_EQ(idsOf(rowsOf(container, journalRepositoryProvider)), QStringList({"je-rent-L1-2025-3", "je-rent-L1-2025-5"}))
        << "posting a later month first skips the months between";
    EXPECT_FALSE(container.read(rentControllerProvider).hasError());
}
