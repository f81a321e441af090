#include "core/widgets/field_reveal.h"

#include <QLayout>
#include <QScrollArea>
#include <QWidget>

namespace merivane {

void revealField(QWidget* field)
{
    if (!field)
        return;
    for (QWidget* ancestor = field->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor); area && area->widget() && area->widget()->isAncestorOf(field)) {
            // Laid out first: a form that has just shown its messages is taller than it was.
            if (QLayout* layout = area->widget()->layout())
                layout->activate();
            area->ensureWidgetVisible(field, 0, 24);
        }
        if (ancestor->isWindow())
            break;
    }
}

} // namespace merivane
