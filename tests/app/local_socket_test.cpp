/*
 * Sends messages through a local socket and compares what the server hands on. Each server appends
 * the messages it accepts to a list; a test sends, runs events until the effect shows, and only
 * then looks at the list. The send's own result says nothing about acceptance. The size limit, the
 * end of a server, idle connections and the place of the socket file are covered in turn.
 */
#include "app/local_socket.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace merivane;
using merivane::testing::runEventsUntil;

namespace {

QString freshName()
{
    // Sixteen of the id's 32 hex digits keep the name short: Unix allows a socket path only about
    // a hundred bytes.
    return QStringLiteral("merivane-test-%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(16));
}

struct Served {
    std::unique_ptr<LocalSocketServer> server;
    QList<QByteArray> messages;
};

std::unique_ptr<Served> serve(const QString& name, qsizetype maxBytes, int idleMs = 5000)
{
    // On the heap, so that the address of the list, which the server's callback holds, stays the
    // same when the result is returned.
    auto served = std::make_unique<Served>();
    QString error;
    served->server.reset(LocalSocketServer::serve(name, nullptr, maxBytes, idleMs,
                                                  [list = &served->messages](const QByteArray& message) { list->append(message); }, &error));
    // A failing ASSERT returns without a value, so it cannot stand in a function that returns one;
    // EXPECT can.
    EXPECT_TRUE(served->server) << error.toStdString();
    return served;
}

} // namespace

// Messages are read in pieces: one longer than a piece still arrives whole, and the limit counts the
// line feed, as it did when Qt's local socket read the messages.
TEST(LocalSocket, AMessageArrivesWholeUpToItsLimit)
{
    struct Case {
        const char* name;
        QByteArray sent;
        // Counted with the line feed: "1234567\n" is 8 bytes and passes a limit of 8, while
        // "12345678\n" is 9 and is dropped.
        qsizetype maxBytes;
        // Without the line feed; nullopt when the callback must not be called for this message.
        std::optional<QByteArray> received;
    };
    const QByteArray long3000(3000, 'x');
    for (const Case& c : {Case {"a short link", "merivane://a\n", 64, "merivane://a"},
             Case {"three thousand bytes", long3000 + '\n', 4096, long3000},
             Case {"at the limit with its line feed", "1234567\n", 8, "1234567"},
             Case {"one byte over the limit", "12345678\n", 8, std::nullopt},
             Case {"only what precedes the line feed", "first\nsecond\n", 64, "first"}}) {
        SCOPED_TRACE(c.name);
        const QString name = freshName();
        const auto served = serve(name, c.maxBytes);
        // True even for the message over the limit, because the sender is not told that it was
        // dropped.
        ASSERT_TRUE(sendToLocalSocket(name, c.sent, 3000));
        // A marker sent after it shows that the first one was read (or dropped) by then.
        ASSERT_TRUE(sendToLocalSocket(name, "end\n", 3000));
        ASSERT_TRUE(runEventsUntil([&] { return served->messages.contains("end"); }));
        served->messages.removeAll("end");
        EXPECT_EQ(served->messages, c.received ? QList<QByteArray> {*c.received} : QList<QByteArray> {});
    }
}

TEST(LocalSocket, AServerThatEndsTakesItsNameAlong)
{
    const QString name = freshName();
    {
        const auto served = serve(name, 64);
        ASSERT_TRUE(QFile::exists(localSocketPath(name)));
        EXPECT_TRUE(localSocketAnswers(name, 1000));
        // Only this user may connect.
        EXPECT_EQ(QFile::permissions(localSocketPath(name)) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::Permissions());
    }
    // The server was destroyed with the scope above, and its socket file has to go with it.
    EXPECT_FALSE(QFile::exists(localSocketPath(name)));
    EXPECT_FALSE(localSocketAnswers(name, 200));
    EXPECT_FALSE(sendToLocalSocket(name, "merivane://a\n", 200));
}

TEST(LocalSocket, ASilentConnectionIsClosedAndOthersAreStillHeard)
{
    const QString name = freshName();
    const auto served = serve(name, 64, 50);
    QLocalSocket silent;
    silent.connectToServer(localSocketPath(name));
    ASSERT_TRUE(silent.waitForConnected(3000));
    ASSERT_TRUE(runEventsUntil([&] {
        // Blocks for at most 10 ms a round, so that control keeps returning to the event loop
        // between looks at the connection.
        silent.waitForDisconnected(10);
        return silent.state() == QLocalSocket::UnconnectedState;
    }));
    ASSERT_TRUE(sendToLocalSocket(name, "merivane://b\n", 3000));
    ASSERT_TRUE(runEventsUntil([&] { return !served->messages.isEmpty(); }));
    // The silent one hung up unheard: it handed nothing on.
    EXPECT_EQ(served->messages, QList<QByteArray> {"merivane://b"});
}

TEST(LocalSocket, ANameThatIsNotAPathLivesInTheTemporaryFolder)
{
    EXPECT_EQ(localSocketPath("merivane-x"), QDir::temp().filePath("merivane-x"));
    EXPECT_EQ(localSocketPath("/run/user/1/merivane-x"), "/run/user/1/merivane-x");
}
