#pragma once
// UnitOfWork: the writes of one user action, gathered in one change set and stored at once.
//
//   UnitOfWork work(changeSetIdOf("invoice.save", {invoice.id, ...}));
//   auto invoices = work.stage(books.invoices);
//   auto journal = work.stage(books.journal);
//   co_await invoices->update(stored, doc);   // staged, not stored yet
//   co_await journal->upsert(entry);
//   co_await work.commit(committer);          // both, or neither
//
// A staged repository reads through to its store, with the action's own staged writes laid over
// what it reads, so the action sees what it is about to store.
#include "core/data/change_set.h"
#include "core/data/change_set_committer.h"
#include "core/data/entity_repository.h"
#include "core/data/versioned_update.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <optional>

namespace merivane {

template <class T>
class StagedRepository : public EntityRepository<T> {
public:
    StagedRepository(std::shared_ptr<EntityRepository<T>> store, std::shared_ptr<ChangeSet> set)
        : store_(std::move(store))
        , set_(std::move(set))
        , staged_(std::make_shared<Staged>())
    {
        staged_->codec = store_->codec();
        if (!staged_->codec)
            fail(QStringLiteral("This store cannot take part in a change set"));
    }

    Stream<QList<T>> watch(const QString& companyId) override
    {
        return store_->watch(companyId).map([staged = staged_, companyId](const QList<T>& rows) { return staged->over(rows, {companyId}); });
    }
    Stream<QList<T>> watchMany(const QList<QString>& companyIds) override
    {
        return store_->watchMany(companyIds).map([staged = staged_, companyIds](const QList<T>& rows) { return staged->over(rows, companyIds); });
    }

    QCoro::Task<> upsert(T item) override
    {
        store_->stageUpsert(*set_, item);
        staged_->put(item);
        co_return;
    }

    // The item as the set will store it: base's version and one more when a column changed.
    QCoro::Task<T> update(T base, T edited) override
    {
        store_->stageUpdate(*set_, base, edited);
        if constexpr (Versioned<T>)
            if (versionOf(base) > 0)
                setVersion(edited, versionOf(base) + 1);
        staged_->put(edited);
        co_return edited;
    }

    QCoro::Task<> upsertMany(QList<T> items) override
    {
        for (const T& item : items) {
            store_->stageUpsert(*set_, item);
            staged_->put(item);
        }
        co_return;
    }

    QCoro::Task<std::optional<T>> getById(QString companyId, QString id) override
    {
        if (const auto found = staged_->find(companyId, id))
            co_return *found;
        auto reading = store_->getById(companyId, id);
        co_return co_await std::move(reading);
    }

    QCoro::Task<> delete_(QString) override
    {
        fail(QStringLiteral("A change set removes a record of a named company"));
        co_return;
    }

    QCoro::Task<> deleteIn(QString companyId, QString id) override
    {
        store_->stageDelete(*set_, companyId, id);
        staged_->remove(companyId, id);
        co_return;
    }

    void dispose() override { }

private:
    // The action's staged items by company and id; a removed one is none.
    struct Staged {
        std::shared_ptr<const EntityCodec<T>> codec;
        QHash<QString, std::optional<T>> items;
        QList<QString> order; // keys in the order first staged

        static QString keyOf(const QString& companyId, const QString& id) { return companyId + QChar(0x1f) + id; }
        void put(const T& item);
        void remove(const QString& companyId, const QString& id)
        {
            const QString key = keyOf(companyId, id);
            if (!items.contains(key))
                order.append(key);
            items.insert(key, std::nullopt);
        }
        std::optional<std::optional<T>> find(const QString& companyId, const QString& id) const
        {
            const auto found = items.constFind(keyOf(companyId, id));
            if (found == items.cend())
                return std::nullopt;
            return *found;
        }
        QList<T> over(const QList<T>& rows, const QList<QString>& companyIds) const;
    };

    std::shared_ptr<EntityRepository<T>> store_;
    std::shared_ptr<ChangeSet> set_;
    std::shared_ptr<Staged> staged_;
};

template <class T>
void StagedRepository<T>::Staged::put(const T& item)
{
    const QString key = keyOf(codec->companyId(item), codec->id(item));
    if (!items.contains(key))
        order.append(key);
    items.insert(key, item);
}

template <class T>
QList<T> StagedRepository<T>::Staged::over(const QList<T>& rows, const QList<QString>& companyIds) const
{
    if (items.isEmpty())
        return rows;
    QList<T> out;
    out.reserve(rows.size() + items.size());
    QSet<QString> seen;
    for (const T& row : rows) {
        const QString key = keyOf(codec->companyId(row), codec->id(row));
        const auto found = items.constFind(key);
        if (found == items.cend()) {
            out.append(row);
            continue;
        }
        seen.insert(key);
        if (*found)
            out.append(**found);
    }
    for (const QString& key : order) {
        const std::optional<T>& item = items[key];
        if (!seen.contains(key) && item && companyIds.contains(codec->companyId(*item)))
            out.append(*item);
    }
    return out;
}

class UnitOfWork {
public:
    explicit UnitOfWork(QString setId)
        : set_(std::make_shared<ChangeSet>(std::move(setId)))
    {
    }

    // The repository whose writes go into this unit's change set. Staging one store twice gives the
    // same staged repository, so every part of the action sees every staged write.
    template <class T>
    std::shared_ptr<EntityRepository<T>> stage(const std::shared_ptr<EntityRepository<T>>& store)
    {
        if (auto found = staged_.constFind(store.get()); found != staged_.cend())
            return std::static_pointer_cast<EntityRepository<T>>(*found);
        auto staged = std::make_shared<StagedRepository<T>>(store, set_);
        staged_.insert(store.get(), staged);
        return staged;
    }

    const ChangeSet& set() const { return *set_; }

    // Stores every staged write, all or none.
    QCoro::Task<> commit(std::shared_ptr<ChangeSetCommitter> committer)
    {
        auto set = set_;
        auto committing = committer->commit(*set);
        co_await std::move(committing);
    }

private:
    std::shared_ptr<ChangeSet> set_;
    QHash<const void*, std::shared_ptr<void>> staged_;
};

} // namespace merivane
