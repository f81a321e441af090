#pragma once
// The functions of the network module, which links Qt Network and Qt WebSockets, and of the keychain
// module: the program loads each the first time it talks to the hosted project or to the keychain, so
// a start on the demo backend maps none of them, and a hosted start that only reads its stored
// session maps the keychain alone.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>

namespace merivane {

// One HTTP request as it goes on the wire: every header given, the address encoded.
struct WireRequest {
    QByteArray method;
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int timeoutMs = 30000;
};

// What came back. Status 0: no HTTP answer at all; `timedOut` and `errorText` then say why.
struct WireAnswer {
    int status = 0;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool timedOut = false;
    QString errorText;
};

// The HTTP connections of one transport, kept open between its requests.
class HttpConnections {
public:
    virtual ~HttpConnections() = default;
    virtual QCoro::Task<WireAnswer> send(WireRequest request) = 0;
};

// What a text WebSocket reports, through the callbacks given when it was made.
struct TextSocketEvents {
    std::function<void()> connected;
    std::function<void()> disconnected;
    std::function<void(const QString&)> text;
};

// A WebSocket that carries text messages. Its events stop when it is destroyed.
class TextSocket {
public:
    virtual ~TextSocket() = default;
    virtual void open(const QUrl& url) = 0;
    virtual void close() = 0;
    virtual void abort() = 0;
    virtual bool isConnected() const = 0;
    // Neither connected nor connecting or closing.
    virtual bool isUnconnected() const = 0;
    virtual void sendText(const QString& text) = 0;
};

enum class KeychainAction { read, write, remove };

struct KeychainOutcome {
    enum class Result { done, notFound, failed };
    Result result = Result::done;
    QString errorText; // the keychain's own words when it failed
    QString text;      // what a read found
};

struct NetworkApi {
    // Raised whenever the table changes: a module of another version is not used.
    static constexpr int currentVersion = 1;
    int version = currentVersion;
    std::unique_ptr<HttpConnections> (*newHttpConnections)() = nullptr;
    std::unique_ptr<TextSocket> (*newTextSocket)(TextSocketEvents events) = nullptr;
};

struct KeychainApi {
    static constexpr int currentVersion = 1;
    int version = currentVersion;
    // Runs one job on the entry `key` under `service`; `text` is what a write stores.
    QCoro::Task<KeychainOutcome> (*runJob)(KeychainAction action, QString service, QString key, QString text) = nullptr;
};

// The modules' tables, each loaded on its first call. Throw an AppException when it cannot be loaded.
const NetworkApi& networkApi();
const KeychainApi& keychainApi();

} // namespace merivane

// The one symbol each module exports.
#define MERIVANE_NETWORK_ENTRY "merivane_network_api"
#define MERIVANE_KEYCHAIN_ENTRY "merivane_keychain_api"
