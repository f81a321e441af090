/*
 * Replaces every page after index 0, so the list must go in first.
 */
#include "core/widgets/list_or_empty.h"

namespace merivane {

void ListOrEmpty::setEmptyState(QWidget* empty)
{
    while (count() > 1) {
        QWidget* old = widget(1);
        removeWidget(old);
        delete old;
    }
    addWidget(empty);
}

} // namespace merivane
