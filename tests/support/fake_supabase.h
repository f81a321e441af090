#pragma once
// FakeSupabase: an in-process stand-in for the hosted project, speaking real HTTP and WebSocket on
// 127.0.0.1: the REST table interface over in-memory tables (PGRST204 for a column a table lacks),
// remote procedures, server functions, storage buckets and the realtime channel protocol with row
// change events. Tables that hold a "version" column count it as the hosted project's trigger does
// (1 on insert, one more on every update), so an update filtered on a version that moved on finds
// no row. Tests talk to it through the real client; it records every request it receives.
#include "core/config/app_config.h"
#include "core/supabase/table_query.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace merivane::testing {

struct RecordedRequest {
    QByteArray method;
    QString path;                             // decoded
    QList<std::pair<QString, QString>> query; // decoded, in order
    QMap<QByteArray, QByteArray> headers;     // lower-case names
    QByteArray body;
    int requestLineBytes = 0; // "GET /rest/v1/...?... HTTP/1.1" as it arrived

    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    QString queryValue(const QString& name) const;
    Row json() const; // the body as JSON, null when it is not JSON
};

struct FakeReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<std::pair<QByteArray, QByteArray>> headers; // beside Content-Type and Content-Length
    static FakeReply json(int status, const Row& body);
    // The table service's error object.
    static FakeReply queryError(int status, const QString& code, const QString& message);
};

using FakeHandler = std::function<FakeReply(const RecordedRequest&)>;

class FakeSupabase : public QObject {
    Q_OBJECT
public:
    FakeSupabase();
    ~FakeSupabase() override;

    QUrl url() const;
    QString publishableKey() const { return key_; }
    // The key requests must carry in "apikey" (others are refused with 401).
    void setPublishableKey(const QString& key) { key_ = key; }
    BackendSettings settings() const { return BackendSettings {url(), publishableKey()}; }

    // A table with the given columns (a row naming any other column is refused with PGRST204), or
    // with any columns when the list is empty. Its primary key is "id".
    void defineTable(const QString& table, const QStringList& columns = {});
    // A primary key of several columns instead of "id" alone (rows that differ in any of them are
    // different rows).
    void setPrimaryKey(const QString& table, const QStringList& columns);
    QList<Row> rows(const QString& table) const;
    // Every table named by a request exists, with any columns, as if defined on first use.
    void acceptAnyTable() { anyTable_ = true; }
    // Changes made by someone else: the rows change and realtime listeners hear of it.
    void putRow(const QString& table, const Row& row);
    void removeRow(const QString& table, const QString& id);

    void setRpc(const QString& name, std::function<FakeReply(const Row& params)> handler);
    // The procedure "commit_change_set" is built in, with the hosted project's semantics: every change
    // of the set in one step or none, versions checked on updates (a stale one refuses the set with
    // code "MV409"), a set id already applied answered as applied. These make the next call fail:
    // before anything is applied, or after the set was applied, with its reply lost (a 503).
    enum class ChangeSetFault { beforeApplying, replyLost };
    void failNextChangeSet(ChangeSetFault fault) { changeSetFaults_.append(fault); }
    // Change sets applied (repeats not counted).
    int changeSetsApplied() const { return appliedChangeSets_.size(); }
    void setFunction(const QString& name, FakeHandler handler);
    // A handler for requests whose path starts with the prefix; checked before everything built in.
    void addRoute(const QByteArray& method, const QString& pathPrefix, FakeHandler handler);
    // The next request with this method whose path starts with the prefix gets this reply.
    void failNext(const QByteArray& method, const QString& pathPrefix, FakeReply reply);
    // Milliseconds to wait before answering a request (0: answer at once).
    void setDelay(std::function<int(const RecordedRequest&)> delayMs) { delayMs_ = std::move(delayMs); }

    // At most this many rows in the answer to one read, as the hosted service's "max rows" setting
    // (0: no cap). Offset and limit apply first.
    void setRowCap(int rows) { rowCap_ = rows; }
    // Requests with a longer request line are refused with 414, as gateways do (0: no limit).
    void setRequestLineLimit(int bytes) { requestLineLimit_ = bytes; }

