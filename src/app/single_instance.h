#pragma once
// One running program per user and preferences file. A second start hands the link it was given
// (if any) to the running program over a local socket and ends; the running program raises its
// window and opens the link, so a link clicked in the browser never starts a second session.
// Which program runs is decided by a lock file; the running program serves its local socket
// (local_socket.h) once its window shows.
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QLockFile;

namespace merivane {

// The local server of the program that uses this preferences file: made from the user's name and a
// hash of the file's path, inside the user's own runtime folder where the platform has one.
QString instanceServerName(const QString& preferencesPath);

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The most one connection may send; a longer message is dropped whole.
    static constexpr qsizetype maxMessageBytes = 4096;

    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock of the name: true when no other live program holds it, and then this one is
    // the program that runs (until it ends). The lock of a program that crashed is taken over.
    bool lock();

    // Hands `message` (a link, or the empty text to raise the window) to the program serving under
    // the name. Answers whether one took it. Runs before the event loop starts and waits at most
    // `timeoutMs` for each step.
    static bool handOff(const QString& serverName, const QString& message, int timeoutMs = 3000);
    // The same for a program that holds the lock but may not serve yet (its window is still coming
    // up): tried again until `patienceMs` have passed.
    static bool handOffWhenServed(const QString& serverName, const QString& message, int patienceMs = 5000);

    enum class Listening { serving, anotherServes, failed };
    // Starts serving under the name. A name left by a program that crashed is removed and taken
    // over; a name that a live program answers on is left to it (anotherServes). Like handOff it
    // runs before the event loop starts.
    Listening listen();

Q_SIGNALS:
    // Another start asked for this program's window.
    void activated();
    // ... and handed over a link of the application's scheme.
    void linkReceived(const QUrl& link);

private:
    void take(const QByteArray& message);

    QString serverName_;
    std::unique_ptr<QLockFile> lock_;
    QObject* server_ = nullptr;
};

} // namespace merivane
