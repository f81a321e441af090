/*
 * Turns the asset and rental streams, together with the current time, into the dashboard's key
 * figures and widgets. Both widgets derive the fleet's state afresh in their own `build`, so they
 * share no cached result and may each be rebuilt without the other. The strip condenses that state
 * into a `RentSummary` and lays six tiles out in a grid that follows the available width. The
 * dashboard throws its content away on each build and stacks the overdue banner, a new strip, the
 * compact timeline and the groups of cars. The clock is read, not watched, so a figure that
 * depends on the time moves only when something else causes a build.
 */
#include "features/rentacar/presentation/rent_dashboard.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/text_style.h"
#include "features/assets/data/assets_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/domain/fleet_status.h"
#include "features/rentacar/domain/rent_report.h"
#include "features/rentacar/presentation/fleet_board.h"
#include "features/rentacar/presentation/rent_calendar.h"
#include "features/rentacar/presentation/vehicle_card.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace merivane {

namespace {

constexpr AppIcon todayIcon = AppIcon(0xe8df);
constexpr AppIcon chartIcon = AppIcon(0xe6e1);

// Reduces a return to the first day of its month, so that two months can be compared with a plain
// `==`: a car returned on 17 March gives 1 March of that year.
QDate monthOfReturn(const VehicleRental& r)
{
    // Without a return time the due date decides the month, so a closed rental still lands in one.
    const QDate day = (r.returnedAt ? *r.returnedAt : r.dueAt).date();
    return QDate(day.year(), day.month(), 1);
}

// Keeps the order of the fleet. It lets the utilization be worked out over the vehicles that have
// a fleet status, not over the whole asset list.
QList<FixedAsset> carsOf(const QList<FleetStatus>& fleet)
{
    QList<FixedAsset> cars;
    cars.reserve(fleet.size());
    for (const FleetStatus& s : fleet)
        cars.append(s.vehicle);
    return cars;
}

} // namespace

// Counts the cars by their status at `now`, then adds up the closed rentals by month. The counters
// are not exclusive: one car may add to `rented`, `overdue` and `today` at once, so they need not
// sum to the size of the fleet. Each bool adds 0 or 1.
RentSummary RentSummary::of(const QList<FixedAsset>& assets, const QList<VehicleRental>& rentals, const QDateTime& now)
{
    const QList<FleetStatus> fleet = FleetStatus::of(assets, rentals, now);
    RentSummary s;
    for (const FleetStatus& status : fleet) {
        s.free += status.state() == VehicleState::free;
        s.rented += status.open.has_value();
        s.overdue += status.isOverdue();
        // The `||` counts a car once even when it has both a return and a handover today, whereas
        // the dashboard lists such a car in both groups.
        s.today += status.dueToday() || status.handoverToday();
    }
    // Starting from day 1 keeps `addMonths` exact, and in January it steps back to December of the
    // year before.
    const QDate month(now.date().year(), now.date().month(), 1);
    const QDate previous = month.addMonths(-1);
    // The share is scaled to percent and rounded to the nearest whole number: 0.456 becomes 46.
    s.utilizationPercent = int(std::lround(RentReport::utilization(carsOf(fleet), rentals, month.year(), month.month(), now) * 100));
    // Runs over the full rental list, not only over cars in the fleet. A rental that isn't closed
    // adds nothing, and neither does a return outside these two months.
    for (const VehicleRental& r : rentals) {
        if (r.status != RentalStatus::closed)
            continue;
        const QDate returned = monthOfReturn(r);
        if (returned == month)
            s.thisMonth += r.total();
        else if (returned == previous)
            s.lastMonth += r.total();
    }
    // Applied once to each finished sum, not to the single totals.
    s.thisMonth = cents(s.thisMonth);
    s.lastMonth = cents(s.lastMonth);
    return s;
}

// ---- strip

namespace {

// Builds one card: icon and caption on top, the figure below, then an optional small line. `alarm`
// colours both the icon and the figure. `name` becomes the card's object name, while the inner
// labels have the same names in all tiles, so look them up through their card.
QWidget* tile(const char* name, AppIcon icon, const QString& label, const QString& value, const QString& below, bool alarm, QWidget* parent)
{
    const AppColors& c = AppTheme::of(parent).colors();
    auto* body = new QWidget(parent);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* head = new QHBoxLayout;
    head->setSpacing(6);
    auto* glyph = new QLabel(body);
    glyph->setPixmap(iconOf(icon, alarm ? c.error : c.onSurfaceVariant, 18).pixmap(18, 18));
    head->addWidget(glyph);
    auto* caption = styledLabel(label, "labelMedium", "muted", body);
    caption->setObjectName(QStringLiteral("tileLabel"));
    head->addWidget(caption, 1);
    column->addLayout(head);
    auto* figure = styledLabel(value, "monoStrong", alarm ? "error" : nullptr, body);
    figure->setObjectName(QStringLiteral("tileValue"));
    figure->setStyleSheet(QStringLiteral("font-size: 22px;"));
    column->addWidget(figure);
    if (!below.isEmpty()) {
        auto* sub = styledLabel(below, "bodySmall", "muted", body);
        sub->setObjectName(QStringLiteral("tileBelow"));
        sub->setWordWrap(true);
        column->addWidget(sub);
    }
    // Takes up spare height at the bottom, so a tile without the small line keeps its caption and
    // figure at the top beside a taller one.
    column->addStretch(1);
    AppCard::Options options;
    options.padding = 12;
    auto* card = new AppCard(body, options, parent);
    card->setObjectName(QLatin1String(name));
    return card;
}

} // namespace

