/*
 * Checks watchQuery, which turns a fetch into a stream that reads again when its tables change.
 * Listening starts a first read at once and joins a realtime channel; the join, a row change or a
 * refresh event then starts a debounce timer, and one more read follows when it ends. Tests that
 * pass withRefresh() fire that timer by hand through ManualTimers, and the others let it run on
 * its own. Results are collected in values, and counting fetches or the service's reads shows
 * whether a burst led to one read or several.
 */
#include "core/supabase/live_query.h"
#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/manual_timers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QCoroSignal>
#include <QCoroTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace merivane {
namespace {

using testing::FakeSupabase;
using testing::ManualTimers;
using testing::runEventsUntil;

class LiveQuery : public ::testing::Test {
protected:
    LiveQuery()
    {
        fake.defineTable(QStringLiteral("invoices"));
        fake.defineTable(QStringLiteral("journal_entries"));
        client = std::make_shared<SupabaseClient>(fake.settings());
        // Reconnects after 20 ms, so the test that drops the connection does not sit through a
        // longer delay.
        client->realtime().setReconnectDelaysMs({20});
    }

    // A fetch that counts its calls and answers with the call's number.
    std::function<QCoro::Task<int>()> countingFetch()
    {
        return [this]() -> QCoro::Task<int> { co_return ++fetches; };
    }

    // Gives a test both ends of the debounce: refresh stands in for a change, and timers records
    // the timers without letting them run out by themselves.
    WatchQueryOptions withRefresh()
    {
        WatchQueryOptions options;
        options.refresh = refresh.stream();
        options.startTimer = timers.starter();
        return options;
    }

    // A fetch of how many invoices company c-1 has, through the client.
    std::function<QCoro::Task<int>()> companyInvoices()
    {
        // A lambda coroutine reads its captures from the closure, not from its own frame, so the
        // returned function has to stay alive while a call is running.
        return [this]() -> QCoro::Task<int> {
            const QList<Row> rows = co_await client->from(QStringLiteral("invoices")).eq(QStringLiteral("company_id"), "c-1").fetch();
            co_return int(rows.size());
        };
    }

    bool joined() { return !fake.joinedTopics().isEmpty(); }
    // Counts the joins the fake has received, including those it holds back unanswered, whereas
    // joined() asks for topics that are in place.
    qsizetype joinsSent() const
    {
        const QList<Row> messages = fake.realtimeMessages();
        return std::count_if(messages.begin(), messages.end(), [](const Row& m) { return m[3] == "phx_join"; });
    }
    int invoiceReads() const { return fake.count("GET", QStringLiteral("/rest/v1/invoices")); }

    // With hand-fired timers, before anything else happens: the channel's join starts the debounce
    // (the only timer so far); fires it and waits for the read's value or error.
    bool readOnceJoined(const QStringList* errors = nullptr)
    {
        // Values and errors are added up when a list is given, so a read that fails ends the wait
        // as well as one that succeeds.
        const qsizetype before = values.size() + (errors ? errors->size() : 0);
        if (!runEventsUntil([&] { return !timers.started.empty(); }))
            return false;
        // Holds only if no other timer was started before, so call this ahead of the first refresh
        // event.
        EXPECT_EQ(timers.started.size(), 1u);
        EXPECT_TRUE(joined());
        timers.fireAll();
        return runEventsUntil([&] { return values.size() + (errors ? errors->size() : 0) > before; });
    }

