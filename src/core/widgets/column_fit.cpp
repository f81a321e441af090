/*
 * Measures what the columns of a table need, shares the view's width among them and shows cut
 * texts in tooltips. A fitter object on the view turns model changes into a queued measurement,
 * which stores the needs and then fits the widths; a resize fits again from the stored needs
 * without measuring. The sharing itself is plain arithmetic on the needs and touches no widget.
 * Both helper objects are children of the view and go with it.
 */
#include "core/widgets/column_fit.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace merivane {

namespace {

// Every row is measured up to this many; beyond it only the texts nearly as long as the longest.
constexpr int rowsMeasuredWhole = 2000;

// A column with content 300 and least 60 gets 175 at a cap of 175, and 60 at a cap of 40. Where
// least equals content, the cap has no effect.
int widthAtCap(const ColumnNeed& column, int cap)
{
    return std::min(column.content, std::max(column.least, cap));
}

int sumAtCap(const QList<ColumnNeed>& columns, int cap)
{
    int sum = 0;
    for (const ColumnNeed& column : columns)
        sum += widthAtCap(column, cap);
    return sum;
}

// Contents 100 and 200 with stretches 1 and 2 in 400 pixels leave 100 to share. The division gives
// 33 and 66, and the pixel left goes to the second column: 133 and 267.
QList<int> withRoomLeftOver(const QList<ColumnNeed>& columns, int available)
{
    QList<int> widths;
    int stretch = 0;
    for (const ColumnNeed& column : columns) {
        widths << column.content;
        stretch += column.stretch;
    }
    const int spare = available - std::accumulate(widths.begin(), widths.end(), 0);
    if (spare <= 0 || widths.isEmpty())
        return widths;
    if (stretch == 0) {
        widths.last() += spare;
        return widths;
    }
    int given = 0;
    int last = -1;
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].stretch == 0)
            continue;
        const int share = spare * columns[i].stretch / stretch;
        widths[i] += share;
        given += share;
        last = i;
    }
    // What the division left goes to the last stretching column, so the row is filled exactly.
    widths[last] += spare - given;
    return widths;
}

// Filters the viewport rather than the view, because an item view's tooltip events arrive at its
// viewport.
class CutCellTips : public QObject {
public:
    CutCellTips(QAbstractItemView* view, std::function<QFont(const QModelIndex&)> fontOf, std::function<int()> padding)
        : QObject(view)
        , view_(view)
        , viewport_(view->viewport())
        , fontOf_(std::move(fontOf))
        , padding_(std::move(padding))
    {
        view->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The viewport is known by its address: its events go on while the view is being destroyed.
        if (watched != viewport_ || event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = view_->indexAt(help->pos());
        // A tooltip of the model's own (a button's tip, a note) keeps its place.
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
            return false;
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect cell = view_->visualRect(index);
        // Uses the same rounding and padding sum as widestCellText, so a column fitted to its
        // content shows no tooltip. A text 67.2 pixels wide with a padding of 5 needs 68 + 10 =
        // 78, and a cell of 78 counts as whole.
        if (text.isEmpty() || wholePixelWidth(QFontMetricsF(fontOf_(index)), text) + 2 * padding_() <= cell.width()) {
            // A tip still open from a neighbouring cell would otherwise stay over this one.
            QToolTip::hideText();
            return true;
        }
        showPlainTextTip(help->globalPos(), text, view_->viewport(), cell);
        return true;
    }

private:
    QAbstractItemView* view_;
    const QObject* viewport_;
    std::function<QFont(const QModelIndex&)> fontOf_;
    std::function<int()> padding_;
};

// The room the standard delegate leaves on each side of a cell's text, with a pixel to spare.
constexpr int textCellPadding = 5;

// measure() fills needs_ and ends in fit(), which applies them. The needs do not depend on the
// view's width, so a resize calls fit() alone.
class ColumnFitter : public QObject {
public:
    ColumnFitter(QTableView* view, QList<ColumnRule> rules)
        : QObject(view)
        , view_(view)
        , viewport_(view->viewport())
        , rules_(std::move(rules))
    {
        view->viewport()->installEventFilter(this);
        // The widths come from fit() alone: the user can't drag a section, and the header neither
        // stretches the last one nor holds one at a minimum of its own.
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->horizontalHeader()->setStretchLastSection(false);
        view->horizontalHeader()->setMinimumSectionSize(0);
        // Columns at their least widths can be wider than the viewport, and the scroll bar is then
        // the way to reach the rest.
        if (view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        QAbstractItemModel* model = view->model();
        // The model has to be set on the view before the fitter is made, since the connections
        // below are to this one.
        Q_ASSERT(model);
        connect(model, &QAbstractItemModel::modelReset, this, [this] { measureLater(); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { measureLater(); });
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] { measureLater(); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { measureLater(); });
        connect(model, &QAbstractItemModel::dataChanged, this, [this] { measureLater(); });
        connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { measureLater(); });
        showCutCellsInTooltips(view, [view](const QModelIndex& index) {
            const QVariant font = index.data(Qt::FontRole);
            return font.isValid() ? font.value<QFont>() : view->font();
        }, textCellPadding);
        measure();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The viewport is known by its address: its events go on while the view is being destroyed.
        if (watched != viewport_)
            return false;
        if (event->type() == QEvent::Resize)
            fit();
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            measureLater();
        return false;
    }

private:
    // Many changes in one turn of the event loop are measured once.
    void measureLater()
    {
        if (pending_)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(this, [self = QPointer<ColumnFitter>(this)] {
            if (self)
                self->measure();
        }, Qt::QueuedConnection);
    }

