/*
 * Draws one fleet car as a card and starts the rental work that fits its state. The constructor
 * takes a FleetStatus by value and builds the content through cardBody(), which stacks what
 * headOf(), addRentalLine(), addSpecs(), addBookLine(), addKmWarning() and actionsOf() produce,
 * then wraps it in an AppCard whose tap opens the vehicle editor. Nothing here updates a card once
 * it is built, so a changed status needs a new VehicleCard. Click handlers carry their own copies
 * of the data, look up the widget to open over when they run, and hand the dialog's task to
 * launch().
 */
#include "features/rentacar/presentation/vehicle_card.h"

#include "core/l10n/app_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/text_style.h"
#include "features/rentacar/presentation/rent_dialogs.h"
#include "features/rentacar/presentation/rent_shared.h"
#include "features/rentacar/presentation/rent_tones.h"
#include "features/rentacar/presentation/rental_contract_print.h"
#include "features/rentacar/presentation/rental_editor.h"
#include "features/rentacar/presentation/vehicle_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace merivane {

namespace {

// A limit in whole kilometres, compared with a strict greater-than: 200000 gives no warning,
// 200001 does.
constexpr int kmBarredAbove = 200000;

// "45.000": whole kilometres with "." grouping.
QString odometerText(int km) { return formatNumber(km, 0); }

// The icon is drawn in onPrimary for the exact variant text "filled" and in primary for any other,
// so a new variant with a primary background needs its own case here.
QPushButton* actionButton(const char* name, const QString& text, AppIcon icon, const char* variant, QWidget* parent)
{
    auto* b = rentButton(name, text, variant, parent);
    const AppColors& c = AppTheme::of(parent).colors();
    b->setIcon(iconOf(icon, QLatin1String(variant) == u"filled" ? c.onPrimary : c.primary, 18));
    return b;
}

// The style sheet selects by object name, so the name and the "#specChip" selector must change
// together; otherwise the background, rounding and padding are lost.
QLabel* chip(const QString& text, QWidget* parent)
{
    auto* label = styledLabel(text, "labelMedium", "muted", parent);
    label->setObjectName(QStringLiteral("specChip"));
    const AppColors& c = AppTheme::of(parent).colors();
    label->setStyleSheet(QStringLiteral("#specChip { background: %1; border-radius: 8px; padding: 2px 8px; }").arg(c.surfaceContainerHigh.name()));
    return label;
}

} // namespace

// Starts at the widget itself and climbs through its parents, so passing the page returns the
// page. Outside such a page it falls back to the top-level window. The widget must not be null,
// since the fallback dereferences it.
QWidget* dialogContextOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (w->objectName() == u"rentACarScreen")
            return w;
    return widget->window();
}

VehicleGlyph::VehicleGlyph(VehicleState state, int size, QWidget* parent)
    : QWidget(parent)
    , state_(state)
    , size_(size)
{
    setObjectName(QStringLiteral("vehicleGlyph"));
    setFixedSize(size_, size_);
}

