#pragma once
// RowVersion: the stored version of a record, as the "version" column of its table counts it: 1 when
// the row is inserted, one more with every update (the hosted project's trigger, and the demo
// backend, count it). A record read from a backend carries the version it was read at; an update
// made from it is refused once the stored row has moved on (see EntityRepository::update).
#include <QtGlobal>

#include <concepts>

namespace merivane {

struct RowVersion {
    // 0: not read from a backend (a record being made).
    qint64 value = 0;

    // The version says when a record was read, not what it holds: two records that differ only in
    // it are the same record.
    bool operator==(const RowVersion&) const { return true; }
};

// A kind whose records carry their version (a member `RowVersion version`).
template <class T>
concept Versioned = requires(T& item) {
    { item.version } -> std::same_as<RowVersion&>;
};

} // namespace merivane
