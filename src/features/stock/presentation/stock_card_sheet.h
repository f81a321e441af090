#pragma once
// The stock card of one item: every movement of its whole history on the documents that move
// stock, with the running balance, exportable as XLSX; a movement opens its invoice.
#include "core/state/consumer_widget.h"
#include "features/stock/domain/item_analyses.h"
#include "features/items/domain/item.h"

#include <QAbstractTableModel>
#include <QCoro/QCoroTask>
#include <QFont>

#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace merivane {

class AppL10n;

// The moves of a stock card as table rows.
class StockCardModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Reference, Subject, Purchases, Sales, In, Out, Balance, ColumnCount };
    explicit StockCardModel(QObject* parent = nullptr);
    void setMoves(QList<ItemMove> moves, std::shared_ptr<const AppL10n> l10n, QColor in, QColor out, QFont balance);
    const QList<ItemMove>& moves() const { return moves_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<ItemMove> moves_;
    std::shared_ptr<const AppL10n> l10n_;
    QColor in_;
    QColor out_;
    QFont balance_;
};

class StockCardSheet : public ConsumerWidget {
    Q_OBJECT
public:
    // `onOpen` is called with a tapped movement (the sheet closes and its invoice opens).
    StockCardSheet(Item item, std::function<void(const ItemMove&)> onOpen, QWidget* parent = nullptr);
    const ItemCard& card() const { return card_; }
    StockCardModel* model() const { return model_; }
    void exportCard();

protected:
    void build(WidgetRef& ref) override;

private:
    Item item_;
    std::function<void(const ItemMove&)> onOpen_;
    std::shared_ptr<const AppL10n> l10n_;
    ItemCard card_;
    QLabel* title_;
    QLabel* heading_;
    QPushButton* export_;
    QStackedWidget* body_;
    QTableView* table_;
    QLabel* empty_;
    StockCardModel* model_;
};

// Opens the stock card of `item` in a sheet at most 960 wide; completes when it closes. A tapped
// movement closes the sheet and opens its invoice.
QCoro::Task<> showStockCard(QWidget* context, Item item);

} // namespace merivane
