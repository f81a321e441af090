/*
 * Places items from left to right and starts a new line when the next one does not fit. One
 * routine, arrange(), serves both purposes: heightForWidth() runs it without moving anything to
 * learn the height, and setGeometry() runs it again to place the items. Both therefore break lines
 * at the same points for the same width. Empty items, such as hidden widgets, take no place and no
 * spacing.
 */
#include "core/widgets/flow_layout.h"

#include <QWidget>

namespace merivane {

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent)
    , horizontalSpacing_(horizontalSpacing)
    , verticalSpacing_(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::FlowLayout(int horizontalSpacing, int verticalSpacing)
    : horizontalSpacing_(horizontalSpacing)
    , verticalSpacing_(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items and deletes them here; the widgets they refer to are not deleted by
// this.
FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    // Ownership of the item passes to the caller.
    return items_.takeAt(index);
}

// Wide enough for the widest single item, because any line can wrap down to one item.
QSize FlowLayout::minimumSize() const
{
    QSize size(0, 0); // an empty layout needs no room, rather than an invalid size
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// Asks for all items on one line, as tall as the tallest; the height needed after wrapping comes
// from heightForWidth().
QSize FlowLayout::sizeHint() const
{
    int height = 0;
    for (const QLayoutItem* item : items_)
        height = qMax(height, item->sizeHint().height());
    const QMargins m = contentsMargins();
    return {singleLineWidth() + m.left() + m.right(), height + m.top() + m.bottom()};
}

int FlowLayout::singleLineWidth() const
{
    int width = 0;
    int shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width();
        ++shown;
    }
    // Three shown items of 50 with a spacing of 8 need 150 + 16 = 166; qMax keeps an empty row at
    // 0 instead of -8.
    return width + qMax(0, shown - 1) * horizontalSpacing_;
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Returns the total height including margins; items move only when apply is true.
int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    QList<std::pair<QLayoutItem*, QRect>> line; // the items of the current line and their places
    const auto placeLine = [&]() {
        // A centred line moves right by half the width it leaves free.
        const int used = line.isEmpty() ? 0 : line.last().second.right() + 1 - area.x();
        // With 300 available and 200 used, the line moves right by 50.
        const int shift = centred_ ? qMax(0, (area.width() - used) / 2) : 0;
        if (apply)
            for (const auto& [item, place] : line)
                item->setGeometry(place.translated(shift, 0));
        line.clear();
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // QRect::right() is x + width - 1, hence the + 1. In a width of 100 with spacing 8, items
        // of 40 start at 0 and 48; the third would run from 96 to 136, so it wraps. The first item
        // of a line never wraps, even when it is too wide.
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            placeLine();
            x = area.x();
            y += lineHeight + verticalSpacing_;
            lineHeight = 0;
        }
        // An item narrowed to the line that flows itself (a row of chips) is as tall as its
        // lines at that width.
        const int width = qMin(hint.width(), area.width());
        const int height = width < hint.width() && item->hasHeightForWidth() ? qMax(hint.height(), item->heightForWidth(width))
                                                                            : hint.height();
        line.append({item, QRect(QPoint(x, y), QSize(width, height))});
        // Advances by the full hint, not the narrowed width, so whatever follows a narrowed item
        // goes to the next line.
        x += hint.width() + horizontalSpacing_;
        lineHeight = qMax(lineHeight, height);
    }
    placeLine();
    const QMargins m = contentsMargins();
    return y + lineHeight - rect.y() + m.bottom();
}

} // namespace merivane
