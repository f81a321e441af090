#pragma once
// EntityRepository<T>: the per-company store of one kind of record, with live lists. Implemented
// against the hosted service (SupabaseEntityRepository) and in memory (LocalEntityRepository).
#include "core/async/stream.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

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
    // The stored item with this id when it belongs to this company, read from the backend rather
    // than from a live list, so it is the version of the latest write. None for an unknown or empty
    // id and for an id of another company.
    virtual QCoro::Task<std::optional<T>> getById(QString companyId, QString id) = 0;
    // Removes the item with this id.
    virtual QCoro::Task<> delete_(QString id) = 0;
    // Removes the item with this id only when it belongs to this company. An item of another
    // company stays, and nothing is reported, as for an id that does not exist.
    virtual QCoro::Task<> deleteIn(QString companyId, QString id) = 0;
    // Releases what the repository owns; its provider calls this when it is disposed.
    virtual void dispose() = 0;
};

} // namespace merivane
