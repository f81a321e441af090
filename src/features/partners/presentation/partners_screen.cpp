/*
 * Shows partners as a searchable, filterable list of painted cards, each with a name, numbers,
 * kind and balance. The partner and invoice streams feed build, which keeps the partners,
 * recomputes the balances when invoices change and calls refreshList, the one place where rows
 * reach the model. Search and filter changes also end in refreshList, using the data build kept.
 * The delegate paints each card from the model's roles, and its button is only painted, so the
 * screen's event filter works out which part of a card was clicked.
 */
#include "features/partners/presentation/partners_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/item_views.h"
#include "core/widgets/list_or_empty.h"
#include "core/widgets/list_painting.h"
#include "core/widgets/page_header.h"
#include "core/widgets/search_icon.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/domain/partner_balances.h"
#include "features/partners/data/partner_repositories.h"
#include "features/partners/presentation/partner_editor.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

namespace {
constexpr int cardHeight = 72;
constexpr int cardGap = 10;
constexpr int avatarSize = 40;
constexpr int buttonSize = 36;
} // namespace

// A position without a row gives an empty QVariant. The kind label is translated on each request
// with the l10n_ last handed to the model, so a language change needs a new setRows call.
QVariant PartnerListModel::data(const QModelIndex& index, int role) const
{
    const ListedPartner* shown = rowAt(index);
    if (!shown)
        return {};
    const ListedPartner& row = *shown;
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return row.partner.name;
    case LineRole: return cardLineOf(row.partner);
    case BalanceRole: return balanceTextOf(row.balance);
    case NegativeRole: return row.balance < 0;
    case KindRole: return labelOf(row.partner.kind, *l10n_);
    // An empty name gives an empty initial, which leaves the avatar a plain circle.
    case InitialRole: return row.partner.name.left(1).toUpper();
    default: return {};
    }
}

PartnerCardDelegate::PartnerCardDelegate(QString cardTooltip, QObject* parent)
    : QStyledItemDelegate(parent)
    , cardTooltip_(std::move(cardTooltip))
{
}

// Each row is 72 + 10 = 82 high; the gap is part of the row, so painting and click handling must
// both leave out its last 10 pixels.
QSize PartnerCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {1, cardHeight + cardGap}; }

// Painting, the tooltip and the click test all take the button's place from here, so they cannot
// drift apart. For a row at 0, 0 that is 400 wide, right() is 399, so the button starts at x 399 -
// 12 - 36 = 351 and y (72 - 36) / 2 = 18.
QRect PartnerCardDelegate::cardButtonRect(const QRect& row)
{
    const int top = row.top() + (cardHeight - buttonSize) / 2;
    return {row.right() - 12 - buttonSize, top, buttonSize, buttonSize};
}

bool PartnerCardDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    return showButtonTip(event, view, {{cardButtonRect(option.rect), cardTooltip_}})
           || QStyledItemDelegate::helpEvent(event, view, option, index);
}

// A card 10 above the next: avatar, name over its numbers, then from the right the card button,
// the kind pill on a wide window and the balance.
void PartnerCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& c = theme.colors();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = paintCardFrame(painter, theme, option, cardHeight, 16);

    // Only the sides are inset, so inner.top() is still the card's top and the vertical centring
    // below can use the full cardHeight.
    const QRect inner = card.toAlignedRect().adjusted(14, 0, -12, 0);
    const QRectF avatar(inner.left(), inner.top() + (cardHeight - avatarSize) / 2.0, avatarSize, avatarSize);
    painter->setPen(Qt::NoPen);
    painter->setBrush(c.secondaryContainer);
    painter->drawEllipse(avatar);
    painter->setPen(c.onSecondaryContainer);
    painter->setFont(theme.text().titleMedium.font());
    painter->drawText(avatar, Qt::AlignCenter, index.data(PartnerListModel::InitialRole).toString());

    // From the right: the card button, the pill, the balance.
    const QRect button = cardButtonRect(option.rect);
    // The icon is drawn as text, so the icon font must be set before the glyph.
    painter->setFont(iconFont(22));
    painter->setPen(c.onSurfaceVariant);
    painter->drawText(button, Qt::AlignCenter, glyphOf(AppIcon::listAlt));
    int right = button.left() - 8;

    if (!ResponsiveContext::isCompact(option.widget))
        right = int(paintCardPill(painter, theme, index.data(PartnerListModel::KindRole).toString(), right, inner.top(), cardHeight)) - 14;

    const QColor balanceColour = index.data(PartnerListModel::NegativeRole).toBool() ? c.error : c.onSurface;
    // From here right is the limit for the texts. With the button at x 351 and no pill, it starts
    // at 343; a balance 80 wide then leaves 343 - (80 + 16) = 247.
    right -= paintCardFigure(painter, theme, index.data(PartnerListModel::BalanceRole).toString(), balanceColour, right, inner.top(), cardHeight)
             + 16;

    const int textLeft = int(avatar.right()) + 14;
    // On a narrow window the figures can reach past textLeft; qMax then gives the texts a width of
    // 0 instead of a negative one.
    paintCardTexts(painter, theme, textLeft, qMax(0, right - textLeft), inner.top(), cardHeight,
                   index.data(PartnerListModel::NameRole).toString(), index.data(PartnerListModel::LineRole).toString());
    painter->restore();
}

PartnersScreen::PartnersScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("partnersScreen"));
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);
    body_ = new ListOrEmpty(content);
    model_ = new PartnerListModel(this);
    list_ = newCardList(QStringLiteral("partnerList"), model_, body_);
    // An item view receives its mouse events on the viewport, so the filter has to sit there and
    // not on the list itself.
    list_->viewport()->installEventFilter(this);
    // Activation, such as with Enter, carries no click position, so it opens the editor and never
    // the partner's card.
    connect(list_, &QListView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid() && index.row() < model_->rows().size())
            edit(model_->rows().at(index.row()).partner);
    });
    body_->addWidget(list_);
    column_->addWidget(body_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageBody(content, 1180));
}

