#pragma once
// The caption of each line of the four built-in statements, by the line's key, in the user's
// language.
#include "core/l10n/app_l10n.h"

#include <QString>

namespace merivane {

// The caption of a statement line key; a key that no statement has comes back unchanged.
QString statementCaption(const AppL10n& l10n, const QString& key);

} // namespace merivane
