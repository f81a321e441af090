/*
 * Shows the rental contracts as painted cards under a bar of filters and a search field. build()
 * takes over the latest rentals and cars, makes a fresh delegate and ends in refresh(), which also
 * runs on each change of filter or search and puts the matching rows into the model. The delegate
 * draws the cards and computes the button rectangles that painting, clicks and tooltips share. A
 * click leaves it as actionTriggered with a row number, which is turned back into a contract and
 * handed to onAction_ to open a dialog, the print or the menu.
 */
#include "features/rentacar/presentation/contracts_list.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/assets/data/assets_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/presentation/rent_dialogs.h"
#include "features/rentacar/presentation/rent_shared.h"
#include "features/rentacar/presentation/rent_tones.h"
#include "features/rentacar/presentation/rental_contract_print.h"
#include "features/rentacar/presentation/rental_editor.h"
#include "features/rentacar/actions/rentacar_controller.h"
#include "features/rentacar/presentation/vehicle_card.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace merivane {

namespace {

// The space between cards is part of each row's height but lies outside the card, so rowHeight and
// cardRect must both count it.
constexpr int gapBelow = 8;
constexpr int pad = 14;
constexpr int buttonHeight = 32;

// Gives the ink of a disabled button: the same colour at 38 percent opacity.
QColor faded(QColor colour)
{
    colour.setAlphaF(0.38);
    return colour;
}

} // namespace

// ---- model

void ContractsModel::setRows(QList<rent_contracts::Contract> rows)
{
    // The rows are swapped whole between the two reset calls, which make the view drop its old
    // indexes; swapping outside them would leave it pointing at rows that may be gone.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// A flat list: only the invisible root has rows, so a valid parent answers 0.
int ContractsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant ContractsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    // Only the number is offered as a role. The delegate reads the full contract through rows()
    // instead.
    if (role == Qt::DisplayRole)
        return rows_[index.row()].rental.number;
    return {};
}

// ---- delegate

ContractDelegate::ContractDelegate(std::shared_ptr<const AppL10n> l10n, QDateTime now, QObject* parent)
    : QStyledItemDelegate(parent)
    , l10n_(std::move(l10n))
    , now_(std::move(now))
{
}

// Has to agree with the steps in paint: 22 for the number, 18 for the customer and 16 for the
// details, with gaps of 4 and the padding. That is 92, so a wide row is 100 with the gap below;
// the compact one adds 8 and a row of buttons and comes to 140.
int ContractDelegate::rowHeight() const
{
    const int text = 2 * pad + 22 + 4 + 18 + 4 + 16;
    return (compact_ ? text + 8 + buttonHeight : text) + gapBelow;
}

// The height is the same for all rows, which the view's uniform item sizes rely on.
QSize ContractDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), rowHeight()};
}

// The card inside its row, the base of both the drawing and the button positions.
QRect ContractDelegate::cardRect(const QRect& rect) const { return rect.adjusted(0, 0, -1, -gapBelow - 1); }

QString ContractDelegate::detailsOf(const VehicleRental& r) const
{
    const AppL10n& t = *l10n_;
    QStringList parts;
    // While the car is out the second moment is the agreed return, afterwards the real one,
    // matching what days() counts.
    parts << formatDateTime(r.pickedAt) + QStringLiteral(" → ") + formatDateTime(r.returnedAt.value_or(r.dueAt));
    parts << t.translate("ContractsList", "%n days", nullptr, r.days());
    parts << formatMoney(r.dailyRate) + t.translate("ContractsList", "/day");
    if (r.discountPercent > 0)
        parts << QString(QChar(0x2212)) + formatNumber(r.discountPercent, 0) + QStringLiteral(" %");
    if (!r.pickupPlace.isEmpty())
        parts << r.pickupPlace;
    if (r.deposit > 0)
        parts << t.translate("ContractsList", "Deposit") + QLatin1Char(' ') + formatMoney(r.deposit);
    // A distance appears only with both readings and a return reading that is not below the first.
    if (r.kmOut && r.kmIn && *r.kmIn >= *r.kmOut)
        parts << QString::number(*r.kmIn - *r.kmOut) + t.translate("ContractsList", " km driven");
    // overKmLimit is true only when both readings and the limit are set, so the three can be read
    // here. Out at 10000, back at 10650 with a limit of 500 gives 650 km driven and 150 over.
    if (r.overKmLimit())
        parts << QString::number(*r.kmIn - *r.kmOut - *r.kmLimit) + t.translate("ContractsList", " km over the limit");
    return parts.join(QStringLiteral(" · "));
}

