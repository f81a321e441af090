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
    throw CodecError(table, QString::fromLatin1(versionColumn), QStringLiteral("not a whole number: ") + qstringOf(found->dump()));
}

Row changedColumns(const Row& base, const Row& edited)
{
    Row changes = Row::object();
    if (!edited.is_object())
        return changes;
    for (const auto& column : edited.items()) {
        const auto before = base.is_object() ? base.find(column.key()) : base.end();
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
        if (found == stored.end() || *found != column.value())
            return false;
    }
    return true;
}

bool holdsColumnsOf(const Row& stored, const Row& base)
{
    return holdsChanges(stored, base);
}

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
            return l10n.pick("Kjo faturë është fshirë që kur e hapët.", "This invoice was deleted since you opened it.",
                             "Ova faktura je obrisana otkad ste je otvorili.");
        if (table == u"partners")
            return l10n.pick("Ky partner është fshirë që kur e hapët.", "This partner was deleted since you opened it.",
                             "Ovaj partner je obrisan otkad ste ga otvorili.");
        if (table == u"items")
            return l10n.pick("Ky artikull është fshirë që kur e hapët.", "This item was deleted since you opened it.",
                             "Ovaj artikal je obrisan otkad ste ga otvorili.");
        if (table == u"companies")
            return l10n.pick("Kjo kompani është fshirë që kur e hapët.", "This company was deleted since you opened it.",
                             "Ova firma je obrisana otkad ste je otvorili.");
        return l10n.pick("Ky regjistrim është fshirë që kur e hapët.", "This record was deleted since you opened it.",
                         "Ovaj zapis je obrisan otkad ste ga otvorili.");
    }
    if (table == u"invoices")
        return l10n.pick("Kjo faturë është ndryshuar që kur e hapët. Ringarkoni për të parë ndryshimet.",
                         "This invoice was changed since you opened it. Reload to see the changes.",
                         "Ova faktura je izmenjena otkad ste je otvorili. Učitajte je ponovo da vidite izmene.");
    if (table == u"partners")
        return l10n.pick("Ky partner është ndryshuar që kur e hapët. Ringarkoni për të parë ndryshimet.",
                         "This partner was changed since you opened it. Reload to see the changes.",
                         "Ovaj partner je izmenjen otkad ste ga otvorili. Učitajte ga ponovo da vidite izmene.");
    if (table == u"items")
        return l10n.pick("Ky artikull është ndryshuar që kur e hapët. Ringarkoni për të parë ndryshimet.",
                         "This item was changed since you opened it. Reload to see the changes.",
                         "Ovaj artikal je izmenjen otkad ste ga otvorili. Učitajte ga ponovo da vidite izmene.");
    if (table == u"companies")
        return l10n.pick("Kjo kompani është ndryshuar që kur e hapët. Ringarkoni për të parë ndryshimet.",
                         "This company was changed since you opened it. Reload to see the changes.",
                         "Ova firma je izmenjena otkad ste je otvorili. Učitajte je ponovo da vidite izmene.");
    return l10n.pick("Ky regjistrim është ndryshuar që kur e hapët. Ringarkoni për të parë ndryshimet.",
                     "This record was changed since you opened it. Reload to see the changes.",
                     "Ovaj zapis je izmenjen otkad ste ga otvorili. Učitajte ga ponovo da vidite izmene.");
}

bool isStaleRecord(const std::exception_ptr& error)
{
    try {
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
    return errorMessageOf(error);
}

std::exception_ptr inUserLanguage(const std::exception_ptr& error, const AppL10n& l10n)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const StaleRecordError& stale) {
        return std::make_exception_ptr(AppException(staleRecordText(l10n, stale)));
    } catch (...) {
    }
    return error;
}

} // namespace merivane
