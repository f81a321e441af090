/*
 * Stores three leave requests through a container with the local backend and a fixed company, then
 * checks that the leave stream delivers them with the latest first day on top.
 */
#include "core/config/backend.h"
#include "features/companies/data/companies_repository.h"
#include "features/payroll/data/payroll_repositories.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::runEventsUntil;

namespace {
LeaveRequest leaveFrom(const QString& id, QDate from)
{
    LeaveRequest l;
    l.id = id;
    l.companyId = QStringLiteral("c1");
    l.employeeId = QStringLiteral("e1");
    l.from = l.to = l.requestedOn = QDateTime(from, QTime(0, 0));
    return l;
}
} // namespace

TEST(PayrollRepositories, LeavesComeLatestFirstDayFirst)
{
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local),
                                 selectedCompanyIdProvider.overrideWith([] { return std::make_shared<merivane::testing::FixedSelectedCompany>(QStringLiteral("c1")); })});
    auto repo = container.read(leavesRepositoryProvider);
    // Stored as March, July, May, which is neither the expected order nor its reverse, so the
    // result has to come from sorting.
    await(repo->upsert(leaveFrom("march", QDate(2025, 3, 3))));
    await(repo->upsert(leaveFrom("july", QDate(2025, 7, 1))));
    await(repo->upsert(leaveFrom("may", QDate(2025, 5, 5))));
    auto sub = container.listen(leavesStreamProvider, [](const auto&) {});
    // A stream still loading reads as an empty list here, so the wait ends only once all three
    // have arrived.
    ASSERT_TRUE(runEventsUntil([&] { return container.read(leavesStreamProvider).valueOr({}).size() == 3; }));
    QStringList ids;
    for (const LeaveRequest& l : container.read(leavesStreamProvider).valueOr({}))
        ids << l.id;
    EXPECT_EQ(ids, QStringList({"july", "may", "march"}));
}
