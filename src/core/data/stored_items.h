#pragma once
// storedItemsOf: one company's items as a repository holds them now.
#include "core/data/entity_repository.h"

#include <memory>

namespace merivane {

// The first list of a watch, for an action that must see what is stored rather than a live list
// that may still be loading.
template <class T>
QCoro::Task<QList<T>> storedItemsOf(std::shared_ptr<EntityRepository<T>> repository, QString companyId)
{
    Stream<QList<T>> rows = repository->watch(companyId);
    co_return co_await firstValueOf(std::move(rows));
}

} // namespace merivane
