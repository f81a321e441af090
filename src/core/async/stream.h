#pragma once
// Stream<T>: a sequence of values delivered over time (data, error and done events), with
// subscriptions that stop delivery when cancelled or destroyed; StreamController<T> feeds one.
#include "core/async/event_loop.h"

#include <QCoro/QCoroTask>

#include <coroutine>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace merivane {

namespace detail {
struct SubscriptionState {
    bool active = true;
    std::function<void()> onCancel;
};
} // namespace detail

// A live listening to a stream. Cancelling (or destroying) it stops every later delivery, also of
// events already queued; it is safe from inside a listener's own callback.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::SubscriptionState> state)
        : state_(std::move(state))
    {
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : state_(std::move(other.state_))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            cancel();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel()
    {
        if (!state_)
            return;
        auto state = std::move(state_);
        if (state->active) {
            state->active = false;
            if (auto onCancel = std::move(state->onCancel))
                onCancel();
        }
    }
    bool isActive() const { return state_ && state_->active; }

private:
    std::shared_ptr<detail::SubscriptionState> state_;
};

template <class T>
struct StreamListener {
    std::function<void(const T&)> onData;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onDone;
};

template <class T>
class StreamController;

template <class T>
class Stream {
public:
    using ValueType = T;
    using ListenFn = std::function<Subscription(StreamListener<T>)>;

    Stream() = default;
    explicit Stream(ListenFn listen)
        : listen_(std::move(listen))
    {
    }

    bool isValid() const { return bool(listen_); }

    Subscription listen(std::function<void(const T&)> onData,
                        std::function<void(std::exception_ptr)> onError = {},
                        std::function<void()> onDone = {}) const
    {
        return listen(StreamListener<T> {std::move(onData), std::move(onError), std::move(onDone)});
    }
    Subscription listen(StreamListener<T> listener) const
    {
        Q_ASSERT(listen_);
        return listen_(std::move(listener));
    }

    // A stream of f(value) for every value; errors and done pass through.
    template <class F>
    auto map(F f) const -> Stream<std::decay_t<std::invoke_result_t<F, const T&>>>
    {
        using R = std::decay_t<std::invoke_result_t<F, const T&>>;
        auto source = *this;
        return Stream<R>([source, f](StreamListener<R> out) {
            return source.listen(
                [f, onData = out.onData, onError = out.onError](const T& value) {
                    std::optional<R> mapped;
                    try {
                        mapped.emplace(f(value));
                    } catch (...) {
                        if (onError)
                            onError(std::current_exception());
                        return;
                    }
                    if (onData)
                        onData(*mapped);
                },
                out.onError, out.onDone);
        });
    }

    // A stream of the values for which pred holds.
    template <class F>
    Stream<T> where(F pred) const
    {
        auto source = *this;
        return Stream<T>([source, pred](StreamListener<T> out) {
            return source.listen(
                [pred, onData = out.onData](const T& value) {
                    if (pred(value) && onData)
                        onData(value);
                },
                out.onError, out.onDone);
        });
    }

    // One value, then done; delivered on a later turn of the event loop.
    static Stream<T> value(T v)
    {
        return Stream<T>([v](StreamListener<T> listener) {
            StreamController<T> c;
            auto sub = c.stream().listen(std::move(listener));
            c.add(v);
            c.close();
            return sub;
        });
    }
    // One error, then done.
    static Stream<T> error(std::exception_ptr e);
    // A stream whose single value (or error) is the result of a task started when listened to.
    static Stream<T> fromTask(std::function<QCoro::Task<T>()> start);

private:
    ListenFn listen_;
};

// Feeds a stream. A single-listener controller buffers events until its one listener comes and
// runs onListen then; a broadcast controller sends each event to the listeners present when it was
// added. Both deliver on a later turn of the event loop, in the order events were added.
template <class T>
class StreamController {
public:
    static StreamController broadcast() { return StreamController(true); }
    StreamController()
        : StreamController(false)
    {
    }

