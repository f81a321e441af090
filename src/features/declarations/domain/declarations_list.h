#pragma once
// The rules of the office's declarations list: which declarations a search and the two filters
// let through, in which order, and how a box's value reads.
#include "features/declarations/domain/declaration.h"

#include <QList>
#include <QString>

#include <optional>

namespace merivane {

struct DeclarationFilter {
    QString search; // found, ignoring case and outer blanks, in the company name, the period or the code
    std::optional<DeclarationType> type;
    std::optional<DeclarationStatus> status;
};

// The declarations the filter lets through, newest first (those without a creation time last),
// and by company name among those created at the same moment.
QList<Declaration> listedDeclarations(const QList<Declaration>& all, const DeclarationFilter& filter);

// How a box's amount is written: a rate ("Norma (%)") as a whole percentage, a count ("Numri i
// punëtorëve") as a whole number, everything else as money.
enum class BoxFormat { percent, count, money };
BoxFormat boxFormatOf(const QString& label);

} // namespace merivane