    FakeSupabase fake;
    std::shared_ptr<SupabaseClient> client;
    StreamController<Void> refresh = StreamController<Void>::broadcast();
    ManualTimers timers;
    int fetches = 0;
    QList<int> values;
};

TEST_F(LiveQuery, FetchesAtOnceOnceTheChannelJoinsAndOnceAfterABurst)
{
    Stream<int> stream = watchQuery<int>(client, countingFetch(), {QStringLiteral("invoices")}, withRefresh());
    EXPECT_EQ(fetches, 0) << "nothing happens before a listener starts";
    auto subscription = stream.listen([this](const int& v) { values.append(v); });
    ASSERT_TRUE(runEventsUntil([&] { return values.size() == 1; }));
    EXPECT_EQ(timers.started.size(), 0u) << "the first result does not wait for the debounce";
    ASSERT_TRUE(readOnceJoined());
    EXPECT_EQ(timers.started.front().delayMs, 150) << "the join's read waits for the debounce like a change";

    // Two changes (say 100 ms apart): the second restarts the 150 ms timer, so one fetch follows it.
    refresh.add(Void {});
    // Waiting for the timer before adding the next event makes sure that the second one meets a
    // running debounce. The started list keeps replaced timers, so it counts 1 for the join, then
    // 2 and 3.
    ASSERT_TRUE(runEventsUntil([&] { return timers.started.size() == 2; }));
    refresh.add(Void {});
    ASSERT_TRUE(runEventsUntil([&] { return timers.started.size() == 3; }));
    // Three timers were started, yet one is pending: the join's has fired and the second was
    // dropped when the third replaced it.
    EXPECT_EQ(timers.pending(), 1);
    EXPECT_EQ(timers.started.back().delayMs, 150);
    EXPECT_EQ(fetches, 2);
    timers.fireAll();
    ASSERT_TRUE(runEventsUntil([&] { return values.size() == 3; }));
    EXPECT_EQ(values, (QList<int> {1, 2, 3}));
    EXPECT_EQ(fetches, 3);
}

// Only the result of the fetch started last may stay on screen, whatever order the answers come in.
TEST_F(LiveQuery, ALateEarlierFetchNeverOverwritesALaterOne)
{
    // Declared before the subscription, so it is still there when the subscription ends.
    QTimer slowAnswer;
    slowAnswer.setSingleShot(true);
    const auto fetch = [&]() -> QCoro::Task<int> {
        // Kept in a local because fetches moves on while a call hangs: the third call would
        // otherwise answer 4 and look like the later one.
        const int call = ++fetches;
        if (call == 3) {
            // The timer itself is awaited (awaiting its timeout signal binds a null reference); it
            // runs until the test restarts it with no delay.
            slowAnswer.start(std::chrono::hours(1));
            co_await slowAnswer;
        }
        co_return call;
    };
    auto subscription = watchQuery<int>(client, fetch, {QStringLiteral("invoices")}, withRefresh())
                            .listen([this](const int& v) { values.append(v); });
    ASSERT_TRUE(runEventsUntil([&] { return values.size() == 1; }));
    ASSERT_TRUE(readOnceJoined()); // fetch 2
    refresh.add(Void {});
    ASSERT_TRUE(runEventsUntil([&] { return timers.started.size() == 2; }));
    timers.fireAll(); // fetch 3 starts and hangs
    refresh.add(Void {});
    ASSERT_TRUE(runEventsUntil([&] { return timers.started.size() == 3; }));
    timers.fireAll(); // fetch 4 answers at once
    ASSERT_TRUE(runEventsUntil([&] { return values.size() == 3; }));
    // Lets the third call finish now, after the fourth has already delivered its value.
    slowAnswer.start(0);
    // The count is already 4, so this really waits for the timer to fire; draining afterwards
    // gives the late answer time to arrive, if it were let through.
    ASSERT_TRUE(runEventsUntil([&] { return fetches == 4 && !slowAnswer.isActive(); }));
    testing::drainEvents();
    EXPECT_EQ(values, (QList<int> {1, 2, 4}));
}

TEST_F(LiveQuery, AFailedFetchIsAnErrorEventAndTheStreamStaysOpen)
{
    const auto fetch = [&]() -> QCoro::Task<int> {
        // Counts before failing, so the next call is number 2 and its value shows which read it
        // came from.
        if (++fetches == 1)
            fail(QStringLiteral("offline"));
        co_return fetches;
    };
    QStringList errors;
    auto subscription = watchQuery<int>(client, fetch, {QStringLiteral("invoices")}, withRefresh())
                            .listen([this](const int& v) { values.append(v); },
                                    [&](std::exception_ptr e) { errors.append(errorMessageOf(e)); });
    ASSERT_TRUE(runEventsUntil([&] { return errors.size() == 1; }));
    EXPECT_EQ(errors.front(), QStringLiteral("offline"));
    // Passing the errors sets the starting count to 1, from no values and one error, so the old
    // error does not end the wait.
    ASSERT_TRUE(readOnceJoined(&errors));
    EXPECT_EQ(values, QList<int> {2}) << "the next read still reaches the listener";
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(LiveQuery, CancellingStopsThePendingTimerAndRemovesTheChannel)
{
    auto subscription = watchQuery<int>(client, countingFetch(), {QStringLiteral("invoices")}, withRefresh())
                            .listen([this](const int& v) { values.append(v); });
    ASSERT_TRUE(runEventsUntil([&] { return values.size() == 1; }));
    ASSERT_TRUE(readOnceJoined());
    refresh.add(Void {});
    ASSERT_TRUE(runEventsUntil([&] { return timers.started.size() == 2; }));
    // Copied before cancelling, so that the callback can still be called once its timer is gone.
    const auto pendingFire = timers.started.back().fire;

    subscription.cancel();
    EXPECT_EQ(timers.pending(), 0);
    pendingFire(); // even a timer that fires anyway does not fetch
    refresh.add(Void {});
    testing::drainEvents();
    // The first read and the one after the join; neither the stray timer nor the later refresh
    // event added a third.
    EXPECT_EQ(fetches, 2);
    // Leaving a channel goes over the connection, so the fake learns of it some time after
    // cancel() has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !joined(); }, 5000));
    EXPECT_TRUE(client->realtime().channels().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake.realtimeConnectionCount() == 0; }, 5000));
}

