/*
 * Paints the pieces that list delegates put together inside one item's rectangle. The frame, pill
 * and figure of a card return the rectangle, left edge or width from which the delegate can place
 * its next piece. For a table cell, paintTableCell comes first, as its hover fill would cover the
 * content, and it returns the inner rectangle that the cell functions take. The painter's pen,
 * brush and font are changed and not restored, so later drawing must set its own.
 */
#include "core/widgets/list_painting.h"

#include "core/theme/app_theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionViewItem>

namespace merivane {

QRectF paintCardFrame(QPainter* painter, const AppTheme& theme, const QStyleOptionViewItem& option, int height, qreal radius,
                      bool showsHover)
{
    const AppColors& c = theme.colors();
    // The half-pixel inset puts the outline on pixel centres and keeps it inside the item: a card
    // of 300 by 72 gets a frame of 299 by 71. Whatever part of the item lies below `height` is
    // left unpainted.
    const QRectF card = QRectF(option.rect.left(), option.rect.top(), option.rect.width(), height).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(c.outlineVariant, 1));
    painter->setBrush(showsHover && (option.state & QStyle::State_MouseOver) ? theme.hoverColor() : c.surfaceContainerLowest);
    painter->drawRoundedRect(card, radius, radius);
    return card;
}

qreal paintCardPill(QPainter* painter, const AppTheme& theme, const QString& text, int right, int top, int height)
{
    const QFont pillFont = theme.text().labelMedium.font();
    // The 20 leaves 10 on each side of the text: a text 50 wide ending at right = 300 gives a pill
    // from 230 to 300.
    const int pillWidth = QFontMetrics(pillFont).horizontalAdvance(text) + 20;
    const QRectF pill(right - pillWidth, top + (height - 24) / 2.0, pillWidth, 24);
    const auto [fill, ink] = AppPill::coloursOf(PillTone::neutral, theme);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(pill, 12, 12);
    painter->setPen(ink);
    painter->setFont(pillFont);
    painter->drawText(pill, Qt::AlignCenter, text);
    return pill.left();
}

int paintCardFigure(QPainter* painter, const AppTheme& theme, const QString& text, const QColor& colour, int right, int top,
                    int height)
{
    const QFont figures = MonoTextStyle::monoStrong(theme.text()).font();
    const int width = QFontMetrics(figures).horizontalAdvance(text);
    painter->setFont(figures);
    painter->setPen(colour);
    painter->drawText(QRect(right - width, top, width, height), Qt::AlignRight | Qt::AlignVCenter, text);
    return width;
}

void paintCardTexts(QPainter* painter, const AppTheme& theme, int left, int width, int top, int height, const QString& title,
                    const QString& line)
{
    const AppColors& c = theme.colors();
    const QFont titleFont = theme.text().titleSmall.font();
    const QFont small = theme.text().bodySmall.font();
    const int titleHeight = QFontMetrics(titleFont).height();
    const int lineHeight = line.isEmpty() ? 0 : QFontMetrics(small).height() + 2;
    // Title and line are centred as one block: in a height of 72, a title 20 high and a lineHeight
    // of 18 (16 of text and a gap of 2) start at top + 17.
    const int titleTop = top + (height - titleHeight - lineHeight) / 2;
    painter->setFont(titleFont);
    painter->setPen(c.onSurface);
    painter->drawText(QRect(left, titleTop, width, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(titleFont).elidedText(title, Qt::ElideRight, width));
    if (line.isEmpty())
        return;
    painter->setFont(small);
    painter->setPen(c.onSurfaceVariant);
    painter->drawText(QRect(left, titleTop + titleHeight + 2, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(small).elidedText(line, Qt::ElideRight, width));
}

QRect paintTableCell(QPainter* painter, const AppTheme& theme, const QStyleOptionViewItem& option)
{
    const AppColors& c = theme.colors();
    const QRect cell = option.rect;
    // The fill must precede the rule, because the rule lies on the cell's own last row and would
    // be covered.
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(cell, c.surfaceContainerLow);
    painter->setPen(QPen(c.outlineVariant, 1));
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    return cell.adjusted(12, 0, -12, 0);
}

void paintCellPill(QPainter* painter, const AppTheme& theme, const QString& text, PillTone tone, const QRect& inner, int maxWidth)
{
    const auto [back, fore] = AppPill::coloursOf(tone, theme);
    const QFont font = theme.text().labelSmall.withWeight(600).font();
    // A text 60 wide gives a pill of 80, and the cut below allows 68, so an uncapped pill shows
    // its text whole. With maxWidth 50 the text is cut to 38.
    const int width = qMin(maxWidth, QFontMetrics(font).horizontalAdvance(text) + 20);
    const QRectF pill(inner.left(), inner.center().y() - 11, width, 22);
    QPainterPath path;
    path.addRoundedRect(pill, 11, 11);
    painter->fillPath(path, back);
    painter->setFont(font);
    painter->setPen(fore);
    painter->drawText(pill, Qt::AlignCenter, QFontMetrics(font).elidedText(text, Qt::ElideRight, width - 12));
}

void paintCellText(QPainter* painter, const QRect& inner, const QString& text, const QFont& font, const QColor& colour,
                   Qt::Alignment alignment)
{
    painter->setFont(font);
    painter->setPen(colour);
    painter->drawText(inner, Qt::AlignVCenter | alignment, text);
}

void paintElidedCellText(QPainter* painter, const QRect& inner, const QString& text, const QFont& font, const QColor& colour)
{
    // Measured in the same font that paintCellText draws with, or the cut would not match the
    // width.
    paintCellText(painter, inner, QFontMetrics(font).elidedText(text, Qt::ElideRight, inner.width()), font, colour);
}

} // namespace merivane
