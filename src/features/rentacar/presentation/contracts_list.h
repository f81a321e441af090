#pragma once
// The contracts tab: the company's reservations and rentals as painted cards in a list view,
// filtered by state and searched, each with the next step of its life (hand over, take back,
// print, edit, cancel).
#include "core/state/consumer_widget.h"
#include "features/rentacar/domain/rent_contracts.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>

class QListView;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class TextFormField;

class ContractsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setRows(QList<rent_contracts::Contract> rows);
    const QList<rent_contracts::Contract>& rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<rent_contracts::Contract> rows_;
};

// One action of a contract card.
enum class ContractAction { handOver, takeBack, print, more };

// Paints a contract card and turns clicks on its buttons into actions.
class ContractDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ContractDelegate(std::shared_ptr<const AppL10n> l10n, QDateTime now, QObject* parent = nullptr);
    void setCompact(bool compact) { compact_ = compact; }
    bool isCompact() const { return compact_; }
    int rowHeight() const;

    struct Button {
        ContractAction action;
        QString text; // empty for an icon button
        QRect rect;
        bool enabled = true;
    };
    // The card's buttons and where they stand in `rect`.
    QList<Button> buttonsOf(const rent_contracts::Contract& contract, const QRect& rect) const;
    // The third line: period, days, rate, discount, place, deposit, distance and excess.
    QString detailsOf(const VehicleRental& rental) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) override;

Q_SIGNALS:
    void actionTriggered(ContractAction action, int row, QPoint globalPos);

private:
    QRect cardRect(const QRect& rect) const;
    std::shared_ptr<const AppL10n> l10n_;
    QDateTime now_;
    bool compact_ = false;
};

class ContractsList : public ConsumerWidget {
    Q_OBJECT
public:
    explicit ContractsList(QWidget* parent = nullptr);
    QString filter() const { return filter_; }
    void setFilter(const QString& filter);
    void setQuery(const QString& query);
    ContractsModel* model() const { return model_; }
    QListView* view() const { return view_; }
    ContractDelegate* delegate() const { return delegate_; }
    // What a card's button does (the dialogs and the controller by default).
    void setActionHandler(std::function<void(ContractAction, const rent_contracts::Contract&, QPoint)> handler)
    {
        onAction_ = std::move(handler);
    }
    // The "More" menu's two items, as the menu runs them.
    void edit(const rent_contracts::Contract& contract);
    void cancel(const rent_contracts::Contract& contract);

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void fitHeight();

    QString filter_ = QStringLiteral("live");
    QString query_;
    QList<VehicleRental> rentals_;
    QHash<QString, FixedAsset> cars_;
    std::shared_ptr<const AppL10n> l10n_;
    QString language_;
    QVBoxLayout* column_;
    QWidget* bar_ = nullptr;
    QList<QPushButton*> segments_;
    TextFormField* search_ = nullptr;
    QWidget* empty_ = nullptr;
    QWidget* noMatch_ = nullptr;
    ContractsModel* model_;
    ContractDelegate* delegate_ = nullptr;
    QListView* view_;
    std::function<void(ContractAction, const rent_contracts::Contract&, QPoint)> onAction_;
};

} // namespace merivane
