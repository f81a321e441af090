/*
 * Checks how one program per preferences file is kept: a lock decides who runs, and a local socket
 * carries links from later starts to the running one. Both take their name from the path of the
 * preferences file, so the tests make up a fresh path each time. Received messages surface as the
 * signals activated and linkReceived, which spies count after events have run. Leftovers of a
 * crashed program are built by hand, for the lock and for the socket separately.
 */
#include "app/single_instance.h"
#include "routing/deep_links.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace merivane;
using merivane::testing::runEventsUntil;

namespace {

QString freshServerName()
{
    // The preferences file itself is never created; only its path matters for the name.
    return instanceServerName(QDir::temp().filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".json"));
}

// Sends raw bytes as another program would, without the hand-off's framing.
void sendRaw(const QString& serverName, const QByteArray& bytes)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    // A failing ASSERT here leaves only this helper, not the test that called it.
    ASSERT_TRUE(socket.waitForConnected(3000));
    socket.write(bytes);
    socket.waitForBytesWritten(3000);
    socket.disconnectFromServer();
}

} // namespace

TEST(SingleInstance, TheServerNameFollowsThePreferencesFile)
{
    // Two spellings of one path must give one name, or a second start could miss the running
    // program.
    EXPECT_EQ(instanceServerName("/a/prefs.json"), instanceServerName("/a/./prefs.json"));
    EXPECT_NE(instanceServerName("/a/prefs.json"), instanceServerName("/b/prefs.json"));
    EXPECT_TRUE(QFileInfo(instanceServerName("/a/prefs.json")).fileName().startsWith("merivane-"));
}

TEST(SingleInstance, ASecondStartHandsItsLinkToTheRunningOne)
{
    const QString name = freshServerName();
    SingleInstance first(name);
    ASSERT_EQ(first.listen(), SingleInstance::Listening::serving);
    QSignalSpy activated(&first, &SingleInstance::activated);
    QSignalSpy links(&first, &SingleInstance::linkReceived);
    ASSERT_TRUE(SingleInstance::handOff(name, "merivane://capture/abc?kind=stamp"));
    ASSERT_TRUE(runEventsUntil([&] { return links.size() == 1; }));
    const QUrl link = links.at(0).at(0).toUrl();
    EXPECT_EQ(locationOfLink(link), std::optional<QString>("/capture/abc?kind=stamp"));
    // One hand-off with a link gives both signals once; the empty one below raises activated to 2
    // and leaves the links at 1.
    EXPECT_EQ(activated.size(), 1);
    // A start without a link only raises the window.
    ASSERT_TRUE(SingleInstance::handOff(name, QString()));
    ASSERT_TRUE(runEventsUntil([&] { return activated.size() == 2; }));
    EXPECT_EQ(links.size(), 1);
}

TEST(SingleInstance, OneProgramHoldsTheLockUntilItEndsAndACrashedOnesLockIsTakenOver)
{
    const QString name = freshServerName();
    {
        SingleInstance first(name);
        ASSERT_TRUE(first.lock());
        EXPECT_TRUE(first.lock()) << "asking again keeps it";
        SingleInstance second(name);
        // The lock keeps out a second object even within the same process.
        EXPECT_FALSE(second.lock());
    }
    SingleInstance next(name);
    EXPECT_TRUE(next.lock()) << "the lock goes with the program that held it";

    // What a crashed program leaves: a lock naming a process that no longer runs.
    const QString crashed = freshServerName();
    QFile left(crashed + ".lock");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    // A process id, a program name and a host name, one a line. The host is this machine, since a
    // process id means nothing for another one.
    left.write("4194305\nMerivane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    left.close();
    SingleInstance after(crashed);
    EXPECT_TRUE(after.lock());
}

TEST(SingleInstance, NobodyServingMeansTheHandOffFails)
{
    EXPECT_FALSE(SingleInstance::handOff(freshServerName(), "merivane://capture/abc", 500));
}

TEST(SingleInstance, MessagesThatAreNotLinksOfTheSchemeOrTooLongAreIgnored)
{
    const QString name = freshServerName();
    SingleInstance first(name);
    ASSERT_EQ(first.listen(), SingleInstance::Listening::serving);
    QSignalSpy activated(&first, &SingleInstance::activated);
    QSignalSpy links(&first, &SingleInstance::linkReceived);
    sendRaw(name, "https://example.org/\n");
    sendRaw(name, "file:///etc/passwd\n");
    // With its line feed this message is 5,020 bytes, more than the server accepts.
    sendRaw(name, "merivane://capture/" + QByteArray(5000, 'a') + "\n");
    // A message without its line end still counts once the peer hangs up.
    sendRaw(name, "merivane://ftesa/t1");
    ASSERT_TRUE(runEventsUntil([&] { return links.size() == 1; }));
    // The valid link was sent last, and its arrival ended the wait; this gives a wrongly accepted
    // message time to show up before the counts are checked.
    merivane::testing::drainEvents(20);
    EXPECT_EQ(links.size(), 1);
    EXPECT_EQ(links.at(0).at(0).toUrl().toString(), "merivane://ftesa/t1");
    // Ignored messages must not raise the window either, so only the valid link counts.
    EXPECT_EQ(activated.size(), 1);
}

#ifdef Q_OS_UNIX
TEST(SingleInstance, TakesOverTheNameLeftByACrashedProgramButNotALiveOne)
{
    const QString name = freshServerName();
    // The name is used below as a file path for bind, which needs it absolute to reach the same
    // file.
    ASSERT_TRUE(name.startsWith('/'));
    // What a crashed program leaves: a bound socket file that nobody listens on any more.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    // Strictly less leaves room for the closing zero byte, which the zeroed address already holds.
    ASSERT_LT(size_t(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    // Closing a Unix socket does not remove its file; this confirms that the leftover is really
    // there before the takeover is tried.
    ASSERT_TRUE(QFile::exists(name));

    SingleInstance next(name);
    EXPECT_EQ(next.listen(), SingleInstance::Listening::serving);
    SingleInstance another(name);
    EXPECT_EQ(another.listen(), SingleInstance::Listening::anotherServes);
    QSignalSpy links(&next, &SingleInstance::linkReceived);
    // Sent after the refused attempt, so its arrival at the first server shows that the name was
    // not taken from it.
    ASSERT_TRUE(SingleInstance::handOff(name, "merivane://capture/x"));
    EXPECT_TRUE(runEventsUntil([&] { return links.size() == 1; }));
}
#endif
