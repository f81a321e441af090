#pragma once
// The functions of the local socket module, which links Qt Network: the running program serves its
// name with it once its first frame is shown, and a second start loads it only to hand over its link.
#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

namespace merivane {

struct LocalSocketApi {
    // Raised whenever the table changes: a module of another version is not used.
    static constexpr int currentVersion = 1;
    int version = currentVersion;
    // Sends `message` to the program serving `name`; whether it was written before `timeoutMs` ran
    // out at each step (connecting, writing, hanging up).
    bool (*send)(const QString& name, const QByteArray& message, int timeoutMs) = nullptr;
    // Whether a live program accepts connections on `name` within `timeoutMs`.
    bool (*answers)(const QString& name, int timeoutMs) = nullptr;
    // Removes what a crashed program left under `name`.
    void (*removeLeftover)(const QString& name) = nullptr;
    // Serves `name` for this user alone: hands each message received (up to its first line feed, at
    // most `maxBytes`; a longer one is dropped unheard, as is a connection silent for `idleMs`) to
    // `received`. Returns the server, a child of `parent`, or nullptr with the reason in `error`.
    QObject* (*serve)(const QString& name, QObject* parent, qsizetype maxBytes, int idleMs,
        std::function<void(const QByteArray&)> received, QString* error) = nullptr;
};

} // namespace merivane

// The one symbol the module exports.
#define MERIVANE_LOCAL_SOCKET_ENTRY "merivane_local_socket_api"
