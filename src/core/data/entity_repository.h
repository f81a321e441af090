#pragma once
// EntityRepository<T>: the per-company store of one kind of record, with live lists. Implemented
// against the hosted service (SupabaseEntityRepository) and in memory (LocalEntityRepository).
#include "core/async/errors.h"
#include "core/async/stream.h"
#include "core/data/change_set.h"
#include "core/data/entity_codec.h"
#include "core/data/row_version.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace merivane {

// Rows a bulk write sends in one request to the hosted service.
inline constexpr qsizetype bulkChunkRows = 500;

template <class T>
class EntityRepository {
public:
    using Item = T;
    virtual ~EntityRepository() = default;

    // One company's items, live: a new list after every change.
    virtual Stream<QList<T>> watch(const QString& companyId) = 0;
    // The items of several companies, live.
    virtual Stream<QList<T>> watchMany(const QList<QString>& companyIds) = 0;
    // Stores the item: inserts it, or replaces the stored item with the same id.
    virtual QCoro::Task<> upsert(T item) = 0;
    // Stores many items as upsert stores one, in list order. The hosted backend sends them in
    // chunks of `bulkChunkRows`, one request each, so a failure keeps the chunks before it and
    // none of its own chunk: a retry with the same ids completes the list without doubling a row.
    virtual QCoro::Task<> upsertMany(QList<T> items)
    {
        for (T& item : items) {
            auto writing = upsert(std::move(item));
            co_await std::move(writing);
        }
    }
    // The stored item with this id when it belongs to this company, read from the backend rather
    // than from a live list, so it is the version of the latest write. None for an unknown or empty
    // id and for an id of another company.
    virtual QCoro::Task<std::optional<T>> getById(QString companyId, QString id) = 0;
    // Removes the item with this id.
    virtual QCoro::Task<> delete_(QString id) = 0;
    // Removes the item with this id only when it belongs to this company. An item of another
    // company stays, and nothing is reported, as for an id that does not exist.
    virtual QCoro::Task<> deleteIn(QString companyId, QString id) = 0;
    // Stores the changes made to a stored item: the columns in which `edited` differs from `base`
    // (the item as it was read, with its version), on the stored item of this id and company, and
    // only while that item is still of base's version; the other columns stay as stored. Answers
    // the stored item with its new version. When the stored item has changed since `base` was read,
    // or is gone, it writes nothing and throws StaleRecordError (core/data/versioned_update.h). A
    // save repeated after it went through (the stored item holds the changes) answers the stored
    // item, and so does one whose base only lags in its version (no column it holds changed).
    // Repositories without versions (test doubles) store `edited` as upsert does.
    virtual QCoro::Task<T> update(T base, T edited)
    {
        auto writing = upsert(edited);
        co_await std::move(writing);
        co_return edited;
    }
    // Releases what the repository owns; its provider calls this when it is disposed.
    virtual void dispose() = 0;

    // The writes of a unit of work (core/data/unit_of_work.h): each adds its change to `set`
    // instead of storing it, and the set is stored whole or not at all. `stageUpdate` follows the
    // rules of `update` (the changed columns, at base's version); it adds nothing when no column
    // changed. A repository that keeps no rows of its own (a stand-in of a test) cannot take part.
    // The codec of the kind the repository stores; none for a stand-in of a test.
    virtual std::shared_ptr<const EntityCodec<T>> codec() const { return nullptr; }
    virtual void stageUpsert(ChangeSet&, const T&) { fail(QStringLiteral("This store cannot take part in a change set")); }
    virtual void stageUpdate(ChangeSet&, const T&, const T&) { fail(QStringLiteral("This store cannot take part in a change set")); }
    virtual void stageDelete(ChangeSet&, const QString&, const QString&)
    {
        fail(QStringLiteral("This store cannot take part in a change set"));
    }
};

} // namespace merivane
