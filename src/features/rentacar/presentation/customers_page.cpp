/*
 * Merges partners and rentals into customer rows and paints them as cards under a search field.
 * build takes both lists, computes customers_ and calls refresh, which filters them by query_ into
 * the model; typing in the search field runs refresh alone. The delegate reads its row straight
 * from the model's rows, so model, delegate and view belong together. The view never scrolls
 * itself: refresh sizes it from the delegate's fixed row height, and the surrounding page does the
 * scrolling.
 */
#include "features/rentacar/presentation/customers_page.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/text_form_field.h"
#include "features/partners/data/partner_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/presentation/rental_editor.h"
#include "features/rentacar/presentation/vehicle_card.h"

#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace merivane {

namespace {

// rowHeight, cardRectOf and paint share these values. The gap belongs to the row but not to the
// painted card, which is how neighbouring cards stay apart.
constexpr int cardGapBelow = 8;
constexpr int cardPadding = 14;
constexpr int avatarRadius = 18;
const QColor avatarColour(0xE6, 0xB4, 0x22);

// The extra pixel off the right and bottom keeps the outline inside the row. A row of 76 pixels
// yields a card 67 high: 76 less the gap of 8 and that one pixel.
QRect cardRectOf(const QRect& rect) { return rect.adjusted(0, 0, -1, -cardGapBelow - 1); }

} // namespace

// ---- model

void CustomersModel::setRows(QList<rent_customers::Customer> rows)
{
    // The whole list is swapped inside a reset, so references taken from rows() and indexes held
    // from before are stale afterwards.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// A flat list has children only under the invalid root index, so a valid parent must report 0.
int CustomersModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant CustomersModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    // Screen readers get the same plain name as the display role; the other texts of the card
    // exist only in the delegate.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return rows_[index.row()].name;
    return {};
}

// ---- delegate

CustomerDelegate::CustomerDelegate(std::shared_ptr<const AppL10n> l10n, QObject* parent)
    : QStyledItemDelegate(parent)
    , l10n_(std::move(l10n))
{
}

// 2 * 14 + 2 * 18 + 4 + 8 gives 76. It is static and independent of the row because refresh
// multiplies it by the row count and the view is told that its items are uniform.
int CustomerDelegate::rowHeight() { return 2 * cardPadding + 2 * avatarRadius + 4 + cardGapBelow; }

QSize CustomerDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const { return {option.rect.width(), rowHeight()}; }

// Returns an empty string when number, licence and phone are all missing; paint relies on that to
// centre the name on a line of its own.
QString CustomerDelegate::identityOf(const rent_customers::Customer& c) const
{
    const AppL10n& t = *l10n_;
    QStringList parts;
    if (!c.idNumber.isEmpty())
        parts << t.translate("CustomersPage", "Personal number") + QLatin1Char(' ') + c.idNumber;
    if (!c.licence.isEmpty())
        parts << t.translate("CustomersPage", "Driver's licence no.") + QLatin1Char(' ') + c.licence;
    if (!c.phone.isEmpty())
        parts << c.phone;
    return parts.join(QStringLiteral(" · "));
}

QString CustomerDelegate::countOf(const rent_customers::Customer& c) const
{
    const AppL10n& t = *l10n_;
    // The count goes in as the plural argument, so the translation picks the right form for it, 0
    // included.
    QString text = t.translate("CustomersPage", "%n rentals", nullptr, c.rentals);
    // latest is optional and is read only when set; without it the text ends after the count.
    if (c.latest)
        text += QStringLiteral(" · ") + t.translate("CustomersPage", "Last ") + formatDate(*c.latest);
    return text;
}

void CustomerDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The cast needs the view's model to be a CustomersModel itself. With a proxy in between it
    // would yield null and the cards would stay blank.
    const auto* model = qobject_cast<const CustomersModel*>(index.model());
    if (!model || index.row() >= model->rows().size())
        return;
    const rent_customers::Customer& c = model->rows()[index.row()];
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& colors = theme.colors();
    const AppTextTheme& text = theme.text();
    // The view hands the same painter to row after row, so pen, brush, font and render hint are
    // put back at the end.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect card = cardRectOf(option.rect);
    QPainterPath path;
    // The half-pixel inset centres the 1 pixel outline on whole pixels; without it antialiasing
    // would smear the line over two.
    path.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    const bool hovered = option.state & QStyle::State_MouseOver;
    p->fillPath(path, colors.surfaceContainerLowest);
    // The hover colour is laid over the surface colour rather than replacing it, so a translucent
    // one still shows the card's own ground.
    if (hovered)
        p->fillPath(path, theme.hoverColor());
    p->setPen(QPen(colors.outlineVariant, 1));
    p->drawPath(path);

    // The avatar: the name's first letter on a faint amber disc.
    const QRect avatar(card.left() + cardPadding, card.center().y() - avatarRadius + 1, 2 * avatarRadius, 2 * avatarRadius);
    QColor disc = avatarColour;
    disc.setAlphaF(0.18);
    p->setPen(Qt::NoPen);
    p->setBrush(disc);
    p->drawEllipse(avatar);
    QFont initialFont = text.titleSmall.font();
    initialFont.setWeight(QFont::DemiBold);
    p->setFont(initialFont);
    p->setPen(avatarColour);
    // An empty name gets a question mark, so the disc is never bare.
    p->drawText(avatar, Qt::AlignCenter, c.name.isEmpty() ? QStringLiteral("?") : c.name.left(1).toUpper());

    // The figures at the right decide how much room the name has.
    const QFont mono = MonoTextStyle::monoStrong(text).font();
    const QFont small = text.bodySmall.font();
    const QString revenue = formatMoney(c.revenue);
    const QString count = countOf(c);
    // Both figures share one column as wide as the longer text, each measured in the font it is
    // drawn with. Changing a font below means changing it here too.
    const int figuresWidth = std::max(QFontMetrics(mono).horizontalAdvance(revenue), QFontMetrics(small).horizontalAdvance(count));
    const int right = card.right() - cardPadding;
    // The two lines form a block of 40 pixels: 20 for the first, a gap of 2 and 18 for the second.
    // Starting 20 above the centre puts the block in the middle of the card.
    const int top = card.center().y() - 20;
    p->setFont(mono);
    p->setPen(colors.onSurface);
    p->drawText(QRect(right - figuresWidth, top, figuresWidth, 20), Qt::AlignRight | Qt::AlignVCenter, revenue);
    p->setFont(small);
    p->setPen(colors.onSurfaceVariant);
    p->drawText(QRect(right - figuresWidth, top + 22, figuresWidth, 18), Qt::AlignRight | Qt::AlignVCenter, count);

    const int left = avatar.right() + 13;
    // The name gets what avatar and figures leave, less a gap of 16. In a view 400 wide, right is
    // 384 and left is 62, so figures of 120 leave 384 - 120 - 16 - 62 = 186. On a very narrow card
    // the result would go negative, hence the floor of 0.
    const int width = std::max(0, right - figuresWidth - 16 - left);
    const QFont nameFont = text.titleSmall.font();
    p->setFont(nameFont);
    p->setPen(colors.onSurface);
    const QString identity = identityOf(c);
    // Without an identity line the 20 pixel name is centred alone; otherwise it lines up with the
    // revenue.
    const int nameTop = identity.isEmpty() ? card.center().y() - 10 : top;
    p->drawText(QRect(left, nameTop, width, 20), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(nameFont).elidedText(c.name, Qt::ElideRight, width));
    if (!identity.isEmpty()) {
        p->setFont(small);
        p->setPen(colors.onSurfaceVariant);
        p->drawText(QRect(left, top + 22, width, 18), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(small).elidedText(identity, Qt::ElideRight, width));
    }
    p->restore();
}

