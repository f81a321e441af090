/*
 * Carries row-change subscriptions for many channels over one WebSocket. Subscribing marks a
 * channel as wanted and joins it, opening the socket first if needed; once connected, every wanted
 * channel that is not joined is joined. Incoming frames are routed by topic to the reply, change
 * or close handling, which moves the channel's state and calls its callbacks. Failed joins are
 * retried per channel and a lost connection for the whole client, both with delays from the same
 * list. Removing the last channel closes the socket.
 */
#include "core/supabase/realtime_client.h"

#include "core/supabase/network_api.h"
#include "core/supabase/supabase_transport.h"
#include "core/utils/whole_number.h"

#include <QCoroSignal>
#include <QUrlQuery>

namespace merivane {

namespace {
constexpr int defaultHeartbeatMs = 25000;

// The text of a JSON string; empty for any other value.
QString stringText(const Row& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// The member `key` of an object; null when `value` is not an object or has no such member.
const Row& memberOf(const Row& value, const char* key)
{
    // Static, so that the reference returned for a missing member stays valid after the call.
    static const Row null;
    if (!value.is_object())
        return null;
    const auto it = value.find(key);
    return it == value.end() ? null : *it;
}

// A message outside any join, such as the heartbeat, carries a JSON null as its join reference.
Row nullableRef(const QString& ref)
{
    return ref.isEmpty() ? Row() : Row(ref.toStdString());
}

// Builds the config part of a join. The filters must keep the order of the channel's bindings,
// because onReply assigns the returned ids by position.
Row joinConfig(const QList<PostgresChangeFilter>& filters)
{
    // An explicit array, so that a channel without listeners sends [] and not null.
    Row changes = Row::array();
    for (const auto& f : filters) {
        Row change = {{"event", f.event.toStdString()}, {"schema", f.schema.toStdString()}, {"table", f.table.toStdString()}};
        if (!f.filter.isEmpty())
            change["filter"] = f.filter.toStdString();
        changes.push_back(std::move(change));
    }
    return Row {{"broadcast", {{"ack", false}, {"self", false}}},
                {"presence", {{"key", ""}, {"enabled", false}}},
                {"postgres_changes", std::move(changes)},
                {"private", false}};
}
} // namespace

RealtimeChannel::RealtimeChannel(RealtimeClient* client, QString name)
    : client_(client)
    , name_(std::move(name))
{
    joinTimeout_.setSingleShot(true);
    rejoinTimer_.setSingleShot(true);
    connect(&joinTimeout_, &QTimer::timeout, this, [this]() {
        if (state_ != State::joining)
            return;
        // The state changes before the report, so the callback already sees the failed join. The
        // rejoin comes last and does nothing if the callback has made the channel unwanted.
        state_ = State::errored;
        report(ChannelStatus::timedOut, QStringLiteral("The channel did not answer the join in time"));
        if (client_)
            client_->scheduleRejoin(*this);
    });
    connect(&rejoinTimer_, &QTimer::timeout, this, [this]() {
        if (wanted_ && client_)
            client_->join(*this);
    });
}

RealtimeChannel::~RealtimeChannel() = default;

RealtimeChannel& RealtimeChannel::onPostgresChanges(PostgresChangeFilter filter,
                                                    std::function<void(const PostgresChange&)> callback)
{
    // The binding starts without a server id; until a join reply supplies one, onChange matches it
    // by table and event. The filter reaches the service with the next join, so listeners belong
    // before subscribe.
    bindings_.append(Binding {std::move(filter), std::move(callback), std::nullopt});
    return *this;
}

void RealtimeChannel::subscribe(std::function<void(ChannelStatus, const QString&)> onStatus)
{
    // A repeated subscribe replaces the status callback but does not join again.
    onStatus_ = std::move(onStatus);
    if (wanted_ || !client_)
        return;
    wanted_ = true;
    client_->join(*this);
}

void RealtimeChannel::report(ChannelStatus status, const QString& message)
{
    if (onStatus_)
        onStatus_(status, message);
}

RealtimeClient::RealtimeClient(std::shared_ptr<SupabaseTransport> transport)
    : transport_(std::move(transport))
{
    heartbeat_.setInterval(defaultHeartbeatMs);
    connect(&heartbeat_, &QTimer::timeout, this, &RealtimeClient::onHeartbeat);
    reconnect_.setSingleShot(true);
    connect(&reconnect_, &QTimer::timeout, this, &RealtimeClient::ensureConnected);
}

RealtimeClient::~RealtimeClient()
{
    // Set before the abort, so that a disconnect reported from it does not schedule a reconnect.
    closing_ = true;
    if (socket_)
        socket_->abort();
}

void RealtimeClient::setHeartbeatIntervalMs(int ms)
{
    heartbeat_.setInterval(ms);
}

QUrl RealtimeClient::socketUrl() const
{
    QUrl url = transport_->urlOf(QStringLiteral("/realtime/v1/websocket"));
    url.setScheme(url.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
    QUrlQuery query;
    // The key is encoded beforehand because QUrlQuery leaves characters such as "+" as they are:
    // "a+b" has to travel as "a%2Bb" to be read back unchanged.
    query.addQueryItem(QStringLiteral("apikey"),
                       QString::fromLatin1(QUrl::toPercentEncoding(transport_->settings().publishableKey)));
    // Selects the message form of a five-element array, which push writes and onText requires.
    query.addQueryItem(QStringLiteral("vsn"), QStringLiteral("2.0.0"));
    url.setQuery(query);
    return url;
}

std::shared_ptr<RealtimeChannel> RealtimeClient::channel(const QString& name)
{
    auto channel = std::make_shared<RealtimeChannel>(this, name);
    // The client shares ownership of the channel until removeChannel takes it off the list.
    channels_.append(channel);
    return channel;
}

bool RealtimeClient::isConnected() const
{
    return socket_ && socket_->isConnected();
}

// Creates the socket on first use, which is also when the network module gets loaded. Joins
// requested while it is still connecting return early here and share the one connection attempt.
void RealtimeClient::ensureConnected()
{
    if (!socket_) {
        socket_ = networkApi().newTextSocket({[this] { onConnected(); }, [this] { onDisconnected(); },
                                              [this](const QString& text) { onText(text); }});
    }
    if (!socket_->isUnconnected())
        return;
    closing_ = false;
    socket_->open(socketUrl());
}

void RealtimeClient::disconnectSocket()
{
    // Marks the close as intended before it happens; otherwise onDisconnected could start a
    // reconnect. The next ensureConnected that opens the socket clears the mark.
    closing_ = true;
    reconnect_.stop();
    heartbeat_.stop();
    pendingHeartbeatRef_.clear();
    if (socket_ && !socket_->isUnconnected())
        socket_->close();
}

void RealtimeClient::onConnected()
{
    reconnectTries_ = 0;
    pendingHeartbeatRef_.clear();
    heartbeat_.start();
    // Covers both channels subscribed before the connection was up and those that onDisconnected
    // marked as errored.
    for (const auto& channel : channels_)
        if (channel->wanted_ && channel->state_ != RealtimeChannel::State::joined)
            join(*channel);
}

void RealtimeClient::onDisconnected()
{
    heartbeat_.stop();
    pendingHeartbeatRef_.clear();
    for (const auto& channel : channels_) {
        // A join cut off by the lost connection must not be reported as timed out as well; the
        // channel is joined again on reconnect.
        channel->joinTimeout_.stop();
        if (channel->state_ == RealtimeChannel::State::leaving)
            Q_EMIT channel->left(); // nothing more to wait for
        else if (channel->state_ != RealtimeChannel::State::closed)
            channel->state_ = RealtimeChannel::State::errored;
    }
    bool anyWanted = false;
    for (const auto& channel : channels_)
        anyWanted = anyWanted || channel->wanted_;
    // Reconnects only after an unintended loss and while some channel is still wanted. The try
    // counter grows with each attempt and returns to zero once connected.
    if (!closing_ && anyWanted && !reconnect_.isActive())
        reconnect_.start(delayFor(reconnectTries_++));
}

int RealtimeClient::delayFor(int tries) const
{
    if (reconnectDelaysMs_.isEmpty())
        return 1000;
    // Tries beyond the list stay at its last entry: with delays of 1000, 2000 and 5000, try 0
    // waits 1000 and try 7 uses index min(7, 2) = 2, so 5000.
    return reconnectDelaysMs_.at(std::min<qsizetype>(tries, reconnectDelaysMs_.size() - 1));
}

// Each tick first checks that the previous heartbeat was answered. At the default interval, a
// connection that goes silent at once sends its first heartbeat after 25 s and is dropped at 50 s.
void RealtimeClient::onHeartbeat()
{
    if (!isConnected())
        return;
    if (!pendingHeartbeatRef_.isEmpty()) {
        // The previous heartbeat was never answered: the connection is dead even if the socket
        // has not noticed. Dropping it starts the reconnect.
        pendingHeartbeatRef_.clear();
        socket_->abort();
        return;
    }
    pendingHeartbeatRef_ = push(QString(), QStringLiteral("phoenix"), QStringLiteral("heartbeat"), Row::object());
}

// Sends join reference, message reference, topic, event and payload as one array, and returns the
// message reference for matching the reply. Without a connection the message is dropped, not
// queued, though its number is still used up.
QString RealtimeClient::push(const QString& joinRef, const QString& topic, const QString& event, const Row& payload)
{
    const QString ref = QString::number(++nextRef_);
    const Row message = Row::array({nullableRef(joinRef), ref.toStdString(), topic.toStdString(), event.toStdString(), payload});
    if (isConnected())
        socket_->sendText(QString::fromStdString(message.dump()));
    return ref;
}

void RealtimeClient::join(RealtimeChannel& channel)
{
    // A join started now replaces a pending retry, which would otherwise join the channel a second
    // time.
    channel.rejoinTimer_.stop();
    if (!isConnected()) {
        channel.state_ = RealtimeChannel::State::joining;
        ensureConnected(); // onConnected joins every wanted channel
        return;
    }
    QList<PostgresChangeFilter> filters;
    for (auto& binding : channel.bindings_) {
        // The ids belong to the previous join. Cleared, they cannot match changes before the new
        // reply assigns fresh ones.
        binding.serverId.reset();
        filters.append(binding.filter);
    }
    // The token is read at each join, so a rejoin carries the current one.
    Row payload {{"config", joinConfig(filters)}, {"access_token", transport_->bearerToken().toStdString()}};
    channel.state_ = RealtimeChannel::State::joining;
    // Has to equal the number that push gives the message: with nextRef_ at 7 this stores "8" and
    // push counts up to 8. Another push in between would break the match that onReply makes.
    channel.joinRef_ = QString::number(nextRef_ + 1);
    push(channel.joinRef_, channel.topic(), QStringLiteral("phx_join"), payload);
    channel.joinTimeout_.start(pushTimeoutMs_);
}

void RealtimeClient::scheduleRejoin(RealtimeChannel& channel)
{
    // One pending retry is enough; a second request neither restarts the timer nor raises the try
    // counter.
    if (channel.wanted_ && !channel.rejoinTimer_.isActive())
        channel.rejoinTimer_.start(delayFor(channel.rejoinTries_++));
}

// Sends the current token to the joined channels. A later join reads the token itself.
void RealtimeClient::setAuth()
{
    const Row payload {{"access_token", transport_->bearerToken().toStdString()}};
    for (const auto& channel : channels_)
        if (channel->state_ == RealtimeChannel::State::joined)
            push(channel->joinRef_, channel->topic(), QStringLiteral("access_token"), payload);
}

RealtimeChannel* RealtimeClient::channelOf(const QString& topic) const
{
    // The first channel with the topic wins, so channels in use at the same time need distinct
    // names.
    for (const auto& channel : channels_)
        if (channel->topic() == topic)
            return channel.get();
    return nullptr;
}

void RealtimeClient::onText(const QString& text)
{
    const std::string utf8 = text.toStdString();
    // Parsing with exceptions off turns malformed text into a discarded value, which the array
    // check below rejects.
    const Row message = Row::parse(utf8, nullptr, false);
    if (!message.is_array() || message.size() != 5)
        return; // not a message of the protocol version we asked for
    const QString ref = stringText(message[1]);
    const QString topic = stringText(message[2]);
    const QString event = stringText(message[3]);
    const Row& payload = message[4];
    if (topic == QLatin1String("phoenix")) {
        if (event == QLatin1String("phx_reply") && ref == pendingHeartbeatRef_)
            pendingHeartbeatRef_.clear();
        return;
    }
    RealtimeChannel* channel = channelOf(topic);
    if (!channel)
        return;
    const QString joinRef = stringText(message[0]);
    // After a rejoin from reference "3" to "9", a late close that still carries "3" is dropped
    // here and does not disturb the new join. A frame without a join reference passes.
    if (!joinRef.isEmpty() && joinRef != channel->joinRef_)
        return; // an answer meant for an earlier join of this channel
    if (event == QLatin1String("phx_reply"))
        onReply(*channel, ref, payload);
    else if (event == QLatin1String("postgres_changes"))
        onChange(*channel, payload);
    else if (event == QLatin1String("phx_error") || event == QLatin1String("phx_close")) {
        // While leaving, a close or an error is as good as the reply to the leave: it ends the
        // wait in removeChannel and must not cause a rejoin.
        if (channel->state_ == RealtimeChannel::State::leaving) {
            Q_EMIT channel->left();
            return;
        }
        channel->joinTimeout_.stop();
        channel->state_ = RealtimeChannel::State::errored;
        channel->report(event == QLatin1String("phx_close") ? ChannelStatus::closed : ChannelStatus::channelError,
                        QStringLiteral("The service closed the channel"));
        scheduleRejoin(*channel);
    }
}

// Handles two replies: the one to the leave, which wakes removeChannel, and the one to the current
// join. Replies to other messages, such as a token update, match neither reference and are
// ignored.
void RealtimeClient::onReply(RealtimeChannel& channel, const QString& ref, const Row& payload)
{
    if (channel.state_ == RealtimeChannel::State::leaving && ref == channel.leaveRef_) {
        Q_EMIT channel.left();
        return;
    }
    if (channel.state_ != RealtimeChannel::State::joining || ref != channel.joinRef_)
        return;
    channel.joinTimeout_.stop();
    // Every part of the answer is checked for its type: a frame of another shape is a refused join,
    // never an exception out of the socket's signal.
    const Row& response = memberOf(payload, "response");
    const Row& changes = memberOf(response, "postgres_changes");
    const bool ok = memberOf(payload, "status") == "ok";
    // A missing list of changes is accepted and leaves the bindings without ids; a list of another
    // type counts as a refused join.
    if (!ok || !(changes.is_null() || changes.is_array())) {
        channel.state_ = RealtimeChannel::State::errored;
        QString reason = stringText(memberOf(response, "reason"));
        if (reason.isEmpty() && (ok || !memberOf(payload, "status").is_string()))
            reason = QStringLiteral("The service answered the join with an unreadable reply");
        channel.report(ChannelStatus::channelError, reason);
        scheduleRejoin(channel);
        return;
    }
    // The service answers with one entry per listener, in the order they were sent, carrying the id
    // that its change events name.
    const qsizetype answered = changes.is_array() ? qsizetype(changes.size()) : 0;
    // Stops at the shorter list: with three listeners and two entries, the third keeps no id and
    // is matched by table and event.
    for (qsizetype i = 0; i < channel.bindings_.size() && i < answered; ++i)
        channel.bindings_[i].serverId = wholeOf<qint64>(memberOf(changes[size_t(i)], "id"));
    channel.state_ = RealtimeChannel::State::joined;
    channel.rejoinTries_ = 0;
    channel.report(ChannelStatus::subscribed, QString());
}

void RealtimeClient::onChange(RealtimeChannel& channel, const Row& payload)
{
    const Row& data = memberOf(payload, "data");
    if (!data.is_object())
        return;
    PostgresChange change;
    change.eventType = stringText(memberOf(data, "type"));
    change.schema = stringText(memberOf(data, "schema"));
    change.table = stringText(memberOf(data, "table"));
    change.record = memberOf(data, "record");
    change.oldRecord = memberOf(data, "old_record");
    QList<qint64> ids;
    if (const Row& listed = memberOf(payload, "ids"); listed.is_array())
        for (const auto& id : listed)
            if (const auto whole = wholeOf<qint64>(id))
                ids.append(*whole);
    // Copies: a callback may remove the channel or add listeners.
    const auto bindings = channel.bindings_;
    for (const auto& binding : bindings) {
        // A binding with id 41 receives a change whose ids are [41, 57], whatever its filter says.
        // Only a binding without an id compares the table and the event, where "*" accepts any
        // type.
        const bool matches = binding.serverId ? ids.contains(*binding.serverId)
                                              : binding.filter.table == change.table
                && (binding.filter.event == QLatin1String("*") || binding.filter.event == change.eventType);
        if (matches && binding.callback)
            binding.callback(change);
    }
}

QCoro::Task<> RealtimeClient::removeChannel(std::shared_ptr<RealtimeChannel> channel)
{
    // The client may be destroyed while the coroutine waits, so it is checked before any member is
    // used again.
    QPointer<RealtimeClient> self(this);
    // Cleared before anything else, so that neither a timer nor a reconnect joins the channel
    // again during the wait.
    channel->wanted_ = false;
    channel->rejoinTimer_.stop();
    channel->joinTimeout_.stop();
    const bool wasOpen = channel->state_ == RealtimeChannel::State::joined
        || channel->state_ == RealtimeChannel::State::joining;
    // A leave is sent only over a live connection; otherwise the channel is closed locally without
    // waiting.
    if (wasOpen && isConnected()) {
        channel->state_ = RealtimeChannel::State::leaving;
        channel->leaveRef_ = push(channel->joinRef_, channel->topic(), QStringLiteral("phx_leave"), Row::object());
        // Resumes on the left signal or when the timeout runs out. Both lead to the same clean-up,
        // so a silent service cannot hold up the removal.
        co_await qCoro(channel.get(), &RealtimeChannel::left, std::chrono::milliseconds(pushTimeoutMs_));
        if (!self)
            co_return;
    }
    channel->state_ = RealtimeChannel::State::closed;
    channels_.removeAll(channel);
    // With no channel left the socket has no use; a later subscribe opens it again.
    if (channels_.isEmpty())
        disconnectSocket();
}

} // namespace merivane
