#pragma once
// PartnersScreen: the selected company's customers and suppliers, searchable and filtered by kind,
// each with its open balance; a card opens the partner editor, its card button the partner's card.
#include "core/state/consumer_widget.h"
#include "core/widgets/row_models.h"
#include "features/invoices/domain/invoice.h"
#include "features/partners/domain/partner_list.h"

#include <QStyledItemDelegate>

class QLineEdit;
class QListView;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class FilterChips;
class ListOrEmpty;
class PageHeader;

// The listed partners as rows of one list.
class PartnerListModel : public RowsModel<ListedPartner> {
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole + 1, LineRole, BalanceRole, NegativeRole, KindRole, InitialRole };
    using RowsModel::RowsModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Paints one partner card: avatar, name and numbers, balance, kind pill (wide windows only) and
// the card button, whose place cardButtonRect gives.
class PartnerCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    PartnerCardDelegate(QString cardTooltip, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    // The card button inside the row at `row`.
    static QRect cardButtonRect(const QRect& row);

private:
    QString cardTooltip_;
};

class PartnersScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit PartnersScreen(QWidget* parent = nullptr);
    PartnerListModel* model() const { return model_; }

protected:
    void build(WidgetRef& ref) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTexts(const AppL10n& t);
    // The rows for the partners, search and filter now; the kind labels follow a new language.
    void refreshList(bool newLanguage = false);
    void edit(std::optional<Partner> partner);
    void openCard(const Partner& partner);

    QVBoxLayout* column_;
    PageHeader* header_ = nullptr;
    QWidget* controls_ = nullptr;
    QLineEdit* search_ = nullptr;
    FilterChips* chips_ = nullptr;
    ListOrEmpty* body_;
    PartnerListModel* model_;
    QListView* list_;
    PartnerCardDelegate* delegate_ = nullptr;

    QString searchText_;
    std::optional<PartnerKind> filter_;
    QString shownLanguage_;
    std::shared_ptr<const AppL10n> l10n_;
    QList<Partner> partners_;
    QList<Invoice> invoices_;
    QHash<QString, double> balances_;
};

} // namespace merivane
