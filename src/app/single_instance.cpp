#include "app/single_instance.h"

#include "app/local_socket.h"
#include "routing/deep_links.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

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

namespace {

// Beside the socket in the user's runtime folder, else in the temporary folder.
QString lockPathOf(const QString& serverName)
{
    return localSocketPath(serverName) + QStringLiteral(".lock");
}

} // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent)
    , serverName_(std::move(serverName))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::lock()
{
    if (lock_ && lock_->isLocked())
        return true;
    lock_ = std::make_unique<QLockFile>(lockPathOf(serverName_));
    // Held as long as the program runs, however long: only a lock whose program is gone is stale.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    if (lock_->error() == QLockFile::LockFailedError)
        return false;
    // A folder where no lock can be written decides nothing; the socket alone still does.
    qCWarning(lcInstance) << "the program cannot lock" << lockPathOf(serverName_);
    return true;
}

bool SingleInstance::handOff(const QString& serverName, const QString& message, int timeoutMs)
{
    return sendToLocalSocket(serverName, message.toUtf8() + '\n', timeoutMs);
}

bool SingleInstance::handOffWhenServed(const QString& serverName, const QString& message, int patienceMs)
{
    constexpr int pauseMs = 50;
    QElapsedTimer waited;
    waited.start();
    while (!handOff(serverName, message, std::max(pauseMs, patienceMs - int(waited.elapsed())))) {
        if (waited.elapsed() + pauseMs > patienceMs)
            return false;
        QThread::msleep(pauseMs);
    }
    return true;
}

SingleInstance::Listening SingleInstance::listen()
{
    if (server_)
        return Listening::serving;
    // Asked first: a live program's socket file would otherwise be removed as a leftover below.
    if (localSocketAnswers(serverName_, 1000))
        return Listening::anotherServes;
    // Nobody answers: whatever lies under the name is what a crashed program left behind.
    removeLocalSocketLeftover(serverName_);
    QString error;
    server_ = LocalSocketServer::serve(serverName_, this, maxMessageBytes, idleConnectionMs, [this](const QByteArray& message) { take(message); }, &error);
    if (server_)
        return Listening::serving;
    qCWarning(lcInstance) << "the program cannot make sure it runs once:" << error;
    return Listening::failed;
}

void SingleInstance::take(const QByteArray& message)
{
    const QString text = QString::fromUtf8(message).trimmed();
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
