#pragma once
// updateMerged: a form's changes stored on the record as it is stored now, for records that other
// actions change all the time in columns the form does not edit (an item's stock).
#include "core/data/entity_repository.h"
#include "core/data/versioned_update.h"

#include <memory>

namespace merivane {

// Reads the stored record of opened's id, puts on it the columns the user changed from `opened` to
// `edited` (mergedOnto) and updates it at its version. Throws StaleRecordError, writing nothing,
// when the record is gone or one of the user's columns was changed since `opened` was read.
template <class T>
QCoro::Task<T> updateMerged(std::shared_ptr<EntityRepository<T>> repository, std::shared_ptr<const EntityCodec<T>> codec, T opened,
                            T edited)
{
    auto reading = repository->getById(codec->companyId(opened), codec->id(opened));
    const std::optional<T> current = co_await std::move(reading);
    if (!current)
        throw StaleRecordError(codec->table(), true);
    const std::optional<T> merged = mergedOnto(*codec, opened, edited, *current);
    if (!merged)
        throw StaleRecordError(codec->table());
    auto updating = repository->update(*current, *merged);
    co_return co_await std::move(updating);
}

} // namespace merivane