RentSummaryStrip::RentSummaryStrip(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("rentSummaryStrip"));
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(8);
}

// Replaces all tiles on each build. Until a stream has a value its list is empty, so the counts
// and sums start at 0.
void RentSummaryStrip::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n;
    const QList<FixedAsset> assets = ref.watch(assetsStreamProvider).valueOr({});
    const QList<VehicleRental> rentals = ref.watch(rentalsStreamProvider).valueOr({});
    const RentSummary s = RentSummary::of(assets, rentals, ref.read(clockProvider)->now());
    // Deleting a tile also takes it out of the grid, which leaves the grid empty. `arrange` relies
    // on this to notice that the new tiles still have to be placed. The list itself keeps dangling
    // pointers until the assignment that follows.
    qDeleteAll(tiles_);
    tiles_ = {tile("tileFree", AppIcon::directionsCar, t.translate("RentDashboard", "Free"), QString::number(s.free), {}, false, this),
              tile("tileRented", AppIcon::vpnKey, t.translate("RentDashboard", "Rented"), QString::number(s.rented), {}, false, this),
              tile("tileOverdue", AppIcon::warning, t.translate("RentDashboard", "Overdue"), QString::number(s.overdue), {}, s.overdue >= 1, this),
              tile("tileToday", todayIcon, t.translate("RentDashboard", "Today"), QString::number(s.today), {}, false, this),
              tile("tileUtilization", chartIcon, t.translate("RentDashboard", "Utilization"),
                   QString::number(s.utilizationPercent) + QStringLiteral(" %"), {}, false, this),
              tile("tileMonth", AppIcon::euro, t.translate("RentDashboard", "This month"), formatMoney(s.thisMonth),
                   t.translate("RentDashboard", "last month %1").arg(formatMoney(s.lastMonth)), false, this)};
    arrange();
}

// Places the tiles in one row of six, or in two rows of three when compact. Both `build` and
// `resizeEvent` call it.
void RentSummaryStrip::arrange()
{
    // Resizes that don't change the mode stop here. The count is compared too, because after a
    // build the mode is usually the same while the grid is empty.
    const bool twoRows = ResponsiveContext::isCompact(this);
    if (twoRows == twoRows_ && grid_->count() == tiles_.size())
        return;
    twoRows_ = twoRows;
    // `takeAt` hands over the layout item, and deleting it leaves the tile alive, ready to be
    // added again.
    while (grid_->count() > 0)
        delete grid_->takeAt(0);
    const int perRow = twoRows_ ? 3 : 6;
    // The grid remembers stretches, so going from six columns to three must reset the last three
    // to 0, or the empty columns would keep their share of the width.
    for (int c = 0; c < 6; ++c)
        grid_->setColumnStretch(c, c < perRow ? 1 : 0);
    // Tile 4 goes to row 1, column 1 with three per row, and to row 0, column 4 with six.
    for (int i = 0; i < tiles_.size(); ++i)
        grid_->addWidget(tiles_[i], i / perRow, i % perRow);
}

void RentSummaryStrip::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    arrange();
}

// ---- dashboard

RentDashboard::RentDashboard(std::function<void()> onOpenCalendar, QWidget* parent)
    : ConsumerWidget(parent)
    , onOpenCalendar_(std::move(onOpenCalendar))
{
    setObjectName(QStringLiteral("rentDashboard"));
    // This layout lasts as long as the dashboard; only `content_` inside it is replaced.
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
}

