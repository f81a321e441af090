#pragma once
// A local (Unix domain) socket through the system's socket calls, served on the event loop by socket
// notifiers: how a second start finds the program already running on the same preferences, with
// nothing more than QtCore, so that neither start nor serving maps a network library.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

namespace merivane {

// The socket file of `name`: the name itself when it is a path, else a file of that name in the
// temporary folder (where Qt's local sockets look for it too).
QString localSocketPath(const QString& name);

// Sends `message` to the program serving `name`; whether it was all written before `timeoutMs` ran
// out at each step (connecting, writing). Blocks, so it is for the moments before the event loop runs.
bool sendToLocalSocket(const QString& name, const QByteArray& message, int timeoutMs);

// Whether a live program accepts connections on `name` within `timeoutMs`.
bool localSocketAnswers(const QString& name, int timeoutMs);

// Removes the socket file a crashed program left under `name`; anything else there is left alone.
void removeLocalSocketLeftover(const QString& name);

// Serves `name` for this user alone, for as long as it lives: each connection's message (up to its
// first line feed, or all it sent before it hung up) goes to the callback. A connection that sends
// more than `maxBytes` before its line feed is dropped unheard, as is one silent for `idleMs`.
class LocalSocketServer : public QObject {
public:
    using Received = std::function<void(const QByteArray&)>;

    // The server, a child of `parent`, or nullptr with the reason in `error`.
    static LocalSocketServer* serve(const QString& name, QObject* parent, qsizetype maxBytes, int idleMs, Received received,
                                    QString* error);
    ~LocalSocketServer() override;

private:
    LocalSocketServer(int descriptor, QByteArray path, qsizetype maxBytes, int idleMs, Received received, QObject* parent);
    void acceptWaiting();

    int descriptor_;
    QSocketNotifier* notifier_;
    QByteArray path_;
    qsizetype maxBytes_;
    int idleMs_;
    Received received_;
};

} // namespace merivane