// A click on a card opens the editor, one on its card button the partner's card.
bool PartnersScreen::eventFilter(QObject* watched, QEvent* event)
{
    const std::optional<ItemClick> click = itemClickOf(list_, watched, event);
    // A click 72 or more below the row's top lies in the gap between cards and goes on to the base
    // class.
    if (click && click->index.row() < model_->rows().size() && click->at.y() - click->rect.top() < cardHeight) {
        // A copy, so the partner stays valid even if the model's rows are replaced during the
        // call.
        const Partner partner = model_->rows().at(click->index.row()).partner;
        if (PartnerCardDelegate::cardButtonRect(click->rect).contains(click->at))
            openCard(partner);
        else
            edit(partner);
        return true;
    }
    return ConsumerWidget::eventFilter(watched, event);
}

void PartnersScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    // Worked out before shownLanguage_ is overwritten and kept, because refreshList needs it at
    // the end.
    const bool newLanguage = l10n_->localeName() != shownLanguage_;
    if (newLanguage) {
        shownLanguage_ = l10n_->localeName();
        buildTexts(*l10n_);
    }
    const QList<Partner> partners = ref.watch(partnersStreamProvider).valueOr({});
    const QList<Invoice> invoices = ref.watch(invoicesStreamProvider).valueOr({});
    // Balances come from one pass over the invoices, made again only when they change.
    if (invoices != invoices_) {
        invoices_ = invoices;
        balances_ = partnerBalances(invoices_);
    }
    partners_ = partners;
    refreshList(newLanguage);
}

void PartnersScreen::buildTexts(const AppL10n& t)
{
    // The search input goes with controls_, which is why its text also lives in searchText_, and
    // the chosen kind in filter_: both outlast a language change.
    delete header_;
    delete controls_;
    auto* add = newRecordButton(t.translate("PartnersScreen", "New partner"), QStringLiteral("newPartner"));
    connect(add, &QPushButton::clicked, this, [this] { edit(std::nullopt); });
    header_ = new PageHeader(t.translate("PartnersScreen", "Customers & suppliers"), {}, {}, {add});
    column_->insertWidget(0, header_);

    controls_ = new QWidget;
    auto* flow = new FlowLayout(controls_, 12, 8);
    search_ = new QLineEdit(controls_);
    search_->setObjectName(QStringLiteral("search"));
    search_->setFixedWidth(260);
    search_->setPlaceholderText(t.translate("PartnersScreen", "Search"));
    setSearchIcon(search_, AppTheme::of(this).colors().onSurfaceVariant);
    // Set before textChanged is connected, so restoring the text does not trigger a refresh
    // halfway through the rebuild.
    search_->setText(searchText_);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        searchText_ = text;
        refreshList();
    });
    flow->addWidget(search_);
    // No filter is shown as the "all" chip.
    const auto valueOf = [](std::optional<PartnerKind> kind) { return kind ? toName(*kind) : QStringLiteral("all"); };
    chips_ = new FilterChips({{QStringLiteral("all"), t.translate("PartnersScreen", "All")},
                              {toName(PartnerKind::customer), labelOf(PartnerKind::customer, t)},
                              {toName(PartnerKind::supplier), labelOf(PartnerKind::supplier, t)}},
                             valueOf(filter_), [this](const QString& value) {
                                 filter_ = partnerKindFromName(value);
                                 chips_->setSelected(value);
                                 refreshList();
                             },
                             controls_);
    chips_->setObjectName(QStringLiteral("kindFilter"));
    flow->addWidget(chips_);
    column_->insertWidget(1, controls_);

    // The view does not own its delegate, and the tooltip is fixed when the delegate is
    // constructed. Without this delete, each language change would leave another old delegate
    // behind until the list is destroyed.
    delete list_->itemDelegate();
    delegate_ = new PartnerCardDelegate(t.translate("PartnersScreen", "Open card"), list_);
    list_->setItemDelegate(delegate_);
    auto* empty = new EmptyState(AppIcon::people, t.translate("PartnersScreen", "No partners yet"), QString());
    empty->setObjectName(QStringLiteral("noPartners"));
    body_->setEmptyState(empty);
}

void PartnersScreen::refreshList(bool newLanguage)
{
    QList<ListedPartner> rows = partnerListOf(partners_, balances_, filter_, searchText_);
    // Equal rows leave the model untouched, except after a language change: the rows then compare
    // equal, but their translated labels are out of date.
    if (newLanguage || rows != model_->rows())
        model_->setRows(std::move(rows), l10n_);
    // Asks the model, since rows may have been moved from by now.
    body_->showEmpty(model_->rowCount() == 0);
}

// Without a partner the editor starts a new one. The result is dropped because the list takes its
// partners from the stream watched in build.
void PartnersScreen::edit(std::optional<Partner> partner)
{
    QCoro::Task<std::optional<Partner>> editing = showPartnerEditor(this, std::move(partner));
    QCoro::connect(std::move(editing), this, [](const std::optional<Partner>&) {});
}

void PartnersScreen::openCard(const Partner& partner)
{
    // Only the partner's id goes into the route, not the partner itself.
    ref().read(goRouterProvider)->goNamed(toName(AppRoute::cards), {}, {{QStringLiteral("tab"), QStringLiteral("partner")},
                                                                       {QStringLiteral("id"), partner.id}});
}

} // namespace merivane