    void measure()
    {
        // Cleared before measuring, so a change that arrives from here on queues another
        // measurement.
        pending_ = false;
        const QAbstractItemModel* model = view_->model();
        QHeaderView* header = view_->horizontalHeader();
        const int headMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
        needs_.clear();
        for (int column = 0; column < model->columnCount(); ++column) {
            // A column beyond the rules gets the defaults: not cut, no stretch, no fixed width.
            const ColumnRule rule = column < rules_.size() ? rules_[column] : ColumnRule {};
            if (rule.fixed > 0) {
                // Equal content and least keep a fixed column from being cut. It can still grow in
                // one case: as the last column of a table where no column stretches, it takes the
                // room left over.
                needs_.append({rule.fixed, rule.fixed, 0});
                continue;
            }
            const QString head = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            const int headWidth = head.isEmpty() ? 0 : header->fontMetrics().horizontalAdvance(head) + headMargin;
            // The 24 pixels keep a column without head or texts from vanishing.
            const int content = std::max({headWidth, widestCellText(model, column, view_->font(), textCellPadding), 24});
            // A cut text keeps at least its head's width and a few letters.
            const int least = rule.cuts ? std::min(content, std::max(headWidth, 72)) : content;
            // With a head of 50 and a widest text of 300 a cuttable column goes down to 72; if its
            // content is just 60, it stays at 60.
            needs_.append({content, least, rule.stretch});
        }
        fit();
    }

    void fit()
    {
        const QList<int> widths = fittedColumnWidths(needs_, view_->viewport()->width());
        // Columns that already have their width are left alone, so a resize that changes nothing
        // causes no header updates.
        for (int column = 0; column < widths.size(); ++column)
            if (view_->columnWidth(column) != widths[column])
                view_->setColumnWidth(column, widths[column]);
    }

    QTableView* view_;
    const QObject* viewport_;
    QList<ColumnRule> rules_;
    // One entry per model column, in model order, as of the last measurement.
    QList<ColumnNeed> needs_;
    bool pending_ = false;
};

} // namespace

