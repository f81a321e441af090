/*
 * Runs the ledger repositories through a ProviderContainer with the backend overridden to local,
 * so provider wiring and storage are tested together. Mappings go in through upsert and come back
 * through watch or through the providers for the selected company. Delivery takes the event loop,
 * which is why events are drained or run before a result is checked. A journal watch must also end
 * when its container is destroyed.
 */
#include "core/config/backend.h"
#include "core/data/local_entity_repository.h"
#include "features/companies/data/companies_repository.h"
#include "features/ledger/data/ledger_repositories.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::drainEvents;

namespace {
// Given in UTC so that the fixed clock does not depend on the time zone of the machine.
const QDateTime writtenAt(QDate(2024, 3, 5), QTime(9, 30), Qt::UTC);
} // namespace

TEST(LedgerRepositories, DemoBackendKeepsOneMappingPerCompanyAndASaveReplacesIt)
{
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local), merivane::testing::fixedClockAt(writtenAt)});
    auto repo = container.read(accountMappingRepositoryProvider);
    ASSERT_NE(dynamic_cast<LocalEntityRepository<CompanyAccountMapping>*>(repo.get()), nullptr);
    EXPECT_EQ(container.read(accountMappingRepositoryProvider), repo) << "one repository for the whole run";

    QList<CompanyAccountMapping> latest;
    auto sub = repo->watch(QStringLiteral("co-a")).listen([&](const QList<CompanyAccountMapping>& rows) { latest = rows; });
    const auto receivables = AccountMapping::empty().set(AccountPurpose::receivables, QStringLiteral("1210"));
    await(repo->upsert({QStringLiteral("co-a"), receivables}));
    await(repo->upsert({QStringLiteral("co-b"), AccountMapping::empty()}));
    // A save replaces the whole mapping, so this one is built from receivables: set returns a
    // changed mapping that still holds 1210. Built from the empty mapping it would lose that code.
    await(repo->upsert({QStringLiteral("co-a"), receivables.set(AccountPurpose::cash, QStringLiteral("1010"))}));
    drainEvents();
    ASSERT_EQ(latest.size(), 1);
    EXPECT_EQ(latest[0].mapping.of(AccountPurpose::cash), QStringLiteral("1010"));
    EXPECT_EQ(latest[0].mapping.of(AccountPurpose::receivables), QStringLiteral("1210"));
}

TEST(LedgerRepositories, TheJournalRepositoryIsDisposedWithItsContainer)
{
    // The flag and the subscription are declared outside the block to outlive the container. The
    // done callback writes to ended by reference and may run as late as the drain after the block.
    bool ended = false;
    Subscription sub;
    {
        ProviderContainer container({backendProvider.overrideWithValue(Backend::local)});
        auto repo = container.read(journalRepositoryProvider);
        sub = repo->watch(QStringLiteral("co-a")).listen([](const QList<JournalEntry>&) {}, {}, [&ended]() { ended = true; });
        drainEvents();
        EXPECT_FALSE(ended);
    }
    drainEvents();
    EXPECT_TRUE(ended);
}


TEST(LedgerRepositories, SelectedCompanysMappingIsItsStoredRowElseTheEmptyMapping)
{
    const auto receivables = AccountMapping::empty().set(AccountPurpose::receivables, QStringLiteral("1210"));
    struct Case {
        const char* name;
        std::optional<QString> selected;
        QString receivablesCode;
    };
    // Every round stores 1210 for co-a; 1200 is what the empty mapping gives for receivables and
    // so marks the fallback.
    for (const Case& c : {Case {"no company selected", std::nullopt, QStringLiteral("1200")},
                          Case {"company with a stored mapping", QStringLiteral("co-a"), QStringLiteral("1210")},
                          Case {"company without one", QStringLiteral("co-b"), QStringLiteral("1200")}}) {
        SCOPED_TRACE(c.name);
        const auto selected = c.selected;
        ProviderContainer container({backendProvider.overrideWithValue(Backend::local),
                                     merivane::testing::fixedClockAt(writtenAt),
                                     merivane::testing::selectedCompanyAt(selected)});
        await(container.read(accountMappingRepositoryProvider)->upsert({QStringLiteral("co-a"), receivables}));
        auto sub = container.listen(accountMappingProvider, [](const AccountMapping&) {});
        // Two cases expect the fallback code, so a check made before the stream has a value could
        // pass without the stored rows having been consulted.
        ASSERT_TRUE(merivane::testing::runEventsUntil([&] { return container.read(accountMappingStreamProvider).hasValue(); }));
        EXPECT_EQ(container.read(accountMappingProvider).of(AccountPurpose::receivables), c.receivablesCode);
    }
}