// ---- page

CustomersPage::CustomersPage(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("customersPage"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(12);
    model_ = new CustomersModel(this);
    view_ = new QListView(this);
    view_->setObjectName(QStringLiteral("customers"));
    view_->setModel(model_);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    // Lets the view measure one item and reuse the result, which holds because sizeHint gives the
    // same height for every row.
    view_->setUniformItemSizes(true);
    view_->setMouseTracking(true);
    view_->setCursor(Qt::PointingHandCursor);
    // Both bars stay off because the view is always made as tall as its content.
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    column_->addWidget(view_);
    // The customer is not preset: the card is a quick way to a new reservation.
    connect(view_, &QListView::clicked, this, [this](const QModelIndex&) {
        // The flag set to true asks the editor for a reservation, with no existing rental passed.
        // The callback is empty because nothing here depends on how the editor ends.
        QWidget* context = dialogContextOf(this);
        QCoro::connect(showRentalEditor(context, RentalEditorOpening {std::nullopt, true}), context, [] {});
    });
}

void CustomersPage::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    // A list that has not arrived counts as empty; a later failure keeps the last one.
    const auto rentalsState = ref.watch(rentalsStreamProvider);
    const auto partnersState = ref.watch(partnersStreamProvider);
    // These pointers borrow from the two states above, which therefore have to stay alive as
    // locals until customersOf has run.
    const QList<VehicleRental>* rentals = rentalsState.valueOrNull();
    const QList<Partner>* partners = partnersState.valueOrNull();
    customers_ = rent_customers::customersOf(partners ? *partners : QList<Partner>(), rentals ? *rentals : QList<VehicleRental>());

    const AppL10n& t = *l10n;
    // The delegate and the empty state carry translated text from their creation, so both are
    // replaced when the locale changes. The first build passes here too and creates them, together
    // with the search field.
    if (language_ != t.localeName()) {
        language_ = t.localeName();
        delegate_ = new CustomerDelegate(l10n, this);
        QAbstractItemDelegate* old = view_->itemDelegate();
        view_->setItemDelegate(delegate_);
        // On the first build the old delegate is the view's built-in one, which the view owns.
        // Only a delegate parented to this page is removed, since setItemDelegate does not take
        // ownership.
        if (old && old->parent() == this)
            old->deleteLater();
        // The search field is made once, so the typed text and the focus survive a change of
        // language; only its placeholder is renewed.
        if (!search_) {
            search_ = new TextFormField(this);
            search_->setObjectName(QStringLiteral("customerSearch"));
            setSearchIcon(search_->input(), AppTheme::of(this).colors().onSurfaceVariant);
            connect(search_, &TextFormField::textEdited, this, [this](const QString& text) {
                query_ = text;
                refresh();
            });
            column_->insertWidget(0, search_);
        }
        search_->input()->setPlaceholderText(t.translate("CustomersPage", "Search"));
        delete empty_;
        empty_ = new EmptyState(AppIcon::people, t.translate("CustomersPage", "No customers yet"), QString(), nullptr, this);
        empty_->setObjectName(QStringLiteral("customersEmpty"));
        column_->addWidget(empty_);
    }
    refresh();
}

void CustomersPage::refresh()
{
    // The search field and the empty state are created in the same block of build, so this one
    // check covers both.
    if (!search_)
        return;
    model_->setRows(rent_customers::shown(customers_, query_));
    // The search field follows the full list, not the filtered one. With three customers and no
    // match the list disappears but the field stays, so the query can still be changed; the empty
    // state is for having no customers at all.
    const bool none = customers_.isEmpty();
    search_->setVisible(!none);
    empty_->setVisible(none);
    view_->setVisible(model_->rowCount() > 0);
    // The page scrolls as one list: the view is as tall as its cards and paints only what shows.
    view_->setFixedHeight(model_->rowCount() * CustomerDelegate::rowHeight());
}

} // namespace merivane
