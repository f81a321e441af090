#pragma once
// LocalEntityRepository<T>: the demo backend's EntityRepository, over an InMemoryTable that it owns.
#include "core/data/entity_codec.h"
#include "core/data/entity_repository.h"
#include "core/data/in_memory_table.h"
#include "core/data/versioned_update.h"

#include <QSet>

#include <algorithm>
#include <memory>

namespace merivane {

// The demo backend counts versions as the hosted project does: a record starts at 1, and every
// write of a stored record (an upsert that replaces it, an update) adds one.
template <class T>
QList<T> withFirstVersions(QList<T> items)
{
    if constexpr (Versioned<T>)
        for (T& item : items)
            if (item.version.value == 0)
                item.version.value = 1;
    return items;
}

// `item` with the version its write gives it: one more than the stored record's, else 1.
template <class T>
T withNextVersion(T item, const std::optional<T>& stored)
{
    setVersion(item, stored ? std::max<qint64>(versionOf(*stored), 1) + 1 : 1);
    return item;
}

// EntityRepository::update over an in-memory table, in one step of the event loop: the stored
// record is the one of base's id that passes `sameRecord`.
template <class T>
T updateInTable(InMemoryTable<T>& table, const EntityCodec<T>& codec, const T& base, const T& edited,
                const typename InMemoryTable<T>::Test& sameRecord)
{
    const std::optional<T> stored = table.findByKey(codec.id(base), sameRecord);
    if (!stored)
        throw StaleRecordError(codec.table(), true);
    const Row baseRow = codec.toRow(base);
    const Row changes = changedColumns(baseRow, codec.toRow(edited));
    if (versionOf(base) == 0 || std::max<qint64>(versionOf(*stored), 1) != versionOf(base)) {
        const Row storedRow = codec.toRow(*stored);
        if (holdsChanges(storedRow, changes))
            return *stored;
        if (!holdsColumnsOf(storedRow, baseRow))
            throw StaleRecordError(codec.table());
    }
    if (changes.empty())
        return *stored;
    // The stored record holds base's columns, so `edited` is it with the changes.
    T next = withNextVersion(edited, stored);
    table.upsert(next, sameRecord);
    return next;
}

// The rows of one in-memory table as a change set's target: a snapshot is a copy that shares the
// rows' storage until the next write.
template <class T>
class InMemoryTableTarget : public InMemoryChangeTarget {
public:
    explicit InMemoryTableTarget(std::shared_ptr<InMemoryTable<T>> table)
        : table_(std::move(table))
    {
    }
    std::function<void()> snapshot() override
    {
        return [table = table_, rows = table_->rows()]() { table->restore(rows); };
    }

private:
    std::shared_ptr<InMemoryTable<T>> table_;
};

template <class T>
class LocalEntityRepository : public EntityRepository<T> {
public:
    explicit LocalEntityRepository(std::shared_ptr<const EntityCodec<T>> codec, QList<T> initial = {})
        : codec_(std::move(codec))
        , table_(std::make_shared<InMemoryTable<T>>(withFirstVersions(std::move(initial)), [codec = codec_](const T& item) { return codec->id(item); },
                                                    [codec = codec_](const T& item) { return codec->companyId(item); }))
        , target_(std::make_shared<InMemoryTableTarget<T>>(table_))
    {
    }

    const InMemoryTable<T>& table() const { return *table_; }

    // The company's rows in table order, again after each turn that wrote one of them.
    Stream<QList<T>> watch(const QString& companyId) override { return table_->watchGroup(companyId); }

    // An empty list of companies gives an empty list after every change; the stream stays open.
    Stream<QList<T>> watchMany(const QList<QString>& companyIds) override
    {
        auto codec = codec_;
        const QSet<QString> wanted(companyIds.begin(), companyIds.end());
        return table_->watch().map([codec, wanted](const QList<T>& rows) {
            QList<T> theirs;
            if (wanted.isEmpty())
                return theirs;
            for (const T& item : rows)
                if (wanted.contains(codec->companyId(item)))
                    theirs.append(item);
            return theirs;
        });
    }

