#pragma once
// One invoice in a list: its status as a pill (StatusPill), the texts of its row (InvoiceRowTexts),
// the row as a card widget for short lists (InvoiceRow) and as a painted row of a long list
// (InvoiceListModel with InvoiceRowDelegate). Every form takes its texts from invoiceRowTexts, so
// a card and a painted row of one invoice read alike.
#include "core/l10n/app_l10n.h"
#include "core/theme/app_icons.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "features/invoices/domain/invoice.h"
#include "features/invoices/domain/invoice_list.h"

#include <QAbstractListModel>
#include <QDate>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>

namespace merivane {

// How an invoice's status is shown: text, icon and tone, by the first condition that applies.
struct StatusLook {
    QString text;
    AppIcon icon = AppIcon::none;
    PillTone tone = PillTone::neutral;

    bool operator==(const StatusLook&) const = default;
};
StatusLook statusLookOf(const AppL10n& l10n, const Invoice& invoice, const QDate& today);

class StatusPill : public AppPill {
    Q_OBJECT
public:
    StatusPill(const AppL10n& l10n, const Invoice& invoice, const QDate& today, QWidget* parent = nullptr);
    explicit StatusPill(const StatusLook& look, QWidget* parent = nullptr);
};

// What a row of one invoice reads.
struct InvoiceRowTexts {
    QString number;      // the shown number
    QString partner;
    QString title;       // number · partner
    QString details;     // the wide row's second line
    QString dates;       // the compact row's third line: date · due date
    QString gross;
    QString outstanding; // empty when none is shown
    StatusLook status;
    bool isSale = true;
};
InvoiceRowTexts invoiceRowTexts(const AppL10n& l10n, const Invoice& invoice, const QDate& today);

// The card of one invoice; a tap anywhere on it runs `onTap`. Compact below 760 of the window.
class InvoiceRow : public AppCard {
    Q_OBJECT
public:
    InvoiceRow(const AppL10n& l10n, const Invoice& invoice, const QDate& today, std::function<void()> onTap,
               QWidget* parent = nullptr);
};

// The invoices a list shows, in order, named by their positions in the company's list (which the
// model shares, so no invoice is copied); each row's texts are made when it is painted, and the
// order is settled only as far as rows are read.
class InvoiceListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { TextsRole = Qt::UserRole + 1 };
    explicit InvoiceListModel(QObject* parent = nullptr);
    void setRows(QList<Invoice> invoices, std::shared_ptr<const InvoiceOrder> shown, std::shared_ptr<const AppL10n> l10n, QDate today);
    int rowCount(const QModelIndex& parent = {}) const override;
    // A bounds check in place: the view's layout asks for the index of every shown row, twice,
    // and the base class would ask rowCount and columnCount, both virtual, each time.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override
    {
        return row >= 0 && row < shown_->size() && column == 0 && !parent.isValid() ? createIndex(row, 0) : QModelIndex();
    }
    // The invoice of a row (row < rowCount()).
    const Invoice& invoiceAt(int row) const { return invoices_.at(shown_->at(row)); }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<Invoice> invoices_;
    std::shared_ptr<const InvoiceOrder> shown_ = std::make_shared<const InvoiceOrder>();
    std::shared_ptr<const AppL10n> l10n_;
    QDate today_;
};

// Paints an InvoiceListModel row as the invoice card, in its compact form in a narrow window.
class InvoiceRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The height of the card itself (the rest of a row is the gap to the next).
    static int cardHeight(bool compact);
};

} // namespace merivane

Q_DECLARE_METATYPE(merivane::InvoiceRowTexts)