// The values set before the switch, a neutral tile with a key, are what a car that is out keeps
// unchanged. An overdue car keeps the key and takes the error colours; a car in service keeps the
// neutral tile and takes the build icon.
void VehicleGlyph::paintEvent(QPaintEvent*)
{
    const AppColors& c = AppTheme::of(this).colors();
    QColor background = c.surfaceContainerHigh;
    QColor ink = c.onSurfaceVariant;
    AppIcon icon = AppIcon::vpnKey;
    switch (state_) {
    case VehicleState::free:
    case VehicleState::reserved:
        // Free and reserved share this tint and differ by icon alone. The alpha is set on the
        // background's own copy of the colour, so the ink stays at full strength.
        background = c.primary;
        background.setAlphaF(0.14);
        ink = c.primary;
        icon = state_ == VehicleState::free ? AppIcon::directionsCar : AppIcon::eventAvailable;
        break;
    case VehicleState::out:
        break;
    case VehicleState::overdue:
        background = c.errorContainer;
        ink = c.error;
        break;
    case VehicleState::service:
        icon = AppIcon::build;
        break;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
    // The icon takes 22 parts in 40 of the tile, in integers: size 40 gives 22 with a margin of
    // (40 - 22) / 2 = 9, and size 30 gives 660 / 40 = 16 with a margin of 7. The multiplication
    // has to come first, as 22 / 40 alone would be 0.
    const int icon22 = size_ * 22 / 40;
    iconOf(icon, ink, icon22).paint(&painter, QRect((size_ - icon22) / 2, (size_ - icon22) / 2, icon22, icon22));
}

namespace {

// The glyph of the car's state, its name and plate, its price per day and its state's pill.
QHBoxLayout* headOf(const FleetStatus& status, const AppL10n& t, QWidget* body)
{
    const FixedAsset& car = status.vehicle;
    const VehicleState state = status.state();
    const AppColors& colors = AppTheme::of(body).colors();
    // The layout has no parent until cardBody() adds it to its column. The labels and the pill are
    // children of body from the start.
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(new VehicleGlyph(state, 40, body), 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    auto* name = styledLabel(car.name, "titleSmall", nullptr, body);
    name->setObjectName(QStringLiteral("vehicleName"));
    name->setWordWrap(true);
    names->addWidget(name);
    auto* plate = styledLabel(car.plate.isEmpty() ? QStringLiteral("—") : car.plate, "mono", nullptr, body);
    plate->setObjectName(QStringLiteral("plateBadge"));
    plate->setStyleSheet(QStringLiteral("#plateBadge { border: 1px solid %1; border-radius: 6px; padding: 1px 6px; }").arg(colors.outlineVariant.name()));
    names->addWidget(plate, 0, Qt::AlignLeft);
    // The stretch gives the names all spare width, which keeps the price and the pill at the right
    // edge while a long name wraps.
    top->addLayout(names, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    auto* price = styledLabel(formatMoney(car.dailyRate) + t.translate("VehicleCard", "/day"), "monoStrong", nullptr, body);
    price->setObjectName(QStringLiteral("dailyPrice"));
    price->setAlignment(Qt::AlignRight);
    right->addWidget(price, 0, Qt::AlignRight);
    const RentPill pill = RentTones::pill(t, status);
    auto* statePill = new AppPill(pill.text, pill.tone, AppIcon::none, body);
    statePill->setObjectName(QStringLiteral("statePill"));
    right->addWidget(statePill, 0, Qt::AlignRight);
    top->addLayout(right);
    return top;
}

// The open rental (number, customer, from and to), else the next one.
void addRentalLine(QVBoxLayout* column, const FleetStatus& status, const AppL10n& t, QWidget* body)
{
    // The open rental wins when both exist. With neither, the text stays empty and no label is
    // added, so the column gets no blank row.
    QString rentalLine;
    if (status.open)
        rentalLine = status.open->number + QStringLiteral(" · ") + status.open->partnerName + QStringLiteral(" · ")
                     + formatDateTime(status.open->pickedAt) + QStringLiteral(" → ") + formatDateTime(status.open->dueAt);
    else if (status.next)
        rentalLine = t.translate("VehicleCard", "Next: %1")
                         .arg(status.next->number + QStringLiteral(" · ") + status.next->partnerName + QStringLiteral(" · ")
                              + formatDateTime(status.next->pickedAt));
    if (!rentalLine.isEmpty()) {
        auto* line = styledLabel(rentalLine, "bodySmall", nullptr, body);
        line->setObjectName(QStringLiteral("rentalLine"));
        line->setWordWrap(true);
        column->addWidget(line);
    }
}

// The class, fuel, gearbox, seats and odometer, as chips.
void addSpecs(QVBoxLayout* column, const FixedAsset& car, const AppL10n& t, QWidget* body)
{
    // Empty texts and unset numbers are left out, and with nothing to show the container is not
    // created at all. For the seats and the odometer it is presence that counts, not the value: an
    // odometer of 0 still gets its chip.
    QStringList specs;
    for (const QString& text : {car.vehicleClass, car.fuelType, car.gearbox})
        if (!text.isEmpty())
            specs << text;
    if (car.seats)
        specs << t.translate("VehicleCard", "%n seats", nullptr, *car.seats);
    if (car.odometer)
        specs << odometerText(*car.odometer) + QStringLiteral(" km");
    if (!specs.isEmpty()) {
        auto* chips = new QWidget(body);
        chips->setObjectName(QStringLiteral("specs"));
        auto* flow = new FlowLayout(chips, 0, 6);
        for (const QString& text : specs)
            flow->addWidget(chip(text, chips));
        column->addWidget(chips);
    }
}

// The car's book value and yearly depreciation.
void addBookLine(QVBoxLayout* column, const FixedAsset& car, const AppL10n& t, QWidget* body)
{
    // The straight-line percentage, rounded to a whole number: 5 years give 20, 3 years give 33
    // and 8 years give 12.5, shown as 13. A life of zero or less shows 0 instead of dividing by
    // it.
    const int rate = car.usefulLifeYears > 0 ? int(std::lround(100.0 / car.usefulLifeYears)) : 0;
    auto* book = styledLabel(t.translate("VehicleCard", "Book value") + QLatin1Char(' ')
                                 + formatMoney(cents(car.cost - car.accumulated)) + QStringLiteral(" · ")
                                 + t.translate("VehicleCard", "Yearly depreciation") + QLatin1Char(' ')
                                 + formatMoney(car.yearly()) + QStringLiteral(" (%1 %)").arg(rate),
                             "bodySmall", "muted", body);
    book->setObjectName(QStringLiteral("bookLine"));
    book->setWordWrap(true);
    column->addWidget(book);
}

// An unknown odometer gives no warning, because only a recorded reading can be compared. The
// warning informs and blocks nothing: actionsOf() offers the same buttons with or without it.
void addKmWarning(QVBoxLayout* column, const FixedAsset& car, const AppL10n& t, QWidget* body)
{
    if (car.odometer && *car.odometer > kmBarredAbove) {
        auto* warning = styledLabel(t.translate("VehicleCard", "%1 is over 200 000 km; UA MIPT 11/2023 art. 4 bars it from rental.")
                                        .arg(car.title()),
                                    "bodySmall", "error", body);
        warning->setObjectName(QStringLiteral("kmWarning"));
        warning->setWordWrap(true);
        column->addWidget(warning);
    }
}

// What the car's state allows (return, hand over, back on the road, rent out), the contract of an
// open rental, and in the wide card reserving and the more-menu.
QHBoxLayout* actionsOf(const FleetStatus& status, bool compact, const AppL10n& t, QWidget* card, QWidget* body)
{
    const FixedAsset& car = status.vehicle;
    const VehicleState state = status.state();
    const AppColors& colors = AppTheme::of(card).colors();
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    // The handlers keep this pointer and call dialogContextOf() at the click, not now, because
    // during construction the parent chain may not yet reach the page. The card is also the
    // receiver of each connection, so the handlers are disconnected when it is destroyed and
    // cannot use a dangling pointer.
    QWidget* context = card;
    // One leading button per state, with out and overdue sharing the return. The choice rests on
    // state() alone, not on which rentals are set.
    switch (state) {
    case VehicleState::overdue:
    case VehicleState::out: {
        auto* back = actionButton("returnCar", t.translate("VehicleCard", "Return the car"), AppIcon::keyboardReturn, "filled", body);
        // Capturing the reference by value copies the whole status, so the handler still has its
        // rental and car after actionsOf() has returned. The check guards the dereference, since
        // the button was chosen by state and not by the presence of the rental.
        QObject::connect(back, &QPushButton::clicked, card, [context, status] {
            if (status.open)
                launch(showReturnDialog(dialogContextOf(context), *status.open, status.vehicle), dialogContextOf(context));
        });
        actions->addWidget(back);
        break;
    }
    case VehicleState::reserved: {
        auto* hand = actionButton("handOver", t.translate("VehicleCard", "Hand over the car"), AppIcon::vpnKey, "filled", body);
        QObject::connect(hand, &QPushButton::clicked, card, [context, status] {
            if (status.next)
                launch(showHandoverDialog(dialogContextOf(context), *status.next, status.vehicle), dialogContextOf(context));
        });
        actions->addWidget(hand);
        break;
    }
    case VehicleState::service: {
        auto* back = actionButton("backOnRoad", t.translate("VehicleCard", "Back on the road"), AppIcon::build, "filled", body);
        // This opens the same dialog as "Put in service" in the menu below. The dialog itself adds
        // the button that ends the service when the car has a serviceUntil date.
        QObject::connect(back, &QPushButton::clicked, card, [context, car] {
            launch(showServiceDialog(dialogContextOf(context), car), dialogContextOf(context));
        });
        actions->addWidget(back);
        break;
    }
    case VehicleState::free: {
        auto* rent = actionButton("rentOut", t.translate("VehicleCard", "Rent out"), AppIcon::vpnKey, "filled", body);
        QObject::connect(rent, &QPushButton::clicked, card, [context, car] {
            // The false here and the true in the reserve button's call are the only difference
            // between the two openings; both start from this car.
            launch(showRentalEditor(dialogContextOf(context), RentalEditorOpening{std::nullopt, false, std::nullopt, car}), dialogContextOf(context));
        });
        actions->addWidget(rent);
        break;
    }
    }
    // Tied to the open rental and not to the state, so the contract is offered beside whichever
    // button the switch has added.
    if (status.open) {
        auto* contract = new QToolButton(body);
        contract->setObjectName(QStringLiteral("contractPdf"));
        contract->setToolTip(t.translate("VehicleCard", "Contract (PDF)"));
        contract->setIcon(iconOf(AppIcon::pictureAsPdf, colors.onSurfaceVariant, 20));
        contract->setAutoRaise(true);
        QObject::connect(contract, &QToolButton::clicked, card, [context, status] {
            launch(printContract(dialogContextOf(context), *status.open, status.vehicle), dialogContextOf(context));
        });
        actions->addWidget(contract);
    }
    // A compact card, or a car in another state, gets none of these. Editing is still reachable
    // there, because cardOptions() opens the editor on a tap whatever the state or size.
    if (!compact && state == VehicleState::free) {
        auto* reserve = actionButton("reserve", t.translate("VehicleCard", "Reserve"), AppIcon::calendar, "outlined", body);
        QObject::connect(reserve, &QPushButton::clicked, card, [context, car] {
            launch(showRentalEditor(dialogContextOf(context), RentalEditorOpening{std::nullopt, true, std::nullopt, car}), dialogContextOf(context));
        });
        actions->addWidget(reserve);
        auto* more = new QToolButton(body);
        more->setObjectName(QStringLiteral("more"));
        more->setToolTip(t.translate("VehicleCard", "More"));
        more->setIcon(iconOf(AppIcon::moreVert, colors.onSurfaceVariant, 20));
        more->setAutoRaise(true);
        more->setPopupMode(QToolButton::InstantPopup);
        // QToolButton::setMenu() takes no ownership, so the menu is made a child of the button and
        // is deleted with it. InstantPopup above makes a plain click open it; the default mode
        // would wait for a long press.
        auto* menu = new QMenu(more);
        menu->setObjectName(QStringLiteral("moreMenu"));
        QObject::connect(menu->addAction(t.translate("VehicleCard", "Edit")), &QAction::triggered, card, [context, car] {
            launch(showVehicleEditor(dialogContextOf(context), car), dialogContextOf(context));
        });
        QObject::connect(menu->addAction(t.translate("VehicleCard", "Put in service")), &QAction::triggered, card, [context, car] {
            launch(showServiceDialog(dialogContextOf(context), car), dialogContextOf(context));
        });
        QObject::connect(menu->addAction(t.translate("VehicleCard", "Sell the car")), &QAction::triggered, card, [context, car] {
            launch(showSellDialog(dialogContextOf(context), car), dialogContextOf(context));
        });
        more->setMenu(menu);
        actions->addWidget(more);
    }
    actions->addStretch(1);
    return actions;
}

// The order of the calls is the order of the rows, and helpers with nothing to show add no row.
// The body is the parent of the widgets, while the card is passed on to actionsOf() as receiver
// and starting point for its dialogs.
QWidget* cardBody(const FleetStatus& status, bool compact, const AppL10n& t, QWidget* card)
{
    auto* body = new QWidget(card);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addLayout(headOf(status, t, body));
    addRentalLine(column, status, t, body);
    addSpecs(column, status.vehicle, t, body);
    if (!compact)
        addBookLine(column, status.vehicle, t, body);
    addKmWarning(column, status.vehicle, t, body);
    column->addLayout(actionsOf(status, compact, t, card, body));
    return body;
}

// The tap handler copies the car but holds the card as a plain pointer. That card is the
// VehicleCard which is also the AppCard's parent, so it outlives the surface being tapped. The
// border colour is set for an overdue car only, as the error colour at half opacity; otherwise the
// option keeps its default.
AppCard::Options cardOptions(const FleetStatus& status, QWidget* card)
{
    AppCard::Options options;
    options.onTap = [card, car = status.vehicle] {
        launch(showVehicleEditor(dialogContextOf(card), car), dialogContextOf(card));
    };
    if (status.isOverdue()) {
        QColor border = AppTheme::of(card).colors().error;
        border.setAlphaF(0.5);
        options.borderColor = border;
    }
    return options;
}

} // namespace

VehicleCard::VehicleCard(FleetStatus status, bool compact, std::shared_ptr<const AppL10n> l10n, QWidget* parent)
    : QWidget(parent)
    , status_(std::move(status))
    , compact_(compact)
{
    setObjectName(QStringLiteral("vehicleCard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The translations are only borrowed while the content is built and must not be null. The card
    // keeps no reference to them, so its texts are fixed here and a change of language needs a new
    // card.
    card_ = new AppCard(cardBody(status_, compact_, *l10n, this), cardOptions(status_, this), this);
    layout->addWidget(card_);
}

} // namespace merivane