    // Replaces the stored item with the same id of the same company, found through the table's id
    // index; another company's item that shares the id stays.
    QCoro::Task<> upsert(T item) override
    {
        upsertInto(*table_, *codec_, std::move(item));
        co_return;
    }

    QCoro::Task<T> update(T base, T edited) override
    {
        co_return updateIn(*table_, *codec_, base, edited);
    }

    // All in one turn: the watches see the list once, whole.
    QCoro::Task<> upsertMany(QList<T> items) override
    {
        auto codec = codec_;
        for (T& item : items) {
            const QString companyId = codec->companyId(item);
            table_->upsert(std::move(item), [codec, companyId](const T& stored) { return codec->companyId(stored) == companyId; });
        }
        co_return;
    }

    // Through the table's id index; of several items with this id, the first of this company.
    QCoro::Task<std::optional<T>> getById(QString companyId, QString id) override
    {
        if (id.isEmpty())
            co_return std::nullopt;
        auto codec = codec_;
        co_return table_->findByKey(id, [codec, companyId](const T& stored) { return codec->companyId(stored) == companyId; });
    }

    QCoro::Task<> delete_(QString id) override
    {
        auto codec = codec_;
        table_->delete_([codec, id](const T& stored) { return codec->id(stored) == id; });
        co_return;
    }

    QCoro::Task<> deleteIn(QString companyId, QString id) override
    {
        deleteFrom(*table_, *codec_, companyId, id);
        co_return;
    }

    void dispose() override { table_->dispose(); }

    std::shared_ptr<const EntityCodec<T>> codec() const override { return codec_; }

    void stageUpsert(ChangeSet& set, const T& item) override
    {
        set.add(changeOf(ChangeKind::upsert, codec_->companyId(item), codec_->id(item),
                         [table = table_, codec = codec_, item]() { upsertInto(*table, *codec, item); }));
    }

    void stageUpdate(ChangeSet& set, const T& base, const T& edited) override
    {
        set.add(changeOf(ChangeKind::update, codec_->companyId(base), codec_->id(base),
                         [table = table_, codec = codec_, base, edited]() { updateIn(*table, *codec, base, edited); }));
    }

    void stageDelete(ChangeSet& set, const QString& companyId, const QString& id) override
    {
        set.add(changeOf(ChangeKind::delete_, companyId, id,
                         [table = table_, codec = codec_, companyId, id]() { deleteFrom(*table, *codec, companyId, id); }));
    }

private:
    static void upsertInto(InMemoryTable<T>& table, const EntityCodec<T>& codec, T item)
    {
        const QString companyId = codec.companyId(item);
        const auto sameCompany = [&codec, companyId](const T& stored) { return codec.companyId(stored) == companyId; };
        if constexpr (Versioned<T>)
            item = withNextVersion(std::move(item), table.findByKey(codec.id(item), sameCompany));
        table.upsert(std::move(item), sameCompany);
    }

    static T updateIn(InMemoryTable<T>& table, const EntityCodec<T>& codec, const T& base, const T& edited)
    {
        const QString companyId = codec.companyId(base);
        return updateInTable<T>(table, codec, base, edited, [&codec, companyId](const T& stored) { return codec.companyId(stored) == companyId; });
    }

    static void deleteFrom(InMemoryTable<T>& table, const EntityCodec<T>& codec, const QString& companyId, const QString& id)
    {
        table.delete_([&codec, companyId, id](const T& stored) { return codec.id(stored) == id && codec.companyId(stored) == companyId; });
    }

    RowChange changeOf(ChangeKind kind, const QString& companyId, const QString& id, std::function<void()> apply) const
    {
        RowChange change;
        change.kind = kind;
        change.table = codec_->table();
        change.id = id;
        change.companyId = companyId;
        change.target = target_;
        change.applyInMemory = std::move(apply);
        return change;
    }

    std::shared_ptr<const EntityCodec<T>> codec_;
    std::shared_ptr<InMemoryTable<T>> table_;
    std::shared_ptr<InMemoryTableTarget<T>> target_;
};

} // namespace merivane