// Rebuilds the page from scratch, with one `now` and one `fleet` for the banner, timeline and
// groups, so that these agree with each other.
void RentDashboard::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n;
    const QList<FixedAsset> assets = ref.watch(assetsStreamProvider).valueOr({});
    const QList<VehicleRental> rentals = ref.watch(rentalsStreamProvider).valueOr({});
    const QDateTime now = ref.read(clockProvider)->now();
    const QList<FleetStatus> fleet = FleetStatus::of(assets, rentals, now);
    const AppColors& colors = AppTheme::of(this).colors();

    // Null on the first build, where the delete does nothing. Later it removes the old content
    // with all its children and its place in `column_`.
    delete content_;
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column_->addWidget(content_);

    // With no cars only the strip and the empty state are shown.
    if (fleet.isEmpty()) {
        column->addWidget(new RentSummaryStrip(content_));
        column->addWidget(emptyFleet(t, content_));
        return;
    }

    int overdue = 0;
    for (const FleetStatus& s : fleet)
        overdue += s.isOverdue();
    if (overdue > 0) {
        auto* banner = new QWidget(content_);
        banner->setObjectName(QStringLiteral("overdueBanner"));
        banner->setAttribute(Qt::WA_StyledBackground);
        // The id selector confines the background and rounding to the banner; a rule without it
        // would reach the labels inside too.
        banner->setStyleSheet(QStringLiteral("#overdueBanner { background: %1; border-radius: 12px; }").arg(colors.errorContainer.name()));
        auto* row = new QHBoxLayout(banner);
        row->setContentsMargins(14, 10, 14, 10);
        row->setSpacing(10);
        auto* glyph = new QLabel(banner);
        glyph->setPixmap(iconOf(AppIcon::warning, colors.onErrorContainer, 20).pixmap(20, 20));
        row->addWidget(glyph);
        auto* text = new QLabel(t.translate("RentDashboard", "%n cars are not back on time", nullptr, overdue),
                                banner);
        text->setObjectName(QStringLiteral("overdueText"));
        text->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(colors.onErrorContainer.name()));
        text->setWordWrap(true);
        row->addWidget(text, 1);
        column->addWidget(banner);
    }

    column->addWidget(new RentSummaryStrip(content_));

    auto* calendarBody = new QWidget(content_);
    auto* calendarColumn = new QVBoxLayout(calendarBody);
    calendarColumn->setContentsMargins(0, 0, 0, 0);
    calendarColumn->setSpacing(8);
    auto* more = new QPushButton(t.translate("RentDashboard", "More"), calendarBody);
    more->setObjectName(QStringLiteral("calendarMore"));
    more->setProperty("variant", QStringLiteral("text"));
    // The check is needed because calling an empty `std::function` throws.
    connect(more, &QPushButton::clicked, this, [this] {
        if (onOpenCalendar_)
            onOpenCalendar_();
    });
    calendarColumn->addWidget(new SectionTitle(t.translate("RentDashboard", "Calendar"), more, calendarBody));
    calendarColumn->addWidget(compactTimeline(fleet, rentals, now, l10n, calendarBody));
    auto* calendarCard = new AppCard(calendarBody, content_);
    calendarCard->setObjectName(QStringLiteral("calendarCard"));
    column->addWidget(calendarCard);

    struct Group {
        const char* name;
        AppIcon icon;
        QString label;
        std::function<bool(const FleetStatus&)> holds;
    };
    // The order here is the order on the page. Each test stands alone, so a car appears in every
    // group whose test it passes.
    const QList<Group> groups{
        {"groupOverdue", AppIcon::warning, t.translate("RentDashboard", "Overdue"), [](const FleetStatus& s) { return s.isOverdue(); }},
        {"groupHandovers", AppIcon::vpnKey, t.translate("RentDashboard", "Handovers today"), [](const FleetStatus& s) { return s.handoverToday(); }},
        {"groupReturns", AppIcon::keyboardReturn, t.translate("RentDashboard", "Returns today"), [](const FleetStatus& s) { return s.dueToday(); }},
        {"groupFree", AppIcon::checkCircle, t.translate("RentDashboard", "Free"), [](const FleetStatus& s) { return s.state() == VehicleState::free; }},
    };
    for (const Group& g : groups) {
        QList<FleetStatus> held;
        for (const FleetStatus& s : fleet)
            if (g.holds(s))
                held.append(s);
        // A group without cars gets no heading. Otherwise the heading carries the count, such as
        // "Free · 2".
        if (held.isEmpty())
            continue;
        auto* group = new QWidget(content_);
        group->setObjectName(QLatin1String(g.name));
        auto* lines = new QVBoxLayout(group);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(8);
        auto* head = new QHBoxLayout;
        head->setSpacing(8);
        auto* glyph = new QLabel(group);
        glyph->setPixmap(iconOf(g.icon, colors.onSurfaceVariant, 18).pixmap(18, 18));
        head->addWidget(glyph);
        auto* heading = styledLabel(g.label + QStringLiteral(" · ") + QString::number(held.size()), "titleSmall", nullptr, group);
        heading->setObjectName(QStringLiteral("groupHeading"));
        head->addWidget(heading, 1);
        lines->addLayout(head);
        for (const FleetStatus& s : held)
            lines->addWidget(new VehicleCard(s, true, l10n, group));
        column->addWidget(group);
    }
}

} // namespace merivane
