#pragma once
// The rule by which a row of chips or tabs folds what does not fit into a menu button.
#include <QList>

namespace merivane {

// Which of a row's items stay shown in `room`. When all fit (`gap` apart), all of them; otherwise the
// pinned one (-1 for none) and then the others in their order while they fit beside `reserved` (what
// the menu button takes), the later ones folded too, so the row keeps its order without gaps.
QList<bool> shownInRow(const QList<int>& widths, int gap, int room, int reserved, qsizetype pinned);

} // namespace merivane
