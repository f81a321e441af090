#pragma once
// The lists of the bank page: the statement lines of one account as painted cards, and the cash
// book as a table with a delete button on the rows of till movements.
#include "core/widgets/row_models.h"
#include "features/bank/domain/bank_records.h"
#include "features/bank/domain/cash_book.h"

#include <QStyledItemDelegate>

#include <memory>

namespace merivane {

class AppL10n;

class BankLineModel : public RowsModel<BankTransaction> {
    Q_OBJECT
public:
    enum Role { DateRole = Qt::UserRole + 1, TitleRole, SubtitleRole, AmountRole, IsOutRole, IsMatchedRole, PillRole };
    using RowsModel::RowsModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// One statement line as a card: the date, the title over its description, the amount, and at the
// right the "match to" button or the matched pill, whose place actionRect gives.
class BankLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    BankLineDelegate(QString matchLabel, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The button or pill of the card drawn in `row`: as wide as the button labelled `matchLabel`.
    static QRect actionRect(const QRect& row, const QString& matchLabel, const QWidget* widget);
    static constexpr int cardHeight = 68;

private:
    QString matchLabel_;
};

// The cash book: date, entry, subject, reference, paid via, cashier, in, out, balance, and a last
// column holding the delete button of a movement row.
class CashBookModel : public RowsModel<CashBookRow, QAbstractTableModel> {
    Q_OBJECT
public:
    enum Column { Date, Transaction, Subject, Reference, PaidVia, Cashier, In, Out, Balance, Delete, ColumnCount };
    using RowsModel::RowsModel;
    void setRows(QList<CashBookRow> rows, std::shared_ptr<const AppL10n> l10n, QColor inColour, QColor outColour);
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QColor inColour_;
    QColor outColour_;
};

} // namespace merivane
