#include "app/single_instance.h"

#include "routing/deep_links.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

namespace merivane {

namespace {
Q_LOGGING_CATEGORY(lcInstance, "merivane.instance")

// A connection that sends nothing is closed after this long, so it cannot hold a socket forever.
constexpr int idleConnectionMs = 5000;

QString userNameForServer()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    QString clean;
    for (const QChar ch : name) {
        if ((ch.isLetterOrNumber() && ch.unicode() < 128) || ch == u'-' || ch == u'_')
            clean.append(ch);
    }
    return clean.isEmpty() ? QStringLiteral("user") : clean.left(32);
}
} // namespace

QString instanceServerName(const QString& preferencesPath)
{
    const QString file = QDir::cleanPath(QFileInfo(preferencesPath).absoluteFilePath());
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(file.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    const QString name = QStringLiteral("merivane-%1-%2").arg(userNameForServer(), hash);
#ifdef Q_OS_UNIX
    // In the shared temporary folder another user could take the name first and receive our
    // links; the runtime folder belongs to this user alone. Socket paths are short on every
    // platform (about 100 bytes), so a long runtime folder falls back to the plain name.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && runtime.size() + name.size() < 100)
        return QDir(runtime).filePath(name);
#endif
    return name;
}

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent)
    , serverName_(std::move(serverName))
    , server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

bool SingleInstance::handOff(const QString& serverName, const QString& message, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(message.toUtf8() + '\n');
    const bool sent = socket.waitForBytesWritten(timeoutMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return sent;
}

SingleInstance::Listening SingleInstance::listen()
{
    // Asked first, because with socket options set QLocalServer binds beside the name and renames
    // over it, so listening alone would quietly steal the name of a live program.
    QLocalSocket probe;
    probe.connectToServer(serverName_);
    if (probe.waitForConnected(1000)) {
        probe.abort();
        return Listening::anotherServes;
    }
    // Nobody answers: whatever lies under the name is what a crashed program left behind.
    QLocalServer::removeServer(serverName_);
    if (server_->listen(serverName_))
        return Listening::serving;
    qCWarning(lcInstance) << "the program cannot make sure it runs once:" << server_->errorString();
    return Listening::failed;
}

void SingleInstance::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        auto closed = std::make_shared<bool>(false);
        auto drop = [socket, closed] {
            *closed = true;
            socket->abort();
            socket->deleteLater();
        };
        // At most one message's worth is read; a peer that sends more is cut off unheard.
        auto readMore = [socket, buffer, drop] {
            buffer->append(socket->read(maxMessageBytes + 1 - buffer->size()));
            if (buffer->size() <= maxMessageBytes)
                return true;
            drop();
            return false;
        };
        auto finish = [this, socket, buffer, closed] {
            *closed = true;
            take(socket, *buffer);
        };
        connect(socket, &QLocalSocket::readyRead, this, [buffer, closed, readMore, finish] {
            if (!*closed && readMore() && buffer->contains('\n'))
                finish();
        });
        // A peer may write and hang up before readyRead is seen: what it sent is still in the socket.
        connect(socket, &QLocalSocket::disconnected, this, [closed, readMore, finish] {
            if (!*closed && readMore())
                finish();
        });
        QTimer::singleShot(idleConnectionMs, socket, [closed, drop] {
            if (!*closed)
                drop();
        });
    }
}

void SingleInstance::take(QLocalSocket* socket, const QByteArray& message)
{
    socket->disconnectFromServer();
    socket->deleteLater();
    const qsizetype end = message.indexOf('\n');
    const QString text = QString::fromUtf8(end < 0 ? message : message.left(end)).trimmed();
    if (text.isEmpty()) {
        Q_EMIT activated();
        return;
    }
    // The link only becomes a location for the router; nothing in it is run or opened. Anything
    // else is not from our own program and is ignored.
    const QUrl link(text, QUrl::StrictMode);
    if (!link.isValid() || link.scheme().compare(appLinkScheme, Qt::CaseInsensitive) != 0)
        return;
    Q_EMIT activated();
    Q_EMIT linkReceived(link);
}

} // namespace merivane
