#include "app/local_socket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace merivane {

namespace {

// Closes the descriptor it holds when it goes, unless it was handed on.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : fd_(fd)
    {
    }
    Descriptor(Descriptor&& other) noexcept
        : fd_(other.release())
    {
    }
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Non-blocking and closed in programs this one starts. Set after the fact, as not every platform
// takes the flags when the socket is made.
bool makeNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

std::optional<sockaddr_un> addressOf(const QString& name)
{
    const QByteArray path = QFile::encodeName(localSocketPath(name));
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

Descriptor newSocket()
{
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    if (socket.get() >= 0 && !makeNonBlocking(socket.get()))
        return Descriptor();
#ifdef SO_NOSIGPIPE
    // Where sends take no MSG_NOSIGNAL: a peer that hung up must not end this program.
    const int on = 1;
    ::setsockopt(socket.get(), SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof(on));
#endif
    return socket;
}

// Waits until `fd` can take `events` or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry {fd, events, 0};
        const int ready = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// A connected socket to the server of `name`, or none when nobody serves it before the deadline.
Descriptor connectTo(const QString& name, const QDeadlineTimer& deadline)
{
    const std::optional<sockaddr_un> address = addressOf(name);
    if (!address)
        return Descriptor();
    Descriptor socket = newSocket();
    if (socket.get() < 0)
        return Descriptor();
    for (;;) {
        if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0)
            return socket;
        if (errno == EINTR)
            continue;
        if (errno == EINPROGRESS) {
            int error = 0;
            socklen_t size = sizeof(error);
            if (waitFor(socket.get(), POLLOUT, deadline) && ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0
                && error == 0)
                return socket;
            return Descriptor();
        }
        // A server whose queue of connections is full: it lives, so try again until the deadline.
        if (errno != EAGAIN || deadline.hasExpired())
            return Descriptor();
        QThread::msleep(5);
    }
}

bool writeAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline)
{
#ifdef MSG_NOSIGNAL
    constexpr int flags = MSG_NOSIGNAL;
#else
    constexpr int flags = 0;
#endif
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t sent = ::send(fd, bytes.constData() + written, size_t(bytes.size() - written), flags);
        if (sent > 0)
            written += sent;
        else if (sent < 0 && errno == EINTR)
            continue;
        else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLOUT, deadline))
            continue;
        else
            return false;
    }
    return true;
}

// One accepted connection: reads its message, hands it on once and goes.
class Connection : public QObject {
public:
    Connection(int fd, qsizetype maxBytes, int idleMs, LocalSocketServer::Received received, QObject* parent)
        : QObject(parent)
        , socket_(fd)
        , maxBytes_(maxBytes)
        , received_(std::move(received))
        , notifier_(new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this))
    {
        QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] { readMore(); });
        QTimer::singleShot(idleMs, this, [this] { close(); });
    }
    ~Connection() override { delete notifier_; }

private:
    void readMore()
    {
        for (;;) {
            char chunk[1024];
            const ssize_t got = ::read(socket_.get(), chunk, sizeof(chunk));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (got <= 0) {
                // The peer hung up: what it sent before counts, line feed or not.
                finish(buffer_);
                return;
            }
            buffer_.append(chunk, got);
            if (const qsizetype end = buffer_.indexOf('\n'); end >= 0 && end < maxBytes_) {
                finish(buffer_.left(end));
                return;
            }
            // At most one message's worth is kept; a peer that sends more is cut off unheard.
            if (buffer_.size() > maxBytes_) {
                close();
                return;
            }
        }
    }

    void finish(const QByteArray& message)
    {
        const LocalSocketServer::Received received = received_;
        close();
        received(message);
    }

    void close()
    {
        if (socket_.get() < 0)
            return;
        notifier_->setEnabled(false);
        ::close(socket_.release());
        deleteLater();
    }

    Descriptor socket_;
    qsizetype maxBytes_;
    LocalSocketServer::Received received_;
    QSocketNotifier* notifier_;
    QByteArray buffer_;
};

} // namespace

QString localSocketPath(const QString& name)
{
    return QDir::isAbsolutePath(name) ? name : QDir::temp().filePath(name);
}

bool sendToLocalSocket(const QString& name, const QByteArray& message, int timeoutMs)
{
    Descriptor socket = connectTo(name, QDeadlineTimer(timeoutMs));
    // What is written stays readable by the server after this end closes.
    return socket.get() >= 0 && writeAll(socket.get(), message, QDeadlineTimer(timeoutMs));
}

bool localSocketAnswers(const QString& name, int timeoutMs)
{
    return connectTo(name, QDeadlineTimer(timeoutMs)).get() >= 0;
}

void removeLocalSocketLeftover(const QString& name)
{
    const QByteArray path = QFile::encodeName(localSocketPath(name));
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0 && S_ISSOCK(status.st_mode))
        ::unlink(path.constData());
}

LocalSocketServer* LocalSocketServer::serve(const QString& name, QObject* parent, qsizetype maxBytes, int idleMs, Received received,
                                            QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return nullptr;
    };
    const std::optional<sockaddr_un> address = addressOf(name);
    if (!address)
        return fail(QStringLiteral("the socket path %1 is too long").arg(localSocketPath(name)));
    Descriptor socket = newSocket();
    if (socket.get() < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0)
        return fail(QStringLiteral("%1: %2").arg(localSocketPath(name), QString::fromLocal8Bit(std::strerror(errno))));
    // Nobody can connect before listen(), so the file is this user's alone before anyone may.
    const QByteArray path(address->sun_path);
    if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket.get(), 16) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(path.constData());
        return fail(reason);
    }
    return new LocalSocketServer(socket.release(), path, maxBytes, idleMs, std::move(received), parent);
}

LocalSocketServer::LocalSocketServer(int descriptor, QByteArray path, qsizetype maxBytes, int idleMs, Received received,
                                     QObject* parent)
    : QObject(parent)
    , descriptor_(descriptor)
    , notifier_(new QSocketNotifier(qintptr(descriptor), QSocketNotifier::Read, this))
    , path_(std::move(path))
    , maxBytes_(maxBytes)
    , idleMs_(idleMs)
    , received_(std::move(received))
{
    QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] { acceptWaiting(); });
}

LocalSocketServer::~LocalSocketServer()
{
    // The notifier still watches the descriptor: it goes first.
    delete notifier_;
    ::close(descriptor_);
    ::unlink(path_.constData());
}

void LocalSocketServer::acceptWaiting()
{
    for (;;) {
        const int fd = ::accept(descriptor_, nullptr, nullptr);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        if (!makeNonBlocking(fd)) {
            ::close(fd);
            continue;
        }
        new Connection(fd, maxBytes_, idleMs_, received_, this);
    }
}

} // namespace merivane
