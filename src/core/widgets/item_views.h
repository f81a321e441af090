#pragma once
// The item views of the pages, set up one way: lists of painted cards and tables of rows; the
// click on an item that an event filter on a view's viewport reads; and the tips of the buttons
// that a delegate paints inside an item.
#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QAbstractItemModel;
class QAbstractItemView;
class QEvent;
class QHelpEvent;
class QListView;
class QObject;
class QTableView;
class QWidget;

namespace merivane {

// A list of `model` for cards that its delegate paints in rows of one height: no frame and no
// selection, a transparent background, scrolled by pixels and never sideways. Cards that answer a
// click also follow the mouse, for their hover look, under the pointing hand.
QListView* newCardList(const QString& objectName, QAbstractItemModel* model, QWidget* parent, bool answersClicks = true);

// How the cells of a table show: as plain text cut with an ellipsis, or painted by a delegate in
// rows and columns of fixed sizes with a hover look.
enum class TableCells { text, painted };

// Sets up `table` for rows `rowHeight` high: no grid, frame, selection or row numbers, a header
// that does not light up, scrolled up and down by pixels.
void setUpRowTable(QTableView* table, int rowHeight, TableCells cells);

// A release of the left button over an item of `view`, read by an event filter on its viewport.
struct ItemClick {
    QModelIndex index;
    QRect rect; // the item's rectangle, in the viewport
    QPoint at;  // where the button was released, in the viewport
};
std::optional<ItemClick> itemClickOf(const QAbstractItemView* view, const QObject* watched, const QEvent* event);

// A button painted in an item and its tip; an empty rectangle is a button not shown.
struct ButtonTip {
    QRect button;
    QString tip;
};
// For a delegate's helpEvent: shows the tip of the button a tooltip event points at, else hides
// any tip; returns whether one shows.
bool showButtonTip(const QHelpEvent* event, QAbstractItemView* view, const QList<ButtonTip>& buttons);

} // namespace merivane
