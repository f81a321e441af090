/*
 * Compares rows column by column to decide what an update writes and why one was refused, and
 * words the refusal for the user. SupabaseEntityRepository::updateRow sends the result of
 * changedColumns; when no row answers, it reads the stored row and asks holdsChanges, then
 * holdsColumnsOf, before it throws StaleRecordError. The last functions take any captured
 * exception and rethrow it to find its type. Nothing here keeps state.
 */
#include "core/data/versioned_update.h"

#include "core/l10n/app_l10n.h"
#include "core/utils/whole_number.h"

namespace merivane {

qint64 versionOfRow(const Row& row, const QString& table)
{
    if (!row.is_object())
        return 0;
    const auto found = row.find(versionColumn);
    if (found == row.end() || found->is_null())
        return 0;
    if (const auto whole = wholeOf<qint64>(*found))
        return *whole;
    // A value that is present but unreadable must not become 0, which would pass for a record
    // never read from a backend.
    throw CodecError(table, QString::fromLatin1(versionColumn), QStringLiteral("not a whole number: ") + qstringOf(found->dump()));
}

// Base {a: 1, b: 2} and edited {a: 1, b: 3, c: null} give {b: 3, c: null}. A column that only base
// has is not reported, so dropping a column from edited does not clear it.
Row changedColumns(const Row& base, const Row& edited)
{
    Row changes = Row::object();
    if (!edited.is_object())
        return changes;
    for (const auto& column : edited.items()) {
        const auto before = base.is_object() ? base.find(column.key()) : base.end();
        // A base that is not an object lacks every column, so all of edited counts as changed.
        if (!base.is_object() || before == base.end() || *before != column.value())
            changes[column.key()] = column.value();
    }
    return changes;
}

bool holdsChanges(const Row& stored, const Row& changes)
{
    if (!stored.is_object())
        return false;
    for (const auto& column : changes.items()) {
        const auto found = stored.find(column.key());
        // A missing column is not equal to a null one: a change to null needs the column present.
        // Extra stored columns are ignored, and empty changes hold in any object.
        if (found == stored.end() || *found != column.value())
            return false;
    }
    return true;
}

bool holdsColumnsOf(const Row& stored, const Row& base)
{
    return holdsChanges(stored, base);
}

// The base class is initialised before the members, so the message reads `table` before it is
// moved from.
StaleRecordError::StaleRecordError(QString table, bool removed)
    : AppException(QStringLiteral("%1: the stored record %2 since this one was read").arg(table, removed ? QStringLiteral("was removed") : QStringLiteral("changed")))
    , table_(std::move(table))
    , removed_(removed)
{
}

QString staleRecordText(const AppL10n& l10n, const StaleRecordError& error)
{
    const QString& table = error.table();
    if (error.removed()) {
        if (table == u"invoices")
            return l10n.translate("VersionedUpdate", "This invoice was deleted since you opened it.");
        if (table == u"partners")
            return l10n.translate("VersionedUpdate", "This partner was deleted since you opened it.");
        if (table == u"items")
            return l10n.translate("VersionedUpdate", "This item was deleted since you opened it.");
        if (table == u"companies")
            return l10n.translate("VersionedUpdate", "This company was deleted since you opened it.");
        return l10n.translate("VersionedUpdate", "This record was deleted since you opened it.");
    }
    if (table == u"invoices")
        return l10n.translate("VersionedUpdate", "This invoice was changed since you opened it. Reload to see the changes.");
    if (table == u"partners")
        return l10n.translate("VersionedUpdate", "This partner was changed since you opened it. Reload to see the changes.");
    if (table == u"items")
        return l10n.translate("VersionedUpdate", "This item was changed since you opened it. Reload to see the changes.");
    if (table == u"companies")
        return l10n.translate("VersionedUpdate", "This company was changed since you opened it. Reload to see the changes.");
    return l10n.translate("VersionedUpdate", "This record was changed since you opened it. Reload to see the changes.");
}

bool isStaleRecord(const std::exception_ptr& error)
{
    try {
        // Rethrowing a null exception_ptr is undefined behaviour, so no error simply answers
        // false.
        if (error)
            std::rethrow_exception(error);
    } catch (const StaleRecordError&) {
        return true;
    } catch (...) {
    }
    return false;
}

QString userMessageOf(const std::exception_ptr& error, const AppL10n& l10n)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const StaleRecordError& stale) {
        return staleRecordText(l10n, stale);
    } catch (...) {
    }
    // Reached for a null pointer as well as for other errors.
    return errorMessageOf(error);
}

std::exception_ptr inUserLanguage(const std::exception_ptr& error, const AppL10n& l10n)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const StaleRecordError& stale) {
        // The new exception keeps only the text: isStaleRecord answers false for it, so test for
        // staleness before converting.
        return std::make_exception_ptr(AppException(staleRecordText(l10n, stale)));
    } catch (...) {
    }
    return error;
}

} // namespace merivane