// Computes the buttons of one card with their places, afresh on each call. paint, editorEvent and
// helpEvent all use it with the row's rectangle, so what is drawn is also what reacts. The list is
// never empty, since the print button is always in it; paint relies on that when it takes the
// first.
QList<ContractDelegate::Button> ContractDelegate::buttonsOf(const rent_contracts::Contract& c, const QRect& rect) const
{
    const AppL10n& t = *l10n_;
    // Must be the font paint uses for the button texts, or they would not fit the widths measured
    // here.
    const QFontMetrics metrics(fontOf(AppTheme::of(appliedBrightness()).text().labelLarge, 600));
    QList<Button> buttons;
    // Handing over and taking back need the car, because the action reads it without a further
    // test.
    if (c.rental.status == RentalStatus::reserved && c.car)
        buttons.append({ContractAction::handOver, t.translate("ContractsList", "Hand over the car"), {}, true});
    if (c.rental.status == RentalStatus::open && c.car)
        buttons.append({ContractAction::takeBack, t.translate("ContractsList", "Return the car"), {}, true});
    // Without a car the print button stays in its place but is disabled.
    buttons.append({ContractAction::print, QString(), {}, c.car.has_value()});
    // Only reserved and open rentals can still be edited or cancelled, so only they get the menu.
    if (c.rental.isLive())
        buttons.append({ContractAction::more, QString(), {}, true});

    const QRect card = cardRect(rect);
    int width = 0;
    for (Button& b : buttons) {
        // A button without text is a square for its icon; one with text gets 14 pixels on each
        // side.
        const int w = b.text.isEmpty() ? buttonHeight : metrics.horizontalAdvance(b.text) + 28;
        b.rect = QRect(0, 0, w, buttonHeight);
        width += w + 6;
    }
    // Takes off the gap counted after the last button: two icon buttons make 32 + 6 + 32 = 70.
    width -= 6;
    // Compact cards start the buttons at the left under the text; wide ones end them at the right
    // edge, beside the text.
    int x = compact_ ? card.left() + pad : card.right() - pad - width;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: the buttons then end
    // exactly the padding above the card's bottom.
    const int y = card.bottom() - pad - buttonHeight + 1;
    for (Button& b : buttons) {
        b.rect.moveTo(x, y);
        x += b.rect.width() + 6;
    }
    return buttons;
}

void ContractDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The full contract is available only from ContractsModel itself; with a proxy model in
    // between nothing would be painted.
    const auto* model = qobject_cast<const ContractsModel*>(index.model());
    if (!model || index.row() >= model->rows().size())
        return;
    const rent_contracts::Contract& c = model->rows()[index.row()];
    const VehicleRental& r = c.rental;
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& colors = theme.colors();
    const AppTextTheme& text = theme.text();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect card = cardRect(option.rect);
    QPainterPath path;
    // The half pixel inset puts the one pixel outline on whole pixels, so it stays sharp.
    path.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    p->fillPath(path, colors.surfaceContainerLowest);
    p->setPen(QPen(colors.outlineVariant, 1));
    p->drawPath(path);

    const QList<Button> buttons = buttonsOf(c, option.rect);
    const QFont mono = MonoTextStyle::monoStrong(text).font();
    const QString total = formatMoney(r.total());
    const int totalWidth = QFontMetrics(mono).horizontalAdvance(total);
    // On a wide card the text stops 16 pixels before the leftmost button; on a compact one the
    // buttons lie below and it may use the full width.
    const int textRight = compact_ ? card.right() - pad : buttons.first().rect.left() - 16;
    const int textLeft = card.left() + pad;
    int y = card.top() + pad;

    // Number, pill and (compact) total.
    p->setFont(mono);
    p->setPen(colors.onSurface);
    const int numberWidth = QFontMetrics(mono).horizontalAdvance(r.number);
    p->drawText(QRect(textLeft, y, numberWidth + 2, 22), Qt::AlignLeft | Qt::AlignVCenter, r.number);
    const RentPill pill = RentTones::rentalPill(*l10n_, r, now_);
    const auto [pillBack, pillInk] = AppPill::coloursOf(pill.tone, theme);
    const QFont pillFont = fontOf(text.labelSmall, 600);
    // The pill follows the number by 10 pixels, has 8 on each side of its text and, 18 high, sits
    // centred in the 22 pixel line.
    const QRect pillRect(textLeft + numberWidth + 10, y + 2, QFontMetrics(pillFont).horizontalAdvance(pill.text) + 16, 18);
    QPainterPath pillPath;
    pillPath.addRoundedRect(QRectF(pillRect), 9, 9);
    p->fillPath(pillPath, pillBack);
    p->setFont(pillFont);
    p->setPen(pillInk);
    p->drawText(pillRect, Qt::AlignCenter, pill.text);
    // The pill changed font and pen, so both are set back before the total is drawn.
    p->setFont(mono);
    p->setPen(colors.onSurface);
    // The total stands at the right of the first line, over the buttons on a wide card.
    p->drawText(QRect(card.right() - pad - totalWidth, y, totalWidth, 22), Qt::AlignRight | Qt::AlignVCenter, total);
    y += 22 + 4;

    p->setFont(fontOf(text.bodyMedium));
    const QString who = r.partnerName + QStringLiteral(" · ") + (c.car ? c.car->title() : QString());
    // Cut off with an ellipsis, so that a long name does not run under the buttons.
    p->drawText(QRect(textLeft, y, textRight - textLeft, 18), Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(who, Qt::ElideRight, textRight - textLeft));
    y += 18 + 4;
    p->setFont(fontOf(text.bodySmall));
    p->setPen(colors.onSurfaceVariant);
    p->drawText(QRect(textLeft, y, textRight - textLeft, 16), Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(detailsOf(r), Qt::ElideRight, textRight - textLeft));

    for (const Button& b : buttons) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(b.rect), buttonHeight / 2.0, buttonHeight / 2.0);
        // Icons use the plain ink, texts the one that goes with the filled shape. Only the print
        // button can be disabled.
        const QColor ink = b.enabled ? (b.text.isEmpty() ? colors.onSurfaceVariant : colors.onSecondaryContainer)
                                     : faded(colors.onSurface);
        if (!b.text.isEmpty()) {
            p->fillPath(shape, colors.secondaryContainer);
            p->setFont(fontOf(text.labelLarge, 600));
            p->setPen(ink);
            p->drawText(b.rect, Qt::AlignCenter, b.text);
        } else {
            // Just two actions come without a text, so whatever is not print is the menu.
            const AppIcon icon = b.action == ContractAction::print ? AppIcon::pictureAsPdf : AppIcon::moreVert;
            iconOf(icon, ink, 20).paint(p, b.rect.adjusted(6, 6, -6, -6));
        }
    }
    p->restore();
}

// Acts when the left button is released over a card's button. Other kinds of event go to the base
// class, and a release outside the buttons is reported as not handled.
bool ContractDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto* contracts = qobject_cast<const ContractsModel*>(model);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (!contracts || index.row() >= contracts->rows().size() || mouse->button() != Qt::LeftButton)
        return false;
    for (const Button& b : buttonsOf(contracts->rows()[index.row()], option.rect))
        if (b.rect.contains(mouse->position().toPoint())) {
            // A disabled button still swallows the click but sends nothing, which keeps the print
            // action from running without a car.
            if (b.enabled)
                Q_EMIT actionTriggered(b.action, index.row(), mouse->globalPosition().toPoint());
            return true;
        }
    return false;
}

bool ContractDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto* contracts = qobject_cast<const ContractsModel*>(index.model());
    // Only the icon buttons get a tooltip here, as the others carry their text already.
    if (contracts && index.row() < contracts->rows().size())
        for (const Button& b : buttonsOf(contracts->rows()[index.row()], option.rect))
            if (b.text.isEmpty() && b.rect.contains(event->pos())) {
                const AppL10n& t = *l10n_;
                QToolTip::showText(event->globalPos(), b.action == ContractAction::print ? t.translate("ContractsList", "Contract (PDF)")
                                                                                         : t.translate("ContractsList", "More"),
                                   view);
                return true;
            }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

// ---- page