    QList<RecordedRequest> requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    // How many requests had this method and a path starting with the prefix.
    int count(const QByteArray& method, const QString& pathPrefix) const;

    QByteArray storedFile(const QString& bucket, const QString& path) const;
    bool hasFile(const QString& bucket, const QString& path) const;

    // Realtime: the messages clients sent ([join_ref, ref, topic, event, payload]), the topics joined
    // now, and the open sockets.
    QList<Row> realtimeMessages() const { return realtimeMessages_; }
    QStringList joinedTopics() const;
    // Whether a joined channel listens to row changes of the table. Changes made before a channel's
    // join reach no one, so a test that changes rows for an open watch to hear waits for this first.
    bool listensTo(const QString& table) const;
    int realtimeConnectionCount() const;
    int realtimeConnectionsOpened() const { return realtimeConnectionsOpened_; }
    QUrl realtimeUrlOfLastConnection() const { return lastRealtimeUrl_; }
    // Stop answering joins and heartbeats (a service that hangs).
    void setRealtimeSilent(bool silent) { realtimeSilent_ = silent; }
    // Holds joins unanswered (a service slow to join); letting go answers the held ones in order,
    // those of channels still open on sockets still open.
    void setJoinsHeld(bool held);
    // Closes every open connection, HTTP and WebSocket, without a goodbye.
    void dropConnections();

Q_SIGNALS:
    void requestReceived();
    void realtimeMessageReceived();

private:
    struct Table {
        QStringList columns;
        QList<Row> rows;
        QStringList key {QStringLiteral("id")};
        bool sameKey(const Row& a, const Row& b) const;
        // Holds the "version" column (any table without a list of columns does).
        bool versioned() const;
    };
    struct Binding {
        qint64 id = 0;
        QString event;
        QString table;
        QString filter;
    };
    struct Subscription {
        QWebSocket* socket = nullptr;
        QString topic;
        Row joinRef;
        QList<Binding> bindings;
    };
    struct StoredFile {
        QByteArray bytes;
        QByteArray contentType;
    };

    void onNewConnection();
    void onReadable(QTcpSocket* socket);
    void handle(QTcpSocket* socket, const RecordedRequest& request);
    FakeReply reply(const RecordedRequest& request);
    FakeReply rest(const RecordedRequest& request, const QString& table);
    FakeReply storage(const RecordedRequest& request);
    FakeReply write(const RecordedRequest& request, Table& table, const QString& name);
    FakeReply applyChangeSet(const Row& params);
    void onWebSocket();
    void onRealtimeText(QWebSocket* socket, const QString& text);
    void answerRealtime(QWebSocket* socket, const Row& message);
    void sendRealtime(QWebSocket* socket, const Row& message);
    void broadcastChange(const QString& table, const QString& type, const Row& record, const Row& oldRecord);

    std::unique_ptr<QTcpServer> server_;
    std::unique_ptr<QWebSocketServer> sockets_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<QWebSocket*> webSockets_;
    QMap<QString, Table> tables_;
    QMap<QString, std::function<FakeReply(const Row&)>> rpcs_;
    QMap<QString, FakeHandler> functions_;
    QList<std::tuple<QByteArray, QString, FakeHandler>> routes_;
    QList<std::tuple<QByteArray, QString, FakeReply>> failures_;
    std::function<int(const RecordedRequest&)> delayMs_;
    QMap<QString, StoredFile> files_;   // "bucket/path"
    QMap<QString, QString> signedTokens_; // token -> "bucket/path"
    QList<RecordedRequest> requests_;
    QList<Row> realtimeMessages_;
    QList<Subscription> subscriptions_;
    QUrl lastRealtimeUrl_;
    QString key_ = QStringLiteral("sb_publishable_fake_key");
    qint64 nextBindingId_ = 1000;
    bool realtimeSilent_ = false;
    bool joinsHeld_ = false;
    QList<std::pair<QPointer<QWebSocket>, Row>> heldJoins_;
    int realtimeConnectionsOpened_ = 0;
    int rowCap_ = 0;
    QList<ChangeSetFault> changeSetFaults_;
    bool anyTable_ = false;
    QStringList appliedChangeSets_;
    int requestLineLimit_ = 0;
};

} // namespace merivane::testing
