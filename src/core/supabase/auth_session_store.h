#pragma once
// Where the hosted sign-in keeps its secrets between runs: the session (access and refresh tokens)
// and the proof-key verifier of a pending e-mail link. KeychainSessionStore puts them in the
// operating system's keychain, never in a plain file; tests use a store in memory.
#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace merivane {

class AuthSessionStore {
public:
    virtual ~AuthSessionStore() = default;
    // The stored text, or none when nothing is stored under the key.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Removing a key that holds nothing is not an error.
    virtual QCoro::Task<> remove(QString key) = 0;
};

// The OS keychain (Keychain on macOS, the Secret Service on Linux), entries under `service`.
// There is no plain-text fallback: without a keychain the session is simply not remembered.
class KeychainSessionStore : public AuthSessionStore {
public:
    explicit KeychainSessionStore(QString service);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QString service_;
};

} // namespace merivane
