#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QPointer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace merivane {
namespace {

using testing::FakeSupabase;
using testing::runEventsUntil;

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
    ASSERT_TRUE(runEventsUntil([&] { return bothJoined() && statuses.size() == 2; }));
    EXPECT_EQ(statuses, (QList<ChannelStatus> {ChannelStatus::subscribed, ChannelStatus::subscribed}));
    EXPECT_EQ(fake.realtimeConnectionCount(), 1) << "one socket carries every channel";
    EXPECT_EQ(fake.realtimeUrlOfLastConnection().path(), QStringLiteral("/realtime/v1/websocket"));

    fake.putRow(QStringLiteral("invoices"), Row {{"id", "a"}, {"company_id", "c-2"}});
    fake.putRow(QStringLiteral("invoices"), Row {{"id", "b"}, {"company_id", "c-1"}});
    fake.removeRow(QStringLiteral("invoices"), QStringLiteral("b"));
    ASSERT_TRUE(runEventsUntil([&] { return everyone.size() == 3 && companyOne.size() == 2; }));
    EXPECT_EQ(everyone, (QStringList {"INSERT a", "INSERT b", "DELETE b"}));
    EXPECT_EQ(companyOne, (QStringList {"INSERT b", "DELETE b"}));
}

TEST_F(Realtime, RejoinsEveryChannelAfterTheConnectionDrops)
{
    QStringList heard;
    QStringList other;
    auto first = listen(QStringLiteral("one"), QString(), &heard);
    auto second = listen(QStringLiteral("two"), QString(), &other);
    ASSERT_TRUE(runEventsUntil([&] { return bothJoined() && statuses.size() == 2; }));

    fake.dropConnections();
    ASSERT_TRUE(runEventsUntil([&] { return fake.realtimeConnectionCount() == 0; }));
    ASSERT_TRUE(runEventsUntil([&] { return bothJoined() && statuses.size() == 4; }));
    // Listeners read again on each join: changes made while the connection was down are never sent.
    EXPECT_EQ(statuses, QList<ChannelStatus>(4, ChannelStatus::subscribed)) << "a rejoin reports the join again";
    fake.putRow(QStringLiteral("invoices"), Row {{"id", "a"}});
    ASSERT_TRUE(runEventsUntil([&] { return heard.size() == 1 && other.size() == 1; }));
}

TEST_F(Realtime, AnUnansweredHeartbeatDropsAndReopensTheConnection)
{
    client->realtime().setHeartbeatIntervalMs(30);
    QStringList heard;
    auto channel = listen(QStringLiteral("one"), QString(), &heard);
    ASSERT_TRUE(runEventsUntil([&] { return fake.joinedTopics().size() == 1; }));
    const auto heartbeats = [&] {
        const QList<Row> messages = fake.realtimeMessages();
        return std::count_if(messages.begin(), messages.end(),
                             [](const Row& m) { return m[3] == "heartbeat" && m[2] == "phoenix"; });
    };
    ASSERT_TRUE(runEventsUntil([&] { return heartbeats() >= 2; })) << "answered heartbeats keep going";

    // Silent: the next heartbeat goes unanswered, the one after it gives up on the socket, and the
    // channel joins again on a new one once the service answers again.
    // (The fake may still hold the dropped socket's subscription for a moment, so the rejoin is read
    // from the client's own status.)
    client->realtime().setPushTimeoutMs(100);
    const qsizetype subscribedBefore = statuses.count(ChannelStatus::subscribed);
    fake.setRealtimeSilent(true);
    ASSERT_TRUE(runEventsUntil([&] { return fake.realtimeConnectionsOpened() >= 2; }));
    fake.setRealtimeSilent(false);
    // The service answers again: give its answers time, so a busy machine does not drop the new socket
    // as well before the change below reaches it.
    client->realtime().setPushTimeoutMs(5000);
    ASSERT_TRUE(runEventsUntil([&] { return statuses.count(ChannelStatus::subscribed) > subscribedBefore; }));
    // Changes are not replayed after a reconnection: the change goes out once the service holds the
    // channel on the new socket alone.
    ASSERT_TRUE(runEventsUntil([&] { return fake.realtimeConnectionCount() == 1 && fake.joinedTopics().size() == 1; }));
    fake.putRow(QStringLiteral("invoices"), Row {{"id", "a"}});
    EXPECT_TRUE(runEventsUntil([&] { return !heard.isEmpty(); })) << "changes reach the channel on its new connection";
}

TEST_F(Realtime, RemovingTheLastChannelLeavesAndCloses)
{
    QStringList heard;
    auto channel = listen(QStringLiteral("one"), QString(), &heard);
    ASSERT_TRUE(runEventsUntil([&] { return fake.joinedTopics().size() == 1; }));
    testing::await(client->removeChannel(channel));
    EXPECT_EQ(fake.realtimeMessages().back()[3], "phx_leave");
    EXPECT_TRUE(fake.joinedTopics().isEmpty());
    EXPECT_TRUE(runEventsUntil([&] { return fake.realtimeConnectionCount() == 0; }));
    // A channel joined afterwards hears the change, so the change has had its round trip by the
    // time the removed channel is checked.
    QStringList later;
    auto next = listen(QStringLiteral("two"), QString(), &later);
    ASSERT_TRUE(runEventsUntil([&] { return fake.joinedTopics().size() == 1; }));
    fake.putRow(QStringLiteral("invoices"), Row {{"id", "a"}});
    ASSERT_TRUE(runEventsUntil([&] { return later.size() == 1; }));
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
    ASSERT_TRUE(runEventsUntil([&] { return statuses.contains(ChannelStatus::subscribed); }));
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
    ASSERT_TRUE(runEventsUntil([&] { return !lastOf("access_token").is_null(); }));
    EXPECT_EQ(lastOf("access_token")[4]["access_token"], "user-token-2");
    EXPECT_EQ(lastOf("access_token")[2], "realtime:one");
}

