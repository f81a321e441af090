#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QTest>

namespace merivane {
namespace {

using testing::FakeSupabase;

class Realtime : public ::testing::Test {
protected:
    Realtime()
    {
        fake.defineTable(QStringLiteral("invoices"));
        client = std::make_shared<SupabaseClient>(fake.settings());
        client->realtime().setReconnectDelaysMs({20});
    }

    std::shared_ptr<RealtimeChannel> listen(const QString& name, const QString& filter, QStringList* heard)
    {
        auto channel = client->channel(name);
        channel->onPostgresChanges({QStringLiteral("*"), QStringLiteral("public"), QStringLiteral("invoices"), filter},
                                   [heard](const PostgresChange& change) {
                                       heard->append(change.eventType + QLatin1Char(' ')
                                                     + QString::fromStdString(change.record.value("id", change.oldRecord.value("id", ""))));
                                   });
        channel->subscribe([this](ChannelStatus status, const QString&) { statuses.append(status); });
        return channel;
    }

    bool bothJoined() { return fake.joinedTopics().size() == 2; }

    FakeSupabase fake;
    std::shared_ptr<SupabaseClient> client;
    QList<ChannelStatus> statuses;
};

TEST_F(Realtime, ChangesReachTheListenersWhoseFilterTheyMatch)
{
    QStringList companyOne;
    QStringList everyone;
    auto filtered = listen(QStringLiteral("one"), QStringLiteral("company_id=eq.c-1"), &companyOne);
    auto all = listen(QStringLiteral("all"), QString(), &everyone);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bothJoined() && statuses.size() == 2; }, 5000));
    EXPECT_EQ(statuses, (QList<ChannelStatus> {ChannelStatus::subscribed, ChannelStatus::subscribed}));
    EXPECT_EQ(fake.realtimeConnectionCount(), 1) << "one socket carries every channel";
    EXPECT_EQ(fake.realtimeUrlOfLastConnection().path(), QStringLiteral("/realtime/v1/websocket"));

    fake.putRow(QStringLiteral("invoices"), Row {{"id", "a"}, {"company_id", "c-2"}});
    fake.putRow(QStringLiteral("invoices"), Row {{"id", "b"}, {"company_id", "c-1"}});
    fake.removeRow(QStringLiteral("invoices"), QStringLiteral("b"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return everyone.size() == 3 && companyOne.size() == 2; }, 5000));
    EXPECT_EQ(everyone, (QStringList {"INSERT a", "INSERT b", "DELETE b"}));
    EXPECT_EQ(companyOne, (QStringList {"INSERT b", "DELETE b"}));
}

TEST_F(Realtime, RejoinsEveryChannelAfterTheConnectionDrops)
{
    QStringList heard;
    QStringList other;
    auto first = listen(QStringLiteral("one"), QString(), &heard);
    auto second = listen(QStringLiteral("two"), QString(), &other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bothJoined(); }, 5000));

    fake.dropConnections();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.realtimeConnectionCount() == 0; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bothJoined(); }, 5000));
    fake.putRow(QStringLiteral("invoices"), Row {{"id", "a"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 1 && other.size() == 1; }, 5000));
}

TEST_F(Realtime, AnUnansweredHeartbeatDropsAndReopensTheConnection)
{
    client->realtime().setHeartbeatIntervalMs(30);
    QStringList heard;
    auto channel = listen(QStringLiteral("one"), QString(), &heard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.joinedTopics().size() == 1; }, 5000));
    const auto heartbeats = [&] {
        const QList<Row> messages = fake.realtimeMessages();
        return std::count_if(messages.begin(), messages.end(),
                             [](const Row& m) { return m[3] == "heartbeat" && m[2] == "phoenix"; });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return heartbeats() >= 2; }, 5000)) << "answered heartbeats keep going";

    // Silent: the next heartbeat goes unanswered, the one after it gives up on the socket, and the
    // channel joins again on a new one once the service answers again.
    // (The fake may still hold the dropped socket's subscription for a moment, so the rejoin is read
    // from the client's own status.)
    client->realtime().setPushTimeoutMs(100);
    const qsizetype subscribedBefore = statuses.count(ChannelStatus::subscribed);
    fake.setRealtimeSilent(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.realtimeConnectionsOpened() >= 2; }, 5000));
    fake.setRealtimeSilent(false);
    // The service answers again: give its answers time, so a busy machine does not drop the new socket
    // as well before the change below reaches it.
    client->realtime().setPushTimeoutMs(5000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return statuses.count(ChannelStatus::subscribed) > subscribedBefore; }, 5000));
    // A change sent while a busy machine is still swapping sockets can go to the one being dropped
    // (changes are not replayed after a reconnection), so changes keep coming until one is heard.
    for (int i = 0; i < 25 && heard.isEmpty(); ++i) {
        fake.putRow(QStringLiteral("invoices"), Row {{"id", "a"}});
        QTest::qWaitFor([&] { return !heard.isEmpty(); }, 200);
    }
    EXPECT_FALSE(heard.isEmpty()) << "changes reach the channel on its new connection";
}

TEST_F(Realtime, RemovingTheLastChannelLeavesAndCloses)
{
    QStringList heard;
    auto channel = listen(QStringLiteral("one"), QString(), &heard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.joinedTopics().size() == 1; }, 5000));
    testing::await(client->removeChannel(channel));
    EXPECT_EQ(fake.realtimeMessages().back()[3], "phx_leave");
    EXPECT_TRUE(fake.joinedTopics().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake.realtimeConnectionCount() == 0; }, 5000));
    fake.putRow(QStringLiteral("invoices"), Row {{"id", "a"}});
    testing::drainEvents();
    EXPECT_TRUE(heard.isEmpty());
}

class Tokens : public AccessTokenSource {
public:
    QString token;
    QString accessToken() const override { return token; }
    QCoro::Task<bool> refreshAccessToken() override { co_return false; }
};

TEST_F(Realtime, TheAccessTokenTravelsWithTheJoinAndAfterEachChange)
{
    auto tokens = std::make_shared<Tokens>();
    tokens->token = QStringLiteral("user-token-1");
    client->setAccessTokenSource(tokens);
    QStringList heard;
    auto channel = listen(QStringLiteral("one"), QString(), &heard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return statuses.contains(ChannelStatus::subscribed); }, 5000));
    const auto lastOf = [&](const char* event) {
        Row found;
        for (const Row& m : fake.realtimeMessages())
            if (m[3] == event)
                found = m;
        return found;
    };
    EXPECT_EQ(lastOf("phx_join")[4]["access_token"], "user-token-1");

    tokens->token = QStringLiteral("user-token-2");
    client->accessTokenChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lastOf("access_token").is_null(); }, 5000));
    EXPECT_EQ(lastOf("access_token")[4]["access_token"], "user-token-2");
    EXPECT_EQ(lastOf("access_token")[2], "realtime:one");
}

} // namespace
} // namespace merivane