TEST_F(LiveQuery, ListensToEveryTableWithTheFilterOnlyWhenItIsComplete)
{
    // A null filter means that the join must not have the field at all; an empty text in its place
    // would not pass.
    struct Case {
        const char* name;
        std::optional<QString> column;
        std::optional<Row> value;
        const char* filter;
    };
    const QList<Case> cases {
        {"column and value", QStringLiteral("company_id"), Row("c-1"), "company_id=eq.c-1"},
        {"column without value", QStringLiteral("company_id"), std::nullopt, nullptr},
        {"value without column", std::nullopt, Row("c-1"), nullptr},
        {"neither", std::nullopt, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake keeps the messages of earlier rounds, so the wait below looks for growth and
        // not for a first message.
        const qsizetype before = fake.realtimeMessages().size();
        WatchQueryOptions options;
        options.filterColumn = c.column;
        options.filterValue = c.value;
        auto subscription = watchQuery<int>(client, countingFetch(),
                                            {QStringLiteral("invoices"), QStringLiteral("journal_entries")}, options)
                                .listen([](const int&) {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return fake.realtimeMessages().size() > before; }, 5000));
        const Row join = fake.realtimeMessages().back();
        EXPECT_EQ(join[3], "phx_join");
        // The topic names the tables in the given order, joined by a comma, and ends in a number
        // of at least 16 digits.
        static const QRegularExpression name(QStringLiteral("^realtime:watch:invoices,journal_entries:\\d{16,}$"));
        EXPECT_TRUE(name.match(QString::fromStdString(join[2].get<std::string>())).hasMatch()) << join[2];
        const Row changes = join[4]["config"]["postgres_changes"];
        ASSERT_EQ(changes.size(), 2u);
        // The one filter applies to both tables: with column company_id and value c-1, each entry
        // has "company_id=eq.c-1".
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(changes[i]["event"], "*");
            EXPECT_EQ(changes[i]["schema"], "public");
            if (c.filter)
                EXPECT_EQ(changes[i]["filter"], c.filter);
            else
                EXPECT_FALSE(changes[i].contains("filter"));
        }
        EXPECT_EQ(changes[0]["table"], "invoices");
        EXPECT_EQ(changes[1]["table"], "journal_entries");
    }
}

