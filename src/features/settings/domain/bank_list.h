#pragma once
// The edits of an office's bank list. Each starts from the list shown and gives the list to store,
// or nothing when there is nothing to store.
#include <QString>
#include <QStringList>

#include <optional>

namespace merivane {

// Sorted by the lower-cased names; names equal in lower case keep their order.
QStringList sortedBankNames(QStringList names);

// The trimmed name appended unless the list already holds it exactly (letter case counts), then
// sorted. Nothing for a blank name. An exact duplicate still gives the sorted list.
std::optional<QStringList> withBankAdded(const QStringList& shown, const QString& typed);

// The first occurrence of `oldName` replaced by the trimmed new name, then sorted. Nothing for a
// blank new name. Duplicates are not checked.
std::optional<QStringList> withBankRenamed(const QStringList& shown, const QString& oldName, const QString& typed);

// The first occurrence of the name removed; the order otherwise kept.
QStringList withBankDeleted(const QStringList& shown, const QString& name);

} // namespace merivane