// A realtime service that answers each join with the next reply of a script (the last one again
// when the script is used up) and can push any frame to the client: answers of shapes the real
// service never sends.
class ScriptedRealtime : public QObject {
public:
    explicit ScriptedRealtime(QList<Row> joinReplies)
        : joinReplies_(std::move(joinReplies))
    {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                socket_ = socket;
                connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) { answer(text); });
            }
        });
    }
    BackendSettings settings() const
    {
        return BackendSettings {QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())), QStringLiteral("key")};
    }
    void push(const Row& frame) { socket_->sendTextMessage(QString::fromStdString(frame.dump())); }
    int joins = 0;

private:
    void answer(const QString& text)
    {
        const Row message = Row::parse(text.toStdString());
        if (message[3] != "phx_join")
            return;
        const Row reply = joinReplies_.at(std::min<qsizetype>(joins++, joinReplies_.size() - 1));
        push(Row::array({message[0], message[1], message[2], "phx_reply", reply}));
    }
    QWebSocketServer server_ {QStringLiteral("scripted realtime"), QWebSocketServer::NonSecureMode};
    QPointer<QWebSocket> socket_;
    QList<Row> joinReplies_;
};

// A reply of the wrong type once threw out of the socket's signal and ended the program. Each of
// these is a refused join; the channel joins again and works once the service answers properly.
TEST(RealtimeReplies, AnUnreadableJoinReplyIsAChannelErrorAndTheChannelJoinsAgain)
{
    const Row good = Row::parse(R"({"status":"ok","response":{"postgres_changes":[{"id":7}]}})");
    for (const char* bad : {R"({"status":1})", R"("ok")", R"([])", R"({"status":"ok","response":{"postgres_changes":"invoices"}})",
                            R"({"status":"ok","response":{"postgres_changes":{"id":7}}})",
                            R"({"status":"error","response":"denied"})"}) {
        SCOPED_TRACE(bad);
        ScriptedRealtime service(QList<Row> {Row::parse(bad), good});
        auto client = std::make_shared<SupabaseClient>(service.settings());
        client->realtime().setReconnectDelaysMs({10});
        auto channel = client->channel(QStringLiteral("one"));
        QList<ChannelStatus> statuses;
        QStringList heard;
        channel->onPostgresChanges({QStringLiteral("*"), QStringLiteral("public"), QStringLiteral("invoices"), {}},
                                   [&heard](const PostgresChange& change) { heard.append(change.eventType); });
        channel->subscribe([&statuses](ChannelStatus status, const QString&) { statuses.append(status); });
        ASSERT_TRUE(runEventsUntil([&] { return statuses.size() == 2; }));
        EXPECT_EQ(statuses, (QList<ChannelStatus> {ChannelStatus::channelError, ChannelStatus::subscribed}));
        EXPECT_EQ(service.joins, 2);
    }
}

// Change frames of the wrong shape are passed over; the next sound one is heard.
TEST(RealtimeReplies, ChangeFramesOfTheWrongShapeArePassedOver)
{
    ScriptedRealtime service(QList<Row> {Row::parse(R"({"status":"ok","response":{"postgres_changes":[{"id":7}]}})")});
    auto client = std::make_shared<SupabaseClient>(service.settings());
    auto channel = client->channel(QStringLiteral("one"));
    QStringList heard;
    bool subscribed = false;
    channel->onPostgresChanges({QStringLiteral("*"), QStringLiteral("public"), QStringLiteral("invoices"), {}},
                               [&heard](const PostgresChange& change) {
                                   heard.append(change.eventType + u' ' + QString::fromStdString(change.record.dump()));
                               });
    channel->subscribe([&subscribed](ChannelStatus status, const QString&) { subscribed = status == ChannelStatus::subscribed; });
    ASSERT_TRUE(runEventsUntil([&] { return subscribed; }));
    const auto frame = [](const char* payload) {
        return Row::array({nullptr, nullptr, "realtime:one", "postgres_changes", Row::parse(payload)});
    };
    for (const char* payload : {R"("text")", R"({"data":"text","ids":[7]})", R"({"data":{"type":1},"ids":"7"})",
                                R"({"data":{"type":"INSERT","record":{"id":"x"}},"ids":[1e300, -1, "7"]})"})
        service.push(frame(payload));
    service.push(frame(R"({"data":{"type":"INSERT","table":"invoices","record":{"id":"a"}},"ids":[7]})"));
    ASSERT_TRUE(runEventsUntil([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard, QStringList {R"(INSERT {"id":"a"})"});
}

} // namespace
} // namespace merivane
