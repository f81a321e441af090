#pragma once
// InMemoryTable<T>: the rows of one kind in the demo backend, in insertion order, watched live.
#include "core/async/errors.h"
#include "core/async/event_loop.h"
#include "core/async/stream.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace merivane {

// Watches see snapshots, delivered on a later turn of the event loop. Writes made in one turn reach
// each watch as one snapshot of the rows as they stand when it is delivered, not one snapshot per
// write: a bulk write of n rows would otherwise queue n snapshots, each a copy of the whole table,
// and filter every one of them in every watch.
//
// With `groupOf` (a company's id, say), a watch may follow one group: it gets that group's rows,
// and only after turns that wrote rows of the group. The rows of a group are picked out once per
// delivery however many watches follow it, so a write costs one pass over the table, not one per
// open watch.
template <class T>
class InMemoryTable {
public:
    using Test = std::function<bool(const T&)>;
    using KeyOf = std::function<QString(const T&)>;
    using GroupOf = std::function<QString(const T&)>;

    // With `keyOf`, upserting by key finds the stored item through an index instead of a scan.
    explicit InMemoryTable(QList<T> initial = {}, KeyOf keyOf = {}, GroupOf groupOf = {})
        : state_(std::make_shared<State>())
        , keyOf_(std::move(keyOf))
    {
        state_->items = std::move(initial);
        state_->groupOf = std::move(groupOf);
    }
    InMemoryTable(const InMemoryTable&) = delete;
    InMemoryTable& operator=(const InMemoryTable&) = delete;

    // A snapshot of the items. QList shares its storage, so taking one costs nothing until the next
    // write, which then copies the items once however many snapshots are held.
    QList<T> rows() const { return state_->items; }

    // Each listener first gets the rows, then a snapshot after every turn in which the table changed.
    // The stream ends when the table is disposed.
    Stream<QList<T>> watch() const { return watchOf(std::nullopt); }

    // The rows of one group, in table order: first as they stand, then after every turn that wrote
    // (added, replaced or removed) a row of the group. Needs the table's groupOf.
    Stream<QList<T>> watchGroup(const QString& group) const
    {
        Q_ASSERT(state_->groupOf);
        return watchOf(group);
    }

