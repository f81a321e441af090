#pragma once
// How the columns of a table share its width: every column as wide as its widest cell and its head,
// room left over to the columns that stretch, and when room is short, long texts cut with an
// ellipsis (their whole text in a tooltip) before anything else; figures, dates and references are
// never cut, the table scrolls sideways instead.
#include <QFont>
#include <QList>

#include <functional>

class QAbstractItemModel;
class QFontMetricsF;
class QAbstractItemView;
class QModelIndex;
class QPoint;
class QRect;
class QWidget;
class QTableView;

namespace merivane {

// What one column needs.
struct ColumnNeed {
    int content = 0;     // the width that shows its widest cell and its head whole
    int least = 0;       // the narrowest it goes; equal to `content` for a column that is never cut
    int stretch = 0;     // its share of the room left over
    bool operator==(const ColumnNeed&) const = default;
};

// The widths of `columns` in `available` pixels. Each column gets its content; room left over goes
// to the columns by stretch (to the last column when none stretches). When room is short, the
// widest cuttable columns give way first, all down to one common width and never below their
// least; when even that is too wide, the widths add up to more than `available` and the table
// scrolls sideways.
//
// Example: contents 100, 300 and 200, the last two cuttable down to 60, in 450 px: the texts are
// capped at 175 each, giving 100, 175, 175.
QList<int> fittedColumnWidths(const QList<ColumnNeed>& columns, int available);

// The sum of the columns' least widths: the narrowest the table goes before it scrolls sideways.
int leastTableWidth(const QList<ColumnNeed>& columns);

// The width `text` takes in `metrics`, to the next whole pixel: a text whose fractional width
// passes its room by a fraction of a pixel is drawn elided ("1.534,00" is 67.2 px wide in the
// figures' font). Every width a table is fitted to is measured so.
int wholePixelWidth(const QFontMetricsF& metrics, const QString& text);

// Shows `text` as it is in a tooltip over `rect` of `widget`: a text that looks like markup (a name
// such as "<b>Arta</b>" from a file, the service or another user) is shown with its tags, never
// drawn as rich text.
void showPlainTextTip(const QPoint& globalPos, const QString& text, QWidget* widget, const QRect& rect);

// The width of the widest Qt::DisplayRole text of `column` in `model`, in `font`, plus `padding`
// on both sides. Long lists are measured on their longest texts, so a hundred thousand rows cost
// little more than a few hundred.
int widestCellText(const QAbstractItemModel* model, int column, const QFont& font, int padding);

// Shows the whole text of a cell that `view` shows cut, in a tooltip over the cell; a cell shown
// whole has no tooltip. `fontOf` is the font the cell's text is drawn in, `padding` the room the
// delegate leaves on each side of it.
void showCutCellsInTooltips(QAbstractItemView* view, std::function<QFont(const QModelIndex&)> fontOf, int padding);
// The same for a view whose padding changes with the room it has: `padding` gives it at the time.
void showCutCellsInTooltips(QAbstractItemView* view, std::function<QFont(const QModelIndex&)> fontOf, std::function<int()> padding);

// How a column of a table of text cells takes its width.
struct ColumnRule {
    bool cuts = false; // a long text (a name, a description) that may be cut down to its head
    int stretch = 0;   // its share of the room left over
    int fixed = 0;     // a column of a fixed width (a button's), else 0
};

// Keeps the columns of `view`, whose cells are texts drawn by the standard delegate, fitted to their
// content by `rules` (one per column; a column without a rule is never cut): measured again when
// the rows or the heads change, fitted again when the view's width changes. A view too narrow for
// its least widths scrolls sideways, and cut texts show whole in a tooltip.
void fitColumnsToContent(QTableView* view, QList<ColumnRule> rules);

} // namespace merivane
