#pragma once
// watchQuery: turns a one-shot query of the hosted backend into a live stream. It fetches when its
// listener starts, and again 150 ms after the last of a burst of row changes of the given tables
// (realtime), refresh events (the application's own writes) or joins of its realtime channel (the
// first one and each one after a reconnect: changes made before a join are never announced).
// A failed fetch is an error event and the stream stays open; when several fetches overlap, the
// result of the latest one always wins.
#include "core/async/stream.h"
#include "core/state/async_value.h"
#include "core/supabase/table_query.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace merivane {

class SupabaseClient;
class RealtimeChannel;

inline constexpr int liveQueryDebounceMs = 150;

// A one-shot timer that a live query starts; dropping the handle stops it. Tests substitute timers
// they fire by hand.
using TimerHandle = std::shared_ptr<void>;
using StartTimer = std::function<TimerHandle(int delayMs, std::function<void()> fire)>;
TimerHandle startSingleShotTimer(int delayMs, std::function<void()> fire);

struct WatchQueryOptions {
    // Realtime listens only to rows whose column equals the value, when both are given.
    std::optional<QString> filterColumn;
    std::optional<Row> filterValue;
    Stream<Void> refresh; // none when not valid
    StartTimer startTimer = startSingleShotTimer;
};

// The channel name of a live query: "watch:" + tables joined by "," + ":" + microseconds since the epoch.
QString liveQueryChannelName(const QStringList& tables, qint64 microsSinceEpoch);

namespace detail {

// The part of a live query that does not depend on its value type: the debounce timer, the refresh
// subscription and the realtime channel.
class LiveQueryTriggers : public std::enable_shared_from_this<LiveQueryTriggers> {
public:
    LiveQueryTriggers(std::shared_ptr<SupabaseClient> client, QStringList tables, WatchQueryOptions options,
                      std::function<void()> emit);
    void start();
    void schedule();
    // Stops the timer and the refresh subscription at once; the channel is removed in the background.
    void cancel();

private:
    std::shared_ptr<SupabaseClient> client_;
    QStringList tables_;
    WatchQueryOptions options_;
    std::function<void()> emit_;
    TimerHandle timer_;
    Subscription refreshSubscription_;
    std::shared_ptr<RealtimeChannel> channel_;
};

template <class T>
struct LiveQuery : std::enable_shared_from_this<LiveQuery<T>> {
    std::function<QCoro::Task<T>()> fetch;
    std::optional<StreamController<T>> controller;
    std::shared_ptr<LiveQueryTriggers> triggers;
    bool cancelled = false;
    quint64 started = 0;   // fetches started
    quint64 delivered = 0; // the latest fetch whose result was delivered

    void emit()
    {
        if (cancelled)
            return;
        run(this->shared_from_this(), ++started);
    }

    static QCoro::Task<> run(std::shared_ptr<LiveQuery> self, quint64 number)
    {
        std::optional<T> value;
        std::exception_ptr error;
        try {
            value.emplace(co_await self->fetch());
        } catch (...) {
            error = std::current_exception();
        }
        // A fetch that an earlier-started one overtook is stale: the later result stays.
        if (self->cancelled || !self->controller || number < self->delivered)
            co_return;
        self->delivered = number;
        if (error)
            self->controller->addError(error);
        else
            self->controller->add(*value);
    }

    void cancel()
    {
        cancelled = true;
        if (triggers)
            triggers->cancel();
        triggers.reset();
        controller.reset(); // breaks the cycle controller -> cancel callback -> this
    }
};

} // namespace detail

template <class T>
Stream<T> watchQuery(std::shared_ptr<SupabaseClient> client, std::function<QCoro::Task<T>()> fetch,
                     QStringList tables, WatchQueryOptions options = {})
{
    return Stream<T>([client, fetch, tables, options](StreamListener<T> listener) {
        auto query = std::make_shared<detail::LiveQuery<T>>();
        query->fetch = fetch;
        query->controller.emplace();
        std::weak_ptr<detail::LiveQuery<T>> weak = query;
        query->triggers = std::make_shared<detail::LiveQueryTriggers>(client, tables, options, [weak]() {
            if (auto q = weak.lock())
                q->emit();
        });
        query->controller->setOnCancel([query]() { query->cancel(); });
        auto subscription = query->controller->stream().listen(std::move(listener));
        query->emit();
        query->triggers->start();
        return subscription;
    });
}

} // namespace merivane
