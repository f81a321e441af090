// The local socket module: Qt Network's local server and socket behind the function table of
// local_socket_api.h.
#include "app/local_socket_api.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>

namespace merivane {
namespace {

// Blocks on the socket's own waits, so it needs no event loop. Each of the three waits gets the
// full `timeoutMs`, so a call can last up to three times that.
bool send(const QString& name, const QByteArray& message, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(message);
    // The wait also returns false when nothing is left to write, as with an empty message, so an
    // empty write queue counts as sent too.
    const bool sent = socket.waitForBytesWritten(timeoutMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    // With nothing pending the disconnect may already be complete, and then there is nothing to
    // wait for.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return sent;
}

bool answers(const QString& name, int timeoutMs)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    if (!probe.waitForConnected(timeoutMs))
        return false;
    probe.abort();
    return true;
}

void removeLeftover(const QString& name) { QLocalServer::removeServer(name); }

// Reads one message from each connection and hands it on.
void accept(QLocalServer* server, qsizetype maxBytes, int idleMs, const std::function<void(const QByteArray&)>& received)
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        // Shared because the handlers below outlive this call and must see the same bytes and the
        // same flag.
        auto buffer = std::make_shared<QByteArray>();
        auto closed = std::make_shared<bool>(false);
        // The flag is set first because abort() can emit disconnected at once, and that handler
        // would otherwise hand on the dropped message.
        auto drop = [socket, closed] {
            *closed = true;
            socket->abort();
            socket->deleteLater();
        };
        // At most one message's worth is read; a peer that sends more is cut off unheard.
        auto readMore = [socket, buffer, drop, maxBytes] {
            // Asks for one byte beyond the limit to tell a full message from an oversized one:
            // with 4096, a buffer of 4096 bytes passes and the 4097th drops the connection. The
            // line feed counts towards the limit.
            buffer->append(socket->read(maxBytes + 1 - buffer->size()));
            if (buffer->size() <= maxBytes)
                return true;
            drop();
            return false;
        };
        auto finish = [socket, buffer, closed, received] {
            *closed = true;
            socket->disconnectFromServer();
            socket->deleteLater();
            const qsizetype end = buffer->indexOf('\n');
            received(end < 0 ? *buffer : buffer->left(end));
        };
        QObject::connect(socket, &QLocalSocket::readyRead, server, [buffer, closed, readMore, finish] {
            if (!*closed && readMore() && buffer->contains('\n'))
                finish();
        });
        // A peer may write and hang up before readyRead is seen: what it sent is still in the socket.
        QObject::connect(socket, &QLocalSocket::disconnected, server, [closed, readMore, finish] {
            if (!*closed && readMore())
                finish();
        });
        // Counted from the accept; arriving bytes do not restart it. The timer goes with the
        // socket.
        QTimer::singleShot(idleMs, socket, [closed, drop] {
            if (!*closed)
                drop();
        });
    }
}

QObject* serve(const QString& name, QObject* parent, qsizetype maxBytes, int idleMs,
    std::function<void(const QByteArray&)> received, QString* error)
{
    auto* server = new QLocalServer(parent);
    // Must precede listen(), which applies the access rights.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server, &QLocalServer::newConnection, server,
        [server, maxBytes, idleMs, received = std::move(received)] { accept(server, maxBytes, idleMs, received); });
    if (server->listen(name))
        return server;
    if (error)
        *error = server->errorString();
    delete server;
    return nullptr;
}

// Filled by position, so the order must match the fields of LocalSocketApi.
const LocalSocketApi api {LocalSocketApi::currentVersion, &send, &answers, &removeLeftover, &serve};

} // namespace
} // namespace merivane

// C linkage keeps the symbol's name equal to MERIVANE_LOCAL_SOCKET_ENTRY, so it can be looked up
// by that text.
extern "C" __attribute__((visibility("default"))) const merivane::LocalSocketApi* merivane_local_socket_api() { return &merivane::api; }
