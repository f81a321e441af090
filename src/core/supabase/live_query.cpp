#include "core/supabase/live_query.h"

#include "core/supabase/supabase_client.h"

#include <QDateTime>
#include <QTimer>

namespace merivane {

TimerHandle startSingleShotTimer(int delayMs, std::function<void()> fire)
{
    // Deleted later: the handle may be dropped while the timer is still delivering its timeout.
    std::shared_ptr<QTimer> timer(new QTimer, [](QTimer* t) {
        t->stop();
        t->deleteLater();
    });
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), std::move(fire));
    timer->start(delayMs);
    return timer;
}

QString liveQueryChannelName(const QStringList& tables, qint64 microsSinceEpoch)
{
    return QStringLiteral("watch:") + tables.join(QLatin1Char(',')) + QLatin1Char(':') + QString::number(microsSinceEpoch);
}

namespace detail {

namespace {
QCoro::Task<> removeInBackground(std::shared_ptr<SupabaseClient> client, std::shared_ptr<RealtimeChannel> channel)
{
    co_await client->removeChannel(std::move(channel));
}

// Microseconds since the epoch; the clock only has milliseconds, so a counter keeps two live queries
// started in the same millisecond on distinct channels.
qint64 channelStamp()
{
    static qint64 last = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000;
    last = std::max(now, last + 1);
    return last;
}
} // namespace

LiveQueryTriggers::LiveQueryTriggers(std::shared_ptr<SupabaseClient> client, QStringList tables,
                                     WatchQueryOptions options, std::function<void()> emit)
    : client_(std::move(client))
    , tables_(std::move(tables))
    , options_(std::move(options))
    , emit_(std::move(emit))
{
}

void LiveQueryTriggers::start()
{
    std::weak_ptr<LiveQueryTriggers> weak = shared_from_this();
    const auto onEvent = [weak]() {
        if (auto self = weak.lock())
            self->schedule();
    };
    if (options_.refresh.isValid())
        refreshSubscription_ = options_.refresh.listen([onEvent](const Void&) { onEvent(); });

    channel_ = client_->channel(liveQueryChannelName(tables_, channelStamp()));
    QString filter;
    if (options_.filterColumn && options_.filterValue && !options_.filterValue->is_null())
        filter = *options_.filterColumn + QStringLiteral("=eq.") + filterValueText(*options_.filterValue);
    for (const QString& table : tables_)
        channel_->onPostgresChanges(PostgresChangeFilter {QStringLiteral("*"), QStringLiteral("public"), table, filter},
                                    [onEvent](const PostgresChange&) { onEvent(); });
    // No change reaches the channel before it has joined, nor while its connection is down: the first
    // read runs while it is still joining, and a reconnect rejoins. Every join reads again.
    channel_->subscribe([onEvent](ChannelStatus status, const QString&) {
        if (status == ChannelStatus::subscribed)
            onEvent();
    });
}

void LiveQueryTriggers::schedule()
{
    if (!emit_)
        return; // cancelled
    std::weak_ptr<LiveQueryTriggers> weak = shared_from_this();
    timer_.reset();
    timer_ = options_.startTimer(liveQueryDebounceMs, [weak]() {
        if (auto self = weak.lock(); self && self->emit_)
            self->emit_();
    });
}

void LiveQueryTriggers::cancel()
{
    emit_ = nullptr;
    timer_.reset();
    refreshSubscription_.cancel();
    if (auto channel = std::exchange(channel_, nullptr))
        removeInBackground(client_, std::move(channel));
}

} // namespace detail
} // namespace merivane
