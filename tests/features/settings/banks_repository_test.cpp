/*
 * Tests how a firm's bank names are read, saved and passed on to watchers, in the local repository
 * and in the one over Supabase. In both, a missing or empty list reads as the default names, so
 * saving an empty list restores the default. Streams deliver on the event loop, so the tests run
 * events before they look at the collected values.
 */
#include "core/supabase/supabase_client.h"
#include "features/firm/data/banks_repository.h"
#include "features/law/domain/default_banks.h"
#include "support/fake_supabase.h"
#include "support/stream_values.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

TEST(BanksColumn, KeepsTheTextsOfAnArrayOnly)
{
    struct Case {
        const char* name;
        const char* json;
        QStringList names;
    };
    // Entries that are not text are skipped, so the mixed array keeps "A" and "B". A column that
    // is no array gives an empty list instead of an error.
    const Case cases[] = {
        {"null", "null", {}},
        {"a number", "5", {}},
        {"empty", "[]", {}},
        {"mixed", R"(["A", 5, "B", null])", {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bankNamesOfColumn(Row::parse(c.json)), c.names);
    }
}

TEST(LocalBanks, AFirmWithoutAListReadsTheDefaultAndSavesReachItsOwnStreamsOnly)
{
    LocalBanksRepository repository;
    StreamValues<QStringList> f1(repository.watch("f1"));
    StreamValues<QStringList> f2(repository.watch("f2"));
    drainEvents();
    // The whole history is compared, so a second delivery of the same list would fail as well.
    EXPECT_EQ(f1.values, QList<QStringList> {defaultBankNames()});
    await(repository.save("f1", {"A", "B"}));
    drainEvents();
    EXPECT_EQ(f1.values.last(), (QStringList {"A", "B"}));
    // Still only the first value: the save for f1 sent nothing to the stream of f2.
    EXPECT_EQ(f2.values.size(), 1);
    await(repository.save("f1", {}));
    drainEvents();
    EXPECT_EQ(f1.values.last(), defaultBankNames()) << "restoring stores an empty list, read as the default";
    // A watcher that arrives after the saves gets the current state as its first value, already
    // turned into the default names.
    StreamValues<QStringList> later(repository.watch("f1"));
    drainEvents();
    EXPECT_EQ(later.values, QList<QStringList> {defaultBankNames()});
}

TEST(SupabaseBanks, ReadsTheBanksColumnAndSavesOnlyIt)
{
    FakeSupabase fake;
    fake.defineTable("firms", {"id", "name", "banks"});
    // The rows and the unknown id "nobody" cover a list with a stray number, a null column and a
    // firm without a row.
    fake.putRow("firms", Row::parse(R"({"id":"f1","name":"Zyra","banks":["A",5,"B"]})"));
    fake.putRow("firms", Row::parse(R"({"id":"f2","name":"Tjeter","banks":null})"));
    SupabaseBanksRepository repository(std::make_shared<SupabaseClient>(fake.settings()));
    StreamValues<QStringList> f1(repository.watch("f1"));
    StreamValues<QStringList> f2(repository.watch("f2"));
    StreamValues<QStringList> none(repository.watch("nobody"));
    ASSERT_TRUE(runEventsUntil([&] { return !f1.values.isEmpty() && !f2.values.isEmpty() && !none.values.isEmpty(); }, 100000));
    EXPECT_EQ(f1.values.last(), (QStringList {"A", "B"}));
    EXPECT_EQ(f2.values.last(), defaultBankNames());
    EXPECT_EQ(none.values.last(), defaultBankNames());

    // Dropping the requests made by the reads leaves the save easier to single out.
    fake.clearRequests();
    await(repository.save("f1", {"Banka Fusha", "Banka Kodra"}));
    const QList<RecordedRequest> patches = [&] {
        QList<RecordedRequest> found;
        for (const RecordedRequest& r : fake.requests())
            if (r.method == "PATCH")
                found << r;
        return found;
    }();
    ASSERT_EQ(patches.size(), 1);
    EXPECT_TRUE(patches[0].path.endsWith("/firms"));
    // The filter limits the update to one firm's row; a PATCH without it would address the other
    // rows of the table too.
    EXPECT_EQ(patches[0].queryValue("id"), "eq.f1");
    // The full body is compared, so sending any further column, such as the name, would fail here.
    EXPECT_EQ(patches[0].json(), Row::parse(R"({"banks":["Banka Fusha","Banka Kodra"]})"));
    // The stream can deliver the new list later than save returns, so the test waits for it.
    ASSERT_TRUE(runEventsUntil([&] { return f1.values.last() == QStringList {"Banka Fusha", "Banka Kodra"}; }, 100000));
    EXPECT_EQ(fake.rows("firms").first()["name"], "Zyra");

    await(repository.save("f1", {}));
    ASSERT_TRUE(runEventsUntil([&] { return f1.values.last() == defaultBankNames(); }, 100000));
}
