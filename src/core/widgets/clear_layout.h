#pragma once
// Emptying a layout whose contents a page builds again.
class QLayout;

namespace merivane {

enum class WidgetRemoval {
    // The widgets leave the window at once and are deleted once the event being handled has
    // returned: the chip, menu or button that asked for the change may still be in its handler.
    later,
    // The widgets are deleted at once: parts that watch providers themselves would otherwise still
    // rebuild while waiting for deletion. Only where no event of the parts can be running.
    now,
};

// Empties `layout`, nested layouts included.
void clearLayout(QLayout* layout, WidgetRemoval removal = WidgetRemoval::later);

} // namespace merivane