QList<int> fittedColumnWidths(const QList<ColumnNeed>& columns, int available)
{
    int content = 0;
    int widest = 0;
    for (const ColumnNeed& column : columns) {
        content += column.content;
        widest = std::max(widest, column.content);
    }
    if (content <= available)
        return withRoomLeftOver(columns, available);
    // The largest common cap of the cuttable columns that fits: their sum grows with the cap.
    int low = 0;
    // At the widest content nothing is cut, and that is already known not to fit.
    int high = widest;
    // Caps above high do not fit, and low either fits or is still 0. Rounding the middle up is
    // needed for the loop to end: with low 4 and high 5, rounding down would try 4 again and
    // again. If not even the least widths fit, low ends at 0 and each column gets its least.
    while (low < high) {
        const int cap = (low + high + 1) / 2;
        if (sumAtCap(columns, cap) <= available)
            low = cap;
        else
            high = cap - 1;
    }
    QList<int> widths;
    for (const ColumnNeed& column : columns)
        widths << widthAtCap(column, low);
    // The pixels short of the next cap go one each to the capped columns, so the row is filled.
    int left = available - std::accumulate(widths.begin(), widths.end(), 0);
    // With the contents 100, 300 and 200 in 451 pixels the cap is 175 and one pixel is left,
    // giving 100, 176, 175. Columns shown whole or held at their least above the cap fail the test
    // and get nothing. When the widths exceed the room, left is negative and the loop does not
    // run.
    for (int i = 0; i < columns.size() && left > 0; ++i) {
        if (widths[i] == low && widths[i] < columns[i].content) {
            ++widths[i];
            --left;
        }
    }
    return widths;
}

int leastTableWidth(const QList<ColumnNeed>& columns)
{
    int sum = 0;
    for (const ColumnNeed& column : columns)
        sum += column.least;
    return sum;
}

void showPlainTextTip(const QPoint& globalPos, const QString& text, QWidget* widget, const QRect& rect)
{
    // Plain text goes through unchanged; the conversion escapes the tags of a text that Qt would
    // take for markup.
    QToolTip::showText(globalPos, Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text, widget, rect);
}

int wholePixelWidth(const QFontMetricsF& metrics, const QString& text) { return int(std::ceil(metrics.horizontalAdvance(text))); }

int widestCellText(const QAbstractItemModel* model, int column, const QFont& font, int padding)
{
    const QFontMetricsF metrics(font);
    const int rows = model->rowCount();
    int widest = 0;
    int longest = 0;
    for (int row = 0; row < rows; ++row) {
        const QString text = model->index(row, column).data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        // Updated before the test, so a new longest text is measured in any row. Past the first
        // 2000 rows, with a longest of 50 characters, texts of 40 or more are measured.
        longest = std::max<int>(longest, int(text.size()));
        // A text a fifth shorter than the longest is not wider in any font the tables use.
        if (row < rowsMeasuredWhole || text.size() * 5 >= longest * 4)
            widest = std::max(widest, wholePixelWidth(metrics, text));
    }
    // A column without texts gives 0 rather than the bare padding, so the head or the caller's
    // minimum decides its width.
    return widest == 0 ? 0 : widest + 2 * padding;
}

void showCutCellsInTooltips(QAbstractItemView* view, std::function<QFont(const QModelIndex&)> fontOf, int padding)
{
    // The view owns the object as its parent. Each call adds another filter, so one call per view
    // is enough.
    new CutCellTips(view, std::move(fontOf), [padding] { return padding; });
}

void showCutCellsInTooltips(QAbstractItemView* view, std::function<QFont(const QModelIndex&)> fontOf, std::function<int()> padding)
{
    new CutCellTips(view, std::move(fontOf), std::move(padding));
}

void fitColumnsToContent(QTableView* view, QList<ColumnRule> rules)
{
    // The fitter installs the tooltips for cut cells as well, so the view needs no call of its own
    // for them.
    new ColumnFitter(view, std::move(rules));
}

} // namespace merivane
