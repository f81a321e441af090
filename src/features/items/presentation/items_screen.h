#pragma once
// ItemsScreen: the selected company's goods and services by name, each card opening the item
// editor, with the buttons of the item's stock card and of its card on the cards screen; the
// stock list export and a new item in the header.
#include "core/state/consumer_widget.h"
#include "core/widgets/row_models.h"
#include "features/items/domain/item.h"

#include <QStyledItemDelegate>

class QListView;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class ListOrEmpty;
class PageHeader;

// Not archived, by name in plain code-unit order (capitals before small letters, then accented).
QList<Item> listedItems(QList<Item> items);

class ItemListModel : public RowsModel<Item> {
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole + 1, LineRole, PriceRole, KindRole, ServiceRole, TracksStockRole };
    using RowsModel::RowsModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Paints one item card: icon, name over its line, sale price, kind pill (wide windows only), the
// stock card button (tracked items) and the open-card button.
class ItemCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ItemCardDelegate(QString stockCardTip, QString openCardTip, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    static QRect openCardRect(const QRect& row);
    static QRect stockCardRect(const QRect& row);

private:
    QString stockCardTip_;
    QString openCardTip_;
};

class ItemsScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit ItemsScreen(QWidget* parent = nullptr);
    ItemListModel* model() const { return model_; }
    void exportStockList();

protected:
    void build(WidgetRef& ref) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTexts(const AppL10n& t);
    void edit(std::optional<Item> item);
    void openStockCard(const Item& item);
    void openCard(const Item& item);

    QVBoxLayout* column_;
    PageHeader* header_ = nullptr;
    QPushButton* stockList_ = nullptr;
    ListOrEmpty* body_;
    ItemListModel* model_;
    QListView* list_;
    std::shared_ptr<const AppL10n> l10n_;
    QString shownLanguage_;
};

} // namespace merivane
