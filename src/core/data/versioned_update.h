#pragma once
// The rules every backend follows when it stores the changes made to a record read at a version:
// which columns changed, whether a refused write was stale or only late, and the error and message
// of a stale save.
#include "core/async/errors.h"
#include "core/data/entity_codec.h"
#include "core/data/row.h"
#include "core/data/row_version.h"

#include <exception>
#include <optional>

namespace merivane {

class AppL10n;

// The column that holds a record's version.
inline constexpr const char* versionColumn = "version";

// The version of a row: its "version" column, 0 when the row has none. A value that is not a
// whole number throws CodecError.
qint64 versionOfRow(const Row& row, const QString& table);

template <class T>
qint64 versionOf(const T& item)
{
    if constexpr (Versioned<T>)
        return item.version.value;
    else
        return 0;
}

template <class T>
void setVersion(T& item, qint64 version)
{
    if constexpr (Versioned<T>)
        item.version.value = version;
}

// The item of a stored row, with the row's version.
template <class T>
T itemOfRow(const EntityCodec<T>& codec, const Row& row)
{
    T item = codec.fromRow(row);
    if constexpr (Versioned<T>)
        item.version.value = versionOfRow(row, codec.table());
    return item;
}

// The columns of `edited` whose value differs from `base`'s (or that `base` lacks), in `edited`'s
// order. Numbers compare by value (2 and 2.0 are the same).
Row changedColumns(const Row& base, const Row& edited);

// Whether `stored` holds every column of `changes` with its value: the changes were stored
// already (a save repeated after it went through).
bool holdsChanges(const Row& stored, const Row& changes);

// Whether `stored` holds every column of `base` with base's value: nothing the application reads
// changed since `base`, whatever its version says.
bool holdsColumnsOf(const Row& stored, const Row& base);

// The changes made from `opened` to `edited`, put on `current` (the record as stored now) with
// current's version: the columns the user changed take the edited values, every other column stays
// as stored. None when a column the user changed was also changed since `opened` (a conflict the
// user must see).
template <class T>
std::optional<T> mergedOnto(const EntityCodec<T>& codec, const T& opened, const T& edited, const T& current)
{
    const Row openedRow = codec.toRow(opened);
    const Row changes = changedColumns(openedRow, codec.toRow(edited));
    Row row = codec.toRow(current);
    for (const auto& change : changes.items()) {
        const auto before = openedRow.find(change.key());
        const auto now = row.find(change.key());
        const bool untouched = before != openedRow.end() ? now != row.end() && *now == *before : now == row.end();
        if (!untouched && (now == row.end() || *now != change.value()))
            return std::nullopt;
        row[change.key()] = change.value();
    }
    T merged = codec.fromRow(row);
    setVersion(merged, versionOf(current));
    return merged;
}

// A save refused because the stored record changed (or was removed) after the record the user
// started from was read. Nothing was written.
class StaleRecordError : public AppException {
public:
    explicit StaleRecordError(QString table, bool removed = false);
    const QString& table() const { return table_; }
    bool removed() const { return removed_; }

private:
    QString table_;
    bool removed_;
};

// "This invoice was changed since you opened it. Reload to see the changes." in the language of
// `l10n`, naming the kind of record the table holds.
QString staleRecordText(const AppL10n& l10n, const StaleRecordError& error);

// Whether the error is a StaleRecordError.
bool isStaleRecord(const std::exception_ptr& error);

// The message a user reads for an error: staleRecordText for a stale save, else errorMessageOf.
QString userMessageOf(const std::exception_ptr& error, const AppL10n& l10n);

// A stale save's error as an AppException in the language of `l10n`; every other error unchanged.
std::exception_ptr inUserLanguage(const std::exception_ptr& error, const AppL10n& l10n);

} // namespace merivane
