#pragma once
// The pieces that the delegates of lists paint alike, so every list looks the same. A card: its
// frame, a kind pill, a figure and a title over its line; each piece takes the card's top and
// height, and the delegate lays the pieces out from the right. A painted table's cell: its hover
// look and rule, a pill and a line of text.
#include "core/widgets/app_pill.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <limits>

class QPainter;
class QStyleOptionViewItem;

namespace merivane {

class AppTheme;

// The rounded, outlined frame over the top `height` of the item's rectangle, in the hover colour
// under the mouse when `showsHover`; returns the frame.
QRectF paintCardFrame(QPainter* painter, const AppTheme& theme, const QStyleOptionViewItem& option, int height, qreal radius,
                      bool showsHover = true);

// A neutral pill of `text` ending at `right`, centred in the card; returns the pill's left edge.
qreal paintCardPill(QPainter* painter, const AppTheme& theme, const QString& text, int right, int top, int height);

// `text` in the strong figures face and `colour`, ending at `right`, centred in the card; returns its width.
int paintCardFigure(QPainter* painter, const AppTheme& theme, const QString& text, const QColor& colour, int right, int top,
                    int height);

// The title over its muted line, each cut to `width` with an ellipsis, the two centred in the card
// together; an empty line takes no room.
void paintCardTexts(QPainter* painter, const AppTheme& theme, int left, int width, int top, int height, const QString& title,
                    const QString& line);

// A table cell in the hover colour under the mouse, ruled below; returns the room for its content,
// 12 in from each side.
QRect paintTableCell(QPainter* painter, const AppTheme& theme, const QStyleOptionViewItem& option);

// A pill of `text` at the left of `inner`, centred on it up and down, at most `maxWidth` wide
// with the text cut to fit.
void paintCellPill(QPainter* painter, const AppTheme& theme, const QString& text, PillTone tone, const QRect& inner,
                   int maxWidth = std::numeric_limits<int>::max());

// `text` in `font` and `colour`, centred up and down in `inner` with `alignment` across.
void paintCellText(QPainter* painter, const QRect& inner, const QString& text, const QFont& font, const QColor& colour,
                   Qt::Alignment alignment = Qt::AlignLeft);
// The same, cut with an ellipsis to the width of `inner`.
void paintElidedCellText(QPainter* painter, const QRect& inner, const QString& text, const QFont& font, const QColor& colour);

} // namespace merivane
