/*
 * Takes the items out of a layout one by one until none is left, removing their widgets and going
 * down into nested layouts.
 */
#include "core/widgets/clear_layout.h"

#include <QLayout>
#include <QWidget>

namespace merivane {

void clearLayout(QLayout* layout, WidgetRemoval removal)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            if (removal == WidgetRemoval::now) {
                delete widget;
            } else {
                widget->hide();
                widget->setParent(nullptr);
                widget->deleteLater();
            }
        } else if (QLayout* inner = item->layout()) {
            clearLayout(inner, removal);
        }
        // takeAt passes ownership to the caller. For a nested layout the item is that layout
        // itself, so it is emptied before this.
        delete item;
    }
}

} // namespace merivane
