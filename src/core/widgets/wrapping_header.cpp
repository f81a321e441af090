#include "core/widgets/wrapping_header.h"

#include "core/widgets/column_fit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionHeader>

namespace merivane {

namespace {

constexpr int mostLines = 3;

// `head` broken at its spaces into lines no wider than `width`, each line as full as it goes.
QStringList wrapped(const QFontMetricsF& metrics, const QString& head, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : head.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

} // namespace

WrappingHeaderView::WrappingHeaderView(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    connect(this, &QHeaderView::sectionResized, this, [this] { fitLines(); });
}

int WrappingHeaderView::leastWidth(const QFontMetricsF& metrics, const QString& head, int lines)
{
    // Between the longest word and the whole head, the narrowest width that takes few enough lines.
    int low = 0;
    for (const QString& word : head.split(u' ', Qt::SkipEmptyParts))
        low = std::max(low, wholePixelWidth(metrics, word));
    int high = std::max(low, wholePixelWidth(metrics, head));
    while (low < high) {
        const int middle = (low + high) / 2;
        if (wrapped(metrics, head, middle).size() <= lines)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

int WrappingHeaderView::margins() const
{
    // The style's margins and the section's padding.
    return 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 8;
}

int WrappingHeaderView::textRoom(int width) const { return width - margins(); }

int WrappingHeaderView::oneLineWidth(const QString& head) const
{
    return head.isEmpty() ? 0 : wholePixelWidth(QFontMetricsF(font()), head) + margins();
}

int WrappingHeaderView::brokenWidth(const QString& head) const
{
    return head.isEmpty() ? 0 : leastWidth(QFontMetricsF(font()), head, mostLines) + margins();
}

QString WrappingHeaderView::shownHead(int logicalIndex, int width) const
{
    const QString head = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    const QFontMetricsF metrics(font());
    const int room = textRoom(width);
    if (metrics.horizontalAdvance(head) <= room)
        return head;
    return wrapped(metrics, head, room).join(u'\n');
}

void WrappingHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    option.text = shownHead(logicalIndex, rect.width());
    // The style would measure a broken head as one line and cut it.
    if (option.text.contains(u'\n'))
        option.textElideMode = Qt::ElideNone;
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
}

int WrappingHeaderView::wantedHeight() const
{
    return std::max(minimumHeight(), sizeHint().height());
}

void WrappingHeaderView::fitLines()
{
    int lines = 1;
    for (int i = 0; i < count(); ++i)
        if (!isSectionHidden(i))
            lines = std::max<int>(lines, shownHead(i, sectionSize(i)).count(u'\n') + 1);
    if (lines == lines_)
        return;
    lines_ = lines;
    // The table takes the header's height from the larger of its least height and its size hint
    // (one line of heads), which Qt keeps until told.
    setMinimumHeight(lines > 1 ? sizeHint().height() + (lines - 1) * fontMetrics().lineSpacing() : 0);
    Q_EMIT geometriesChanged();
}

} // namespace merivane
