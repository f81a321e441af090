#pragma once
// InMemoryTable<T>: the rows of one kind in the demo backend, in insertion order, watched live.
#include "core/async/errors.h"
#include "core/async/event_loop.h"
#include "core/async/stream.h"

#include <QList>

#include <functional>
#include <memory>
#include <vector>

namespace merivane {

// Watches see snapshots, delivered on a later turn of the event loop. Writes made in one turn reach
// each watch as one snapshot of the rows as they stand when it is delivered, not one snapshot per
// write: a bulk write of n rows would otherwise queue n snapshots, each a copy of the whole table,
// and filter every one of them in every watch.
template <class T>
class InMemoryTable {
public:
    using Test = std::function<bool(const T&)>;

    explicit InMemoryTable(QList<T> initial = {})
        : state_(std::make_shared<State>())
    {
        state_->items = std::move(initial);
    }
    InMemoryTable(const InMemoryTable&) = delete;
    InMemoryTable& operator=(const InMemoryTable&) = delete;

    // A snapshot of the items. QList shares its storage, so taking one costs nothing until the next
    // write, which then copies the items once however many snapshots are held.
    QList<T> rows() const { return state_->items; }

    // Each listener first gets the rows, then a snapshot after every turn in which the table changed.
    // The stream ends when the table is disposed.
    Stream<QList<T>> watch() const
    {
        std::weak_ptr<State> weak = state_;
        return Stream<QList<T>>([weak](StreamListener<QList<T>> listener) {
            auto watcher = std::make_shared<Watcher>(Watcher {std::move(listener), std::make_shared<detail::SubscriptionState>()});
            auto state = weak.lock();
            if (!state)
                return Subscription(watcher->subscription);
            watcher->subscription->onCancel = [weak, watcher]() {
                if (auto s = weak.lock())
                    std::erase(s->watchers, watcher);
            };
            state->watchers.push_back(watcher);
            state->scheduleDelivery();
            return Subscription(watcher->subscription);
        });
    }

    // Replaces the first item that passes `test` in its place, or appends `item` when none does.
    void upsert(const Test& test, T item)
    {
        requireOpen();
        auto& items = state_->items;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (test(std::as_const(items)[i])) {
                items[i] = std::move(item);
                state_->changed();
                return;
            }
        }
        items.append(std::move(item));
        state_->changed();
    }

    // Removes every item that passes `test`; the others keep their order.
    void delete_(const Test& test)
    {
        requireOpen();
        state_->items.removeIf(test);
        state_->changed();
    }

    // Ends every watch once it has the last snapshot. The table is read-only afterwards.
    void dispose()
    {
        state_->disposed = true;
        state_->scheduleDelivery();
    }

    ~InMemoryTable() { dispose(); }

private:
    struct Watcher {
        StreamListener<QList<T>> listener;
        std::shared_ptr<detail::SubscriptionState> subscription;
        bool hasLatest = false;
    };

    struct State : std::enable_shared_from_this<State> {
        QList<T> items;
        std::vector<std::shared_ptr<Watcher>> watchers;
        bool disposed = false;
        bool deliveryScheduled = false;

        void changed()
        {
            for (const auto& w : watchers)
                w->hasLatest = false;
            scheduleDelivery();
        }

        void scheduleDelivery()
        {
            if (deliveryScheduled || watchers.empty())
                return;
            deliveryScheduled = true;
            postToEventLoop([self = this->shared_from_this()]() { self->deliver(); });
        }

        void deliver()
        {
            deliveryScheduled = false;
            const QList<T> snapshot = items;
            // A listener may start or stop watches, or write, while it is called.
            const auto current = watchers;
            for (const auto& w : current) {
                if (!w->subscription->active || w->hasLatest)
                    continue;
                w->hasLatest = true;
                if (w->listener.onData)
                    w->listener.onData(snapshot);
            }
            if (!disposed)
                return;
            for (const auto& w : current) {
                if (!w->subscription->active)
                    continue;
                w->subscription->active = false;
                w->subscription->onCancel = nullptr;
                std::erase(watchers, w);
                if (w->listener.onDone)
                    w->listener.onDone();
            }
        }
    };

    void requireOpen() const
    {
        if (state_->disposed)
            fail(QStringLiteral("The in-memory table has been disposed"));
    }

    std::shared_ptr<State> state_;
};

} // namespace merivane