    void add(const T& value) { push(Event {std::optional<T>(value), nullptr, false}); }
    void addError(std::exception_ptr error) { push(Event {std::nullopt, std::move(error), false}); }
    void close()
    {
        if (state_->closed)
            return;
        push(Event {std::nullopt, nullptr, true});
        state_->closed = true;
    }
    bool isClosed() const { return state_->closed; }
    bool hasListener() const
    {
        for (const auto& entry : state_->listeners)
            if (entry->subscription->active)
                return true;
        return false;
    }

    // Called when the first listener arrives (single-listener: the only one) and when the last leaves.
    void setOnListen(std::function<void()> f) { state_->onListen = std::move(f); }
    void setOnCancel(std::function<void()> f) { state_->onCancel = std::move(f); }

    Stream<T> stream() const
    {
        auto keep = state_;
        return Stream<T>([keep](StreamListener<T> listener) { return State::subscribe(keep, std::move(listener)); });
    }

private:
    struct Event {
        std::optional<T> value;
        std::exception_ptr error;
        bool done = false;
    };
    struct Entry {
        StreamListener<T> listener;
        std::shared_ptr<detail::SubscriptionState> subscription;
    };
    struct Pending {
        Event event;
        std::vector<std::shared_ptr<Entry>> targets;
    };
    struct State : std::enable_shared_from_this<State> {
        bool isBroadcast = false;
        bool closed = false;
        bool drainScheduled = false;
        bool everListened = false;
        std::vector<std::shared_ptr<Entry>> listeners;
        std::deque<Event> buffered; // single-listener: events added before the listener came
        std::deque<Pending> pending;
        std::function<void()> onListen;
        std::function<void()> onCancel;

        static Subscription subscribe(const std::shared_ptr<State>& self, StreamListener<T> listener)
        {
            auto sub = std::make_shared<detail::SubscriptionState>();
            if (!self->isBroadcast && self->everListened) {
                // A single-listener stream can be listened to once; a second listener gets an error.
                auto entry = std::make_shared<Entry>(Entry {std::move(listener), sub});
                Pending p {Event {std::nullopt, std::make_exception_ptr(std::logic_error("Stream has already been listened to.")), false}, {entry}};
                self->pending.push_back(std::move(p));
                self->scheduleDrain();
                return Subscription(sub);
            }
            auto entry = std::make_shared<Entry>(Entry {std::move(listener), sub});
            std::weak_ptr<State> weak = self;
            const bool first = self->listeners.empty() || !self->anyActive();
            self->listeners.push_back(entry);
            sub->onCancel = [weak, entry]() {
                if (auto s = weak.lock())
                    s->removeListener(entry);
            };
            self->everListened = true;
            if (!self->isBroadcast) {
                while (!self->buffered.empty()) {
                    self->pending.push_back(Pending {std::move(self->buffered.front()), {entry}});
                    self->buffered.pop_front();
                }
                if (!self->pending.empty())
                    self->scheduleDrain();
            }
            if (first && self->onListen)
                self->onListen();
            return Subscription(sub);
        }

        bool anyActive() const
        {
            for (const auto& e : listeners)
                if (e->subscription->active)
                    return true;
            return false;
        }

        void removeListener(const std::shared_ptr<Entry>& entry)
        {
            std::erase(listeners, entry);
            if (!anyActive() && onCancel)
                onCancel();
        }

        void scheduleDrain()
        {
            if (drainScheduled)
                return;
            drainScheduled = true;
            // Queued events keep the controller's state alive until they are delivered.
            auto self = this->shared_from_this();
            postToEventLoop([self]() { self->drain(); });
        }

        void drain()
        {
            drainScheduled = false;
            // Events added while draining wait for the next turn, so a listener that adds an event
            // sees it after the current one has reached every listener.
            std::deque<Pending> batch;
            batch.swap(pending);
            auto self = this->shared_from_this();
            for (auto& p : batch) {
                for (const auto& entry : p.targets) {
                    if (!entry->subscription->active)
                        continue;
                    const auto& l = entry->listener;
                    if (p.event.value) {
                        if (l.onData)
                            l.onData(*p.event.value);
                    } else if (p.event.error) {
                        if (l.onError)
                            l.onError(p.event.error);
                    } else if (p.event.done) {
                        entry->subscription->active = false;
                        entry->subscription->onCancel = nullptr;
                        std::erase(listeners, entry);
                        if (l.onDone)
                            l.onDone();
                    }
                }
            }
        }
    };