TEST_F(LiveQuery, RowChangesOfTheCompanyFetchAgain)
{
    WatchQueryOptions options;
    options.filterColumn = QStringLiteral("company_id");
    options.filterValue = Row("c-1");
    auto subscription = watchQuery<int>(client, companyInvoices(), {QStringLiteral("invoices")}, options)
                            .listen([this](const int& v) { values.append(v); });
    // The first read, and one more once the channel has joined.
    ASSERT_TRUE(runEventsUntil([&] { return values == QList<int> {0, 0}; }));
    EXPECT_EQ(invoiceReads(), 2);

    fake.putRow(QStringLiteral("invoices"), Row {{"id", "x"}, {"company_id", "c-2"}}); // another company: no event
    fake.putRow(QStringLiteral("invoices"), Row {{"id", "a"}, {"company_id", "c-1"}});
    fake.putRow(QStringLiteral("invoices"), Row {{"id", "b"}, {"company_id", "c-1"}});
    ASSERT_TRUE(runEventsUntil([&] { return values.size() == 3; }));
    // The values go 0, 0, 2 and never 1: both rows of the company were written before the debounce
    // ended.
    EXPECT_EQ(values.back(), 2);
    EXPECT_EQ(invoiceReads(), 3) << "one fetch for the burst";
}

// The first read runs while the channel is still joining, and nothing announces a change made before
// the join: the join itself reads again, so the change shows without waiting for another one.
TEST_F(LiveQuery, AChangeMadeBeforeTheChannelJoinedShowsOnceItJoins)
{
    // The fake receives the join but leaves it unanswered, which stretches the gap between the
    // first read and the join for as long as the test needs.
    fake.setJoinsHeld(true);
    auto subscription = watchQuery<int>(client, companyInvoices(), {QStringLiteral("invoices")})
                            .listen([this](const int& v) { values.append(v); });
    // Both have to be over before the row is written: a first read still on its way could
    // otherwise return 1 and hide a missing second read.
    ASSERT_TRUE(runEventsUntil([&] { return values == QList<int> {0} && joinsSent() == 1; }));
    fake.putRow(QStringLiteral("invoices"), Row {{"id", "a"}, {"company_id", "c-1"}});
    ASSERT_FALSE(fake.listensTo(QStringLiteral("invoices"))) << "no one hears the change";

    fake.setJoinsHeld(false);
    ASSERT_TRUE(runEventsUntil([&] { return values.size() == 2; }));
    EXPECT_EQ(values, (QList<int> {0, 1}));
    EXPECT_EQ(invoiceReads(), 2);
}

// The same after a reconnect: a change made while the connection was down shows once the channel
// has joined again on the new one.
TEST_F(LiveQuery, AChangeMadeWhileTheConnectionWasDownShowsOnceTheChannelJoinsAgain)
{
    auto subscription = watchQuery<int>(client, companyInvoices(), {QStringLiteral("invoices")})
                            .listen([this](const int& v) { values.append(v); });
    ASSERT_TRUE(runEventsUntil([&] { return values == QList<int> {0, 0}; }));

    // Held before the connection is dropped, because a quick reconnect could otherwise join again
    // before the row is written.
    fake.setJoinsHeld(true);
    fake.dropConnections();
    // The second join shows that the client is back on a new connection, and listensTo that it
    // does not hear changes there yet.
    ASSERT_TRUE(runEventsUntil([&] { return joinsSent() == 2 && !fake.listensTo(QStringLiteral("invoices")); }));
    EXPECT_EQ(fake.realtimeConnectionsOpened(), 2);
    fake.putRow(QStringLiteral("invoices"), Row {{"id", "a"}, {"company_id", "c-1"}});

    fake.setJoinsHeld(false);
    ASSERT_TRUE(runEventsUntil([&] { return values.size() == 3; }));
    // No change event could deliver the 1, so it comes from the read that the renewed join
    // started.
    EXPECT_EQ(values, (QList<int> {0, 0, 1}));
    EXPECT_EQ(invoiceReads(), 3);
}

} // namespace
} // namespace merivane