ContractsList::ContractsList(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("contractsList"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(12);
    model_ = new ContractsModel(this);
    view_ = new QListView(this);
    view_->setObjectName(QStringLiteral("contracts"));
    view_->setModel(model_);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setUniformItemSizes(true);
    view_->setMouseTracking(true);
    // No scroll bars: fitHeight makes the view as tall as all its rows, and the surrounding page
    // does the scrolling.
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    column_->addWidget(view_);
    // The car is read without a test in three of the cases; that holds because buttonsOf offers
    // handing over and taking back only with a car and enables print only with one.
    onAction_ = [this](ContractAction action, const rent_contracts::Contract& c, QPoint at) {
        QWidget* context = dialogContextOf(this);
        switch (action) {
        case ContractAction::handOver:
            QCoro::connect(showHandoverDialog(context, c.rental, *c.car), context, [] {});
            break;
        case ContractAction::takeBack:
            QCoro::connect(showReturnDialog(context, c.rental, *c.car), context, [] {});
            break;
        case ContractAction::print:
            QCoro::connect(printContract(context, c.rental, *c.car), context, [] {});
            break;
        case ContractAction::more: {
            const AppL10n& t = *l10n_;
            auto* menu = new QMenu(this);
            menu->setObjectName(QStringLiteral("contractMenu"));
            // popup() returns at once, so the menu deletes itself when it closes instead of
            // gathering under the list.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            // The contract is captured by copy: the menu outlives this call, and the model's rows
            // can be replaced while it is open.
            connect(menu->addAction(t.translate("ContractsList", "Edit")), &QAction::triggered, this, [this, c] { edit(c); });
            connect(menu->addAction(t.translate("ContractsList", "Cancel the contract")), &QAction::triggered, this,
                    [this, c] { cancel(c); });
            menu->popup(at);
            break;
        }
        }
    };
}

void ContractsList::edit(const rent_contracts::Contract& c)
{
    QWidget* context = dialogContextOf(this);
    QCoro::connect(showRentalEditor(context, RentalEditorOpening{c.rental}), context, [] {});
}

void ContractsList::cancel(const rent_contracts::Contract& c)
{
    // At once, as the menu item says; the controller's state tells a failure.
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    QCoro::connect(container->notifier(rentACarControllerProvider).cancelRental(c.rental), this, [](bool) {});
}

void ContractsList::setFilter(const QString& filter)
{
    filter_ = filter;
    refresh();
}

void ContractsList::setQuery(const QString& query)
{
    // The field does not exist before the first build; query_ keeps the text until then. Writing
    // only a different text avoids disturbing the field needlessly.
    query_ = query;
    if (search_ && search_->text() != query)
        search_->setText(query);
    refresh();
}

void ContractsList::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    // A list that has not arrived counts as empty; a later failure keeps the last one.
    const auto rentalsState = ref.watch(rentalsStreamProvider);
    if (const auto* rentals = rentalsState.valueOrNull())
        rentals_ = *rentals;
    const auto assetsState = ref.watch(assetsStreamProvider);
    if (const auto* assets = assetsState.valueOrNull()) {
        // Cleared first, so that cars gone from the list do not linger. The map is keyed by id for
        // the lookup from a rental's car.
        cars_.clear();
        for (const FixedAsset& a : *assets)
            cars_.insert(a.id, a);
    }
    // The time is read once per build, so the pills show the state at that moment and move on only
    // with the next build.
    const QDateTime now = ref.read(clockProvider)->now();
    const AppL10n& t = *l10n_;
    // Language and time are fixed when a delegate is made, hence a new one for each build. The
    // view does not own its delegate, so the old one is deleted here; its connection goes with it
    // and a click is not answered twice.
    delete delegate_;
    delegate_ = new ContractDelegate(l10n_, now, this);
    delegate_->setCompact(ResponsiveContext::isCompact(this));
    view_->setItemDelegate(delegate_);
    connect(delegate_, &ContractDelegate::actionTriggered, this, [this](ContractAction action, int row, QPoint at) {
        // The signal carries only a row number, so it is checked against the rows the model holds
        // now.
        if (row < model_->rows().size() && onAction_)
            onAction_(action, model_->rows()[row], at);
    });

    // The bar and the empty states hold translated texts and are rebuilt only when the language
    // changes. On other builds they stay, so new data does not take the focus or the cursor from
    // someone typing a search.
    if (language_ != t.localeName()) {
        language_ = t.localeName();
        delete bar_;
        // The buttons were deleted with the bar; keeping their pointers would make refresh() touch
        // freed widgets.
        segments_.clear();
        bar_ = new QWidget(this);
        bar_->setObjectName(QStringLiteral("contractsBar"));
        auto* flow = new FlowLayout(bar_, 12, 8);
        auto* group = new QWidget(bar_);
        auto* row = new QHBoxLayout(group);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        for (const char* value : {"live", "reserved", "open", "closed"}) {
            auto* segment = new QPushButton(group);
            segment->setObjectName(QStringLiteral("filter-") + QLatin1String(value));
            segment->setProperty("variant", QStringLiteral("segment"));
            segment->setProperty("filter", QLatin1String(value));
            segment->setCheckable(true);
            segment->setAutoDefault(false);
            // The captured pointer refers to a string literal, which lives as long as the program.
            connect(segment, &QPushButton::clicked, this, [this, value] { setFilter(QLatin1String(value)); });
            row->addWidget(segment);
            segments_.append(segment);
        }
        flow->addWidget(group);
        search_ = new TextFormField(bar_);
        search_->setObjectName(QStringLiteral("contractSearch"));
        search_->input()->setPlaceholderText(t.translate("ContractsList", "Search"));
        search_->setFixedWidth(260);
        // Brings the current search into the new field, including one set before the first build.
        search_->setText(query_);
        connect(search_, &TextFormField::textEdited, this, [this](const QString& text) {
            query_ = text;
            refresh();
        });
        flow->addWidget(search_);
        // Placed above the view, while the two empty states are added below it.
        column_->insertWidget(0, bar_);

        delete empty_;
        auto* add = new QPushButton(iconOf(AppIcon::event, AppTheme::of(this).colors().onPrimary, 18), t.translate("ContractsList", "New reservation"));
        add->setObjectName(QStringLiteral("newReservation"));
        add->setProperty("variant", QStringLiteral("filled"));
        connect(add, &QPushButton::clicked, this, [this] {
            QWidget* context = dialogContextOf(this);
            QCoro::connect(showRentalEditor(context, RentalEditorOpening{std::nullopt, true}), context, [] {});
        });
        empty_ = new EmptyState(AppIcon::description, t.translate("ContractsList", "No contracts yet"), QString(), add, this);
        empty_->setObjectName(QStringLiteral("contractsEmpty"));
        column_->addWidget(empty_);
        delete noMatch_;
        auto* none = styledLabel(t.translate("ContractsList", "No contracts yet"), "bodySmall", "muted", this);
        none->setAlignment(Qt::AlignCenter);
        none->setObjectName(QStringLiteral("noMatch"));
        noMatch_ = none;
        column_->addWidget(noMatch_);
    }
    refresh();
}