    // Replaces the first item that passes `test` in its place, or appends `item` when none does.
    void upsert(const Test& test, T item)
    {
        requireOpen();
        auto& items = state_->items;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (test(std::as_const(items)[i])) {
                const std::optional<QString> before = state_->groupOfItem(std::as_const(items)[i]);
                const std::optional<QString> after = state_->groupOfItem(item);
                items[i] = std::move(item);
                indexIsCurrent_ = false;
                state_->changed({before, after});
                return;
            }
        }
        const std::optional<QString> group = state_->groupOfItem(item);
        items.append(std::move(item));
        indexIsCurrent_ = false;
        state_->changed({group});
    }

    // The same as upsert with a test that compares keys (the first item with the item's key, and
    // that passes `sameRecord` when given, is replaced), found through the index. Needs the
    // table's keyOf.
    void upsert(T item, const Test& sameRecord = {})
    {
        Q_ASSERT(keyOf_);
        requireOpen();
        refreshIndex();
        auto& items = state_->items;
        const QString key = keyOf_(item);
        const std::optional<QString> after = state_->groupOfItem(item);
        for (auto it = index_.constFind(key); it != index_.cend() && it.key() == key; ++it) {
            if (!sameRecord || sameRecord(std::as_const(items)[*it])) {
                const std::optional<QString> before = state_->groupOfItem(std::as_const(items)[*it]);
                items[*it] = std::move(item);
                state_->changed({before, after});
                return;
            }
        }
        // A second item of a key that is taken would come first in the index: rebuild it instead.
        if (index_.contains(key))
            indexIsCurrent_ = false;
        else
            index_.insert(key, items.size());
        items.append(std::move(item));
        state_->changed({after});
    }

    // The first item with this key that passes `test`, found through the index. Needs the table's keyOf.
    std::optional<T> findByKey(const QString& key, const Test& test)
    {
        Q_ASSERT(keyOf_);
        refreshIndex();
        const auto& items = std::as_const(state_->items);
        // The positions of one key come lowest first (see refreshIndex).
        for (auto it = index_.constFind(key); it != index_.cend() && it.key() == key; ++it)
            if (test(items[*it]))
                return items[*it];
        return std::nullopt;
    }

    // Removes every item that passes `test`; the others keep their order. Removing nothing is no
    // change: the watches get no new snapshot.
    void delete_(const Test& test)
    {
        requireOpen();
        QList<std::optional<QString>> groups;
        const qsizetype removed = state_->items.removeIf([&](const T& item) {
            if (!test(item))
                return false;
            if (const std::optional<QString> group = state_->groupOfItem(item); !groups.contains(group))
                groups.append(group);
            return true;
        });
        if (removed == 0)
            return;
        indexIsCurrent_ = false;
        state_->changed(groups);
    }

    // Puts back the rows of an earlier snapshot (a change set that was refused halfway). When the
    // table was written since, every watch gets the restored rows on its next delivery.
    void restore(const QList<T>& rows)
    {
        if (rows.constData() == state_->items.constData() && rows.size() == state_->items.size())
            return;
        state_->items = rows;
        indexIsCurrent_ = false;
        for (const auto& w : state_->watchers)
            w->hasLatest = false;
        state_->scheduleDelivery();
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
        std::optional<QString> group; // none: every row
        bool hasLatest = false;
    };

    Stream<QList<T>> watchOf(std::optional<QString> group) const
    {
        std::weak_ptr<State> weak = state_;
        return Stream<QList<T>>([weak, group](StreamListener<QList<T>> listener) {
            auto watcher = std::make_shared<Watcher>(
                Watcher {std::move(listener), std::make_shared<detail::SubscriptionState>(), group});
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

    struct State : std::enable_shared_from_this<State> {
        QList<T> items;
        GroupOf groupOf;
        std::vector<std::shared_ptr<Watcher>> watchers;
        bool disposed = false;
        bool deliveryScheduled = false;

        std::optional<QString> groupOfItem(const T& item) const
        {
            return groupOf ? std::optional<QString>(groupOf(item)) : std::nullopt;
        }

        // Rows of these groups were written: the watches of all rows and of these groups are due.
        void changed(const QList<std::optional<QString>>& groups)
        {
            for (const auto& w : watchers)
                if (!w->group || groups.contains(w->group))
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
            const QHash<QString, QList<T>> groupRows = rowsOfDueGroups(snapshot, current);
            for (const auto& w : current) {
                if (!w->subscription->active || w->hasLatest)
                    continue;
                w->hasLatest = true;
                if (w->listener.onData)
                    w->listener.onData(w->group ? groupRows.value(*w->group) : snapshot);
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

        // The rows of every group that a due watch follows, picked out in one pass.
        QHash<QString, QList<T>> rowsOfDueGroups(const QList<T>& snapshot, const std::vector<std::shared_ptr<Watcher>>& due) const
        {
            QHash<QString, QList<T>> rows;
            for (const auto& w : due)
                if (w->group && w->subscription->active && !w->hasLatest)
                    rows.insert(*w->group, {});
            if (rows.isEmpty())
                return rows;
            if (rows.size() == 1) {
                const QString group = rows.cbegin().key();
                QList<T>& mine = rows.begin().value();
                for (const T& item : snapshot)
                    if (groupOf(item) == group)
                        mine.append(item);
                return rows;
            }
            for (const T& item : snapshot)
                if (const auto found = rows.find(groupOf(item)); found != rows.end())
                    found->append(item);
            return rows;
        }
    };

    void requireOpen() const
    {
        if (state_->disposed)
            fail(QStringLiteral("The in-memory table has been disposed"));
    }

    // Key to the positions of the items with that key; rebuilt after writes that may move items.
    void refreshIndex()
    {
        if (indexIsCurrent_)
            return;
        index_.clear();
        const auto& items = std::as_const(state_->items);
        // Backwards: a multi-hash gives the positions of one key latest inserted first, so the
        // first item with a key comes first.
        for (qsizetype i = items.size() - 1; i >= 0; --i)
            index_.insert(keyOf_(items[i]), i);
        indexIsCurrent_ = true;
    }

    std::shared_ptr<State> state_;
    KeyOf keyOf_;
    QMultiHash<QString, qsizetype> index_;
    bool indexIsCurrent_ = false;
};

} // namespace merivane
