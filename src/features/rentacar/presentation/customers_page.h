#pragma once
// CustomersPage: the customers tab of the rent-a-car page: a search over everybody who rents the
// cars and one painted card each, newest pickup first, with the identity kept for the contract,
// the number of rentals, the latest pickup and the revenue of the closed ones. A card opens the
// rental editor for a new reservation.
#include "core/state/consumer_widget.h"
#include "features/rentacar/domain/rent_customers.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <memory>

class QListView;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class EmptyState;
class TextFormField;

class CustomersModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setRows(QList<rent_customers::Customer> rows);
    const QList<rent_customers::Customer>& rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<rent_customers::Customer> rows_;
};

// Paints a customer card; its texts are also what the card says to a screen reader.
class CustomerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CustomerDelegate(std::shared_ptr<const AppL10n> l10n, QObject* parent = nullptr);
    static int rowHeight();
    // "Personal number 123 · Driver's licence no. B-9 · 044 111 222", empty parts left out.
    QString identityOf(const rent_customers::Customer& customer) const;
    // "3 rentals · Last 05.03.2026", or "0 rentals".
    QString countOf(const rent_customers::Customer& customer) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::shared_ptr<const AppL10n> l10n_;
};

class CustomersPage : public ConsumerWidget {
    Q_OBJECT
public:
    explicit CustomersPage(QWidget* parent = nullptr);
    CustomersModel* model() const { return model_; }
    QListView* view() const { return view_; }
    CustomerDelegate* delegate() const { return delegate_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void refresh();

    QList<rent_customers::Customer> customers_;
    QString query_;
    QString language_;
    QVBoxLayout* column_;
    TextFormField* search_ = nullptr;
    EmptyState* empty_ = nullptr;
    CustomersModel* model_;
    CustomerDelegate* delegate_ = nullptr;
    QListView* view_;
};

} // namespace merivane
