#pragma once
// The realtime connection of the hosted project: one WebSocket that carries every channel, speaking
// the service's channel protocol (messages [join_ref, ref, topic, event, payload], heartbeats,
// join/leave, access tokens). A channel listens to row changes of tables ("postgres_changes").
// The connection is opened by the first subscribed channel, re-opened with growing delays after it
// drops (rejoining every channel), and closed when the last channel is removed.
#include "core/supabase/table_query.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace merivane {

class TextSocket;

class SupabaseTransport;
class RealtimeClient;

// Which row changes a channel listens to: event "*" (insert, update and delete), "INSERT", "UPDATE"
// or "DELETE"; filter in the service's form "company_id=eq.c-1", empty for every row.
struct PostgresChangeFilter {
    QString event = QStringLiteral("*");
    QString schema = QStringLiteral("public");
    QString table;
    QString filter;
};

struct PostgresChange {
    QString eventType; // "INSERT", "UPDATE" or "DELETE"
    QString schema;
    QString table;
    Row record;
    Row oldRecord;
};

enum class ChannelStatus { subscribed, timedOut, channelError, closed };

class RealtimeChannel : public QObject {
    Q_OBJECT
public:
    enum class State { closed, joining, joined, leaving, errored };

    RealtimeChannel(RealtimeClient* client, QString name);
    ~RealtimeChannel() override;

    QString name() const { return name_; }
    QString topic() const { return QStringLiteral("realtime:") + name_; }
    State state() const { return state_; }

    // Registers a listener; only listeners registered before subscribe() are sent with the join.
    RealtimeChannel& onPostgresChanges(PostgresChangeFilter filter, std::function<void(const PostgresChange&)> callback);
    // Joins the channel (connecting first when needed); onStatus hears every later change of status,
    // `subscribed` on every join, the rejoins after errors and reconnects included.
    void subscribe(std::function<void(ChannelStatus, const QString&)> onStatus = {});

Q_SIGNALS:
    void left();

private:
    friend class RealtimeClient;
    struct Binding {
        PostgresChangeFilter filter;
        std::function<void(const PostgresChange&)> callback;
        std::optional<qint64> serverId;
    };
    void report(ChannelStatus status, const QString& message);

    QPointer<RealtimeClient> client_;
    QString name_;
    State state_ = State::closed;
    bool wanted_ = false; // subscribed and not removed: rejoin after errors and reconnects
    QList<Binding> bindings_;
    std::function<void(ChannelStatus, const QString&)> onStatus_;
    QString joinRef_;
    QString leaveRef_;
    QTimer joinTimeout_;
    QTimer rejoinTimer_;
    int rejoinTries_ = 0;
};

class RealtimeClient : public QObject {
    Q_OBJECT
public:
    explicit RealtimeClient(std::shared_ptr<SupabaseTransport> transport);
    ~RealtimeClient() override;

    std::shared_ptr<RealtimeChannel> channel(const QString& name);
    // Leaves the channel (waiting for the service's answer, at most the push timeout) and forgets it.
    QCoro::Task<> removeChannel(std::shared_ptr<RealtimeChannel> channel);
    QList<std::shared_ptr<RealtimeChannel>> channels() const { return channels_; }
    // Sends the transport's current token to every joined channel (after sign-in, refresh, sign-out).
    void setAuth();
    bool isConnected() const;

    // The socket address: the project's realtime endpoint with the publishable key and protocol version.
    QUrl socketUrl() const;

    // Timings; the defaults suit the service, tests shorten them.
    void setHeartbeatIntervalMs(int ms);
    void setPushTimeoutMs(int ms) { pushTimeoutMs_ = ms; }
    void setReconnectDelaysMs(QList<int> delays) { reconnectDelaysMs_ = std::move(delays); }

private:
    friend class RealtimeChannel;
    void ensureConnected();
    void disconnectSocket();
    void onConnected();
    void onDisconnected();
    void onText(const QString& text);
    void onHeartbeat();
    void join(RealtimeChannel& channel);
    void scheduleRejoin(RealtimeChannel& channel);
    QString push(const QString& joinRef, const QString& topic, const QString& event, const Row& payload);
    RealtimeChannel* channelOf(const QString& topic) const;
    void onReply(RealtimeChannel& channel, const QString& ref, const Row& payload);
    void onChange(RealtimeChannel& channel, const Row& payload);
    int delayFor(int tries) const;

    std::shared_ptr<SupabaseTransport> transport_;
    std::unique_ptr<TextSocket> socket_; // made by the network module when first connected
    QList<std::shared_ptr<RealtimeChannel>> channels_;
    QTimer heartbeat_;
    QTimer reconnect_;
    QString pendingHeartbeatRef_;
    quint64 nextRef_ = 0;
    int reconnectTries_ = 0;
    bool closing_ = false;
    int pushTimeoutMs_ = 10000;
    QList<int> reconnectDelaysMs_ {1000, 2000, 5000, 10000};
};

} // namespace merivane
