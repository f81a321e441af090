/*
 * Works out the next bank list from the one shown and leaves the original untouched: adding,
 * renaming and deleting each change a copy, and the first two end in the same case-insensitive
 * sort.
 */
#include "features/settings/domain/bank_list.h"

#include <algorithm>

namespace merivane {

QStringList sortedBankNames(QStringList names)
{
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    return names;
}

std::optional<QStringList> withBankAdded(const QStringList& shown, const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    QStringList next = shown;
    // "Alfa" and "alfa" count as two names here, though the sort treats them as equal.
    if (!next.contains(name, Qt::CaseSensitive))
        next.append(name);
    return sortedBankNames(std::move(next));
}

std::optional<QStringList> withBankRenamed(const QStringList& shown, const QString& oldName, const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    QStringList next = shown;
    const qsizetype at = next.indexOf(oldName);
    // An old name that is no longer listed changes nothing, yet the sorted list is still returned.
    if (at >= 0)
        next[at] = name;
    return sortedBankNames(std::move(next));
}

QStringList withBankDeleted(const QStringList& shown, const QString& name)
{
    QStringList next = shown;
    const qsizetype at = next.indexOf(name);
    if (at >= 0)
        next.removeAt(at);
    return next;
}

} // namespace merivane
