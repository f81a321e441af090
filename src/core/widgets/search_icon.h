#pragma once
// The magnifier at the start of a search field.
#include <QColor>

class QLineEdit;

namespace merivane {

// Puts the search icon in `colour` at the start of `field`, in place of the one an earlier call put
// there: pages that restyle on a change of language or theme call it again without piling icons up.
void setSearchIcon(QLineEdit* field, const QColor& colour);

} // namespace merivane