// Brings the bar, the rows, the visible parts and the height in line with rentals_, cars_, filter_
// and query_. Those who change one of these call it afterwards.
void ContractsList::refresh()
{
    // A filter or query set before the first build is only remembered; build() applies it when it
    // ends here.
    if (!l10n_ || !bar_)
        return;
    const AppL10n& t = *l10n_;
    for (QPushButton* segment : segments_) {
        const QString value = segment->property("filter").toString();
        // Keys and labels differ: "live" is shown as Open, while the status "open" is shown as
        // Out.
        QString label = value == u"live"       ? t.translate("ContractsList", "Open")
                        : value == u"reserved" ? t.translate("ContractsList", "Reserved")
                        : value == u"open"     ? t.translate("ContractsList", "Out")
                                               : t.translate("ContractsList", "Closed");
        // Counted over all rentals, so the numbers do not shrink while a search is typed.
        segment->setText(label + QStringLiteral(" · ") + QString::number(rent_contracts::countFor(rentals_, value)));
        // A click toggles the button by itself; setting it from filter_ keeps exactly the active
        // one down, also when it is clicked again.
        segment->setChecked(value == filter_);
    }
    model_->setRows(rent_contracts::shown(rentals_, cars_, filter_, query_));
    // With no rentals at all the bar gives way to the empty state. When only the filter or search
    // finds nothing the bar stays, so that the choice can be changed back.
    const bool none = rentals_.isEmpty();
    bar_->setVisible(!none);
    empty_->setVisible(none);
    noMatch_->setVisible(!none && model_->rowCount() == 0);
    view_->setVisible(model_->rowCount() > 0);
    // Must come after setRows, since the height follows the number of rows shown.
    fitHeight();
}

// Three cards take 300 pixels when wide and 420 when compact.
void ContractsList::fitHeight()
{
    // The page scrolls as one list: the view is as tall as its cards and paints only what shows.
    if (delegate_)
        view_->setFixedHeight(model_->rowCount() * delegate_->rowHeight());
}

void ContractsList::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    // Most resizes keep the same form and need nothing. When it changes, the row height changes
    // too, so the view is resized and told to lay out its rows again.
    if (delegate_ && delegate_->isCompact() != ResponsiveContext::isCompact(this)) {
        delegate_->setCompact(ResponsiveContext::isCompact(this));
        fitHeight();
        view_->doItemsLayout();
    }
}

} // namespace merivane