    explicit StreamController(bool isBroadcast)
        : state_(std::make_shared<State>())
    {
        state_->isBroadcast = isBroadcast;
    }

    void push(Event event)
    {
        if (state_->closed)
            return;
        std::vector<std::shared_ptr<Entry>> targets;
        for (const auto& e : state_->listeners)
            if (e->subscription->active)
                targets.push_back(e);
        if (!state_->isBroadcast && targets.empty()) {
            state_->buffered.push_back(std::move(event));
            return;
        }
        if (targets.empty())
            return; // a broadcast event with nobody listening is dropped
        state_->pending.push_back(Pending {std::move(event), std::move(targets)});
        state_->scheduleDrain();
    }

    std::shared_ptr<State> state_;
};

template <class T>
Stream<T> Stream<T>::fromTask(std::function<QCoro::Task<T>()> start)
{
    return Stream<T>([start](StreamListener<T> listener) {
        StreamController<T> controller;
        auto sub = controller.stream().listen(std::move(listener));
        // The controller lives in the running coroutine; cancelling only stops delivery.
        [](StreamController<T> c, std::function<QCoro::Task<T>()> s) -> QCoro::Task<> {
            try {
                T result = co_await s();
                c.add(result);
            } catch (...) {
                c.addError(std::current_exception());
            }
            c.close();
        }(controller, start);
        return sub;
    });
}

template <class T>
Stream<T> Stream<T>::error(std::exception_ptr e)
{
    return Stream<T>([e](StreamListener<T> listener) {
        StreamController<T> c;
        auto sub = c.stream().listen(std::move(listener));
        c.addError(e);
        c.close();
        return sub;
    });
}

namespace detail {
template <class T>
struct FirstValueState {
    std::optional<T> value;
    std::exception_ptr error;
    bool finished = false;
    std::coroutine_handle<> waiter;
    Subscription subscription;

    void finish()
    {
        if (finished)
            return;
        finished = true;
        subscription.cancel();
        if (waiter) {
            auto h = waiter;
            waiter = {};
            postToEventLoop([h]() { h.resume(); });
        }
    }
};

template <class T>
struct FirstValueAwaiter {
    std::shared_ptr<FirstValueState<T>> state;
    bool await_ready() const noexcept { return state->finished; }
    void await_suspend(std::coroutine_handle<> h) { state->waiter = h; }
    T await_resume()
    {
        if (state->error)
            std::rethrow_exception(state->error);
        return std::move(*state->value);
    }
};
} // namespace detail

// Awaits the first value of a stream. An error before it, or the stream ending without a value,
// fails the wait.
template <class T>
QCoro::Task<T> firstValueOf(Stream<T> stream)
{
    auto state = std::make_shared<detail::FirstValueState<T>>();
    std::weak_ptr<detail::FirstValueState<T>> weak = state;
    state->subscription = stream.listen(
        [weak](const T& v) {
            if (auto s = weak.lock(); s && !s->finished) {
                s->value = v;
                s->finish();
            }
        },
        [weak](std::exception_ptr e) {
            if (auto s = weak.lock(); s && !s->finished) {
                s->error = e;
                s->finish();
            }
        },
        [weak]() {
            if (auto s = weak.lock(); s && !s->finished) {
                s->error = std::make_exception_ptr(std::runtime_error("Stream ended without a value"));
                s->finish();
            }
        });
    // Named, not a temporary: GCC 12 destroys a temporary awaiter inside co_await twice.
    detail::FirstValueAwaiter<T> awaiter {std::move(state)};
    T value = co_await awaiter;
    co_return value;
}

} // namespace merivane
