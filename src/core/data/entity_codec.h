#pragma once
// EntityCodec<T>: how one kind of record maps to the rows of one backend table. Each kind's codec
// lives with the feature that owns the kind and is named after it (JournalEntryCodec).
#include "core/data/row.h"

#include <QString>

namespace merivane {

template <class T>
class EntityCodec {
public:
    using Item = T;
    virtual ~EntityCodec() = default;

    // The backend table holding rows of this kind.
    virtual QString table() const = 0;
    // The item's id: the table's primary key, column "id".
    virtual QString id(const T& item) const = 0;
    // The owning company, column "company_id".
    virtual QString companyId(const T& item) const = 0;
    // Reads an item; a row it cannot read throws CodecError.
    virtual T fromRow(const Row& row) const = 0;
    // The row that an upsert writes.
    virtual Row toRow(const T& item) const = 0;
};

} // namespace merivane
