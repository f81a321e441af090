/*
 * Turns assets and rentals into vehicle cards and lays them out in one to three columns. build
 * throws the old cards away, makes new ones in the order FleetStatus::of gives and calls arrange,
 * which only moves existing cards between grid cells. Columns depend on the width of the window,
 * not of the board, so the board filters its window's events and arranges again on each resize.
 */
#include "features/rentacar/presentation/fleet_board.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_theme.h"
#include "core/widgets/empty_state.h"
#include "features/assets/data/assets_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/domain/fleet_status.h"
#include "features/rentacar/presentation/vehicle_card.h"
#include "features/rentacar/presentation/vehicle_dialogs.h"

#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

namespace {
constexpr int gap = 12;
} // namespace

// The caller owns the result through parent. FleetBoard deletes its copy on each build, so a
// pointer to it must not be kept across rebuilds.
QWidget* emptyFleet(const AppL10n& t, QWidget* parent)
{
    auto* add = new QPushButton(iconOf(AppIcon::add, AppTheme::of(parent).colors().onPrimary, 18), t.translate("FleetBoard", "New vehicle"));
    add->setObjectName(QStringLiteral("newVehicle"));
    add->setProperty("variant", QStringLiteral("filled"));
    auto* empty = new EmptyState(AppIcon::directionsCar, t.translate("FleetBoard", "No vehicles yet"),
                                 t.translate("FleetBoard", "Add the first car, then set its class and list price."),
                                 add, parent);
    empty->setObjectName(QStringLiteral("emptyFleet"));
    QObject::connect(add, &QPushButton::clicked, empty, [empty] {
        QWidget* context = dialogContextOf(empty);
        QCoro::connect(showVehicleEditor(context), context, [] {});
    });
    return empty;
}

FleetBoard::FleetBoard(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("fleetBoard"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    grid_ = new QWidget(this);
    gridLayout_ = new QGridLayout(grid_);
    gridLayout_->setContentsMargins(0, 0, 0, 0);
    gridLayout_->setSpacing(gap);
    column_->addWidget(grid_);
}

int FleetBoard::columnsFor(int windowWidth)
{
    if (windowWidth >= 1500)
        return 3;
    if (windowWidth >= 980)
        return 2;
    return 1;
}

void FleetBoard::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const QList<FixedAsset> assets = ref.watch(assetsStreamProvider).valueOr({});
    const QList<VehicleRental> rentals = ref.watch(rentalsStreamProvider).valueOr({});
    // One moment is used for the whole fleet, so the cards agree with each other about what is
    // due.
    const QDateTime now = ref.read(clockProvider)->now();
    const QList<FleetStatus> fleet = FleetStatus::of(assets, rentals, now);

    // Deleting a card also takes its item out of the grid layout, so arrange starts from an empty
    // grid.
    qDeleteAll(cards_);
    cards_.clear();
    delete empty_;
    empty_ = nullptr;
    if (fleet.isEmpty()) {
        empty_ = emptyFleet(*l10n, this);
        column_->addWidget(empty_);
    }
    for (const FleetStatus& status : fleet)
        cards_.append(new VehicleCard(status, false, l10n, grid_));
    // 0 is a value columnsFor never returns, so arrange cannot take its early exit after the cards
    // were replaced.
    columns_ = 0;
    arrange();
}

void FleetBoard::arrange()
{
    const int columns = columnsFor(window()->width());
    // Most steps of a resize stay within the same column count; they leave the layout untouched.
    if (columns == columns_ && gridLayout_->count() == cards_.size())
        return;
    // takeAt hands over the layout item, and deleting that leaves the card widget itself alive.
    while (gridLayout_->count() > 0)
        delete gridLayout_->takeAt(0);
    // Going from three columns to one must also reset the stretch of the unused ones, or they
    // would keep their share of the width.
    for (int c = 0; c < 3; ++c)
        gridLayout_->setColumnStretch(c, c < columns ? 1 : 0);
    // Fills row by row: with 2 columns, card 4 lands in row 2, column 0. Top alignment keeps a
    // short card from being stretched to its neighbour's height.
    for (int i = 0; i < cards_.size(); ++i)
        gridLayout_->addWidget(cards_[i], i / columns, i % columns, Qt::AlignTop);
    columns_ = columns;
}

void FleetBoard::showEvent(QShowEvent* event)
{
    ConsumerWidget::showEvent(event);
    // The window is looked up on show because the board can be placed into another one after
    // construction. The old window loses the filter first; a destroyed one reads as null through
    // the QPointer.
    if (watchedWindow_ != window()) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    arrange();
}

bool FleetBoard::eventFilter(QObject* watched, QEvent* event)
{
    // The window already has its new width when the resize event is delivered, so arrange can read
    // it here. The event is passed on, not consumed.
    if (watched == watchedWindow_ && event->type() == QEvent::Resize)
        arrange();
    return ConsumerWidget::eventFilter(watched, event);
}

} // namespace merivane
