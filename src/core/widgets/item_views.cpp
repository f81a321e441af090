#include "core/widgets/item_views.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QListView>
#include <QMouseEvent>
#include <QTableView>
#include <QToolTip>

namespace merivane {

QListView* newCardList(const QString& objectName, QAbstractItemModel* model, QWidget* parent, bool answersClicks)
{
    auto* list = new QListView(parent);
    list->setObjectName(objectName);
    list->setModel(model);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    if (answersClicks) {
        list->setMouseTracking(true);
        list->setCursor(Qt::PointingHandCursor);
    }
    return list;
}

void setUpRowTable(QTableView* table, int rowHeight, TableCells cells)
{
    table->setShowGrid(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFrameShape(QFrame::NoFrame);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->horizontalHeader()->setHighlightSections(false);
    switch (cells) {
    case TableCells::text:
        table->setWordWrap(false);
        table->setTextElideMode(Qt::ElideRight);
        break;
    case TableCells::painted:
        table->setFocusPolicy(Qt::NoFocus);
        table->setMouseTracking(true);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        break;
    }
}

std::optional<ItemClick> itemClickOf(const QAbstractItemView* view, const QObject* watched, const QEvent* event)
{
    if (watched != view->viewport() || event->type() != QEvent::MouseButtonRelease)
        return std::nullopt;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    const QModelIndex index = view->indexAt(at);
    if (mouse->button() != Qt::LeftButton || !index.isValid())
        return std::nullopt;
    return ItemClick {index, view->visualRect(index), at};
}

bool showButtonTip(const QHelpEvent* event, QAbstractItemView* view, const QList<ButtonTip>& buttons)
{
    if (event->type() == QEvent::ToolTip) {
        for (const ButtonTip& button : buttons) {
            if (button.button.contains(event->pos())) {
                QToolTip::showText(event->globalPos(), button.tip, view);
                return true;
            }
        }
    }
    QToolTip::hideText();
    return false;
}

} // namespace merivane
