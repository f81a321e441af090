/*
 * Draws cars as rows and days as columns, with rentals as bars and service periods as bands, and
 * turns taps into renting out, reserving, editing or printing. RentCalendar holds the first day
 * and the span and makes a new RentTimeline on each build; RentTimelineView fits that timeline to
 * its width and scrolls it sideways. Painting, taps and tooltips take their rectangles from the
 * same helpers, barsOfRow and serviceBandOfRow, so what is drawn and what responds cannot drift
 * apart. compactTimeline offers the same drawing in small, without the controls.
 */
#include "features/rentacar/presentation/rent_calendar.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/text_style.h"
#include "features/assets/data/assets_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/domain/rent_timeline.h"
#include "features/rentacar/presentation/rent_shared.h"
#include "features/rentacar/presentation/rental_contract_print.h"
#include "features/rentacar/presentation/rental_editor.h"
#include "features/rentacar/presentation/vehicle_card.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace merivane {

namespace {

// These colours are the same in every theme, which is why text on solid amber uses the fixed
// darkText rather than a theme colour.
const QColor amber(0xE6, 0xB4, 0x22);
const QColor darkText(0x24, 0x27, 0x2B);
const QColor serviceOrange(0xE0, 0xA2, 0x4A);

// Qt counts days from Monday as 1, so 6 and 7 are Saturday and Sunday.
bool isWeekend(QDate day) { return day.dayOfWeek() >= 6; }

} // namespace

// The values are positional, so the order of the fields in Metrics must not change without
// changing both lists.
RentTimeline::Metrics RentTimeline::metricsOf(bool compact)
{
    if (compact)
        return {34, 140, 26, 24, 96, 5, 24};
    return {56, 190, 40, 40, 96, 10, 36};
}

// At least one day is enforced because setAvailableWidth divides by days_. today_ is taken from
// the now_ member, not from the parameter that was moved away, and dayWidth_ from m_; both members
// must therefore be declared after the ones they read.
RentTimeline::RentTimeline(QList<FleetStatus> cars, QList<VehicleRental> rentals, QDate start, int days, bool compact, QDateTime now,
                           std::shared_ptr<const AppL10n> l10n, QWidget* parent)
    : QWidget(parent)
    , cars_(std::move(cars))
    , byCar_(rent_timeline::drawnByCar(rentals))
    , start_(start)
    , days_(std::max(1, days))
    , compact_(compact)
    , now_(std::move(now))
    , today_(now_.toLocalTime().date())
    , l10n_(std::move(l10n))
    , m_(metricsOf(compact))
    , dayWidth_(m_.minDayWidth)
{
    setObjectName(QStringLiteral("rentTimeline"));
    setMouseTracking(true);
    // The default reaction to a tap. tapAt fills in the rental for edit and printContract, so
    // dereferencing it there is valid; for rentOut and reserve it is empty and the car and day
    // lead instead.
    onTap_ = [this](const TimelineTap& tap) {
        QWidget* context = dialogContextOf(this);
        switch (tap.kind) {
        case TimelineTap::rentOut:
        case TimelineTap::reserve:
            // Both kinds open the same editor on a new rental; the flag tells a reservation from a
            // car that leaves today.
            QCoro::connect(showRentalEditor(context, RentalEditorOpening{std::nullopt, tap.kind == TimelineTap::reserve, tap.day, tap.car}), context,
                           [] {});
            break;
        case TimelineTap::edit:
            QCoro::connect(showRentalEditor(context, RentalEditorOpening{tap.rental}), context, [] {});
            break;
        case TimelineTap::printContract:
            QCoro::connect(printContract(context, *tap.rental, tap.car), context, [] {});
            break;
        }
    };
    // Gives the widget a size at once, with each day at its minimum width, before a surrounding
    // view has offered any room.
    setAvailableWidth(m_.labelWidth + days_ * m_.minDayWidth);
}

// Shares the room beside the labels equally among the days, within the limits of the metrics. With
// a label width of 100, 14 days and 805 pixels, 705 / 14 gives 50, so the timeline is 800 wide and
// the remainder stays unused. If the minimum is reached the timeline becomes wider than the room
// offered, and the view scrolls.
void RentTimeline::setAvailableWidth(int width)
{
    dayWidth_ = std::clamp((width - m_.labelWidth) / days_, m_.minDayWidth, m_.maxDayWidth);
    setFixedSize(m_.labelWidth + dayWidth_ * days_, m_.headerHeight + m_.rowHeight * int(cars_.size()));
    update();
}

// Does no range check; callers pass rows and columns that exist.
QRect RentTimeline::cellRect(int row, int column) const
{
    return QRect(m_.labelWidth + column * dayWidth_, m_.headerHeight + row * m_.rowHeight, dayWidth_, m_.rowHeight);
}

// Takes 2 pixels off each end, so bars on adjoining days stay 4 apart. With labels of 100 and days
// of 50, two columns from column 3 start at 252 and are 96 wide.
QRect RentTimeline::spanRect(int row, int first, int columns) const
{
    return QRect(m_.labelWidth + first * dayWidth_ + 2, m_.headerHeight + row * m_.rowHeight + m_.barInset, columns * dayWidth_ - 4,
                 m_.barHeight);
}

// Rentals for which barOf finds no span in the shown days are left out. The order is the drawing
// order, so a later bar lies on top of an earlier one, and hit tests walk the list backwards. An
// invalid row gives an empty list, which tooltipAt relies on.
QList<std::pair<QRect, VehicleRental>> RentTimeline::barsOfRow(int row) const
{
    QList<std::pair<QRect, VehicleRental>> bars;
    if (row < 0 || row >= cars_.size())
        return bars;
    for (const VehicleRental& r : byCar_.value(cars_[row].vehicle.id))
        if (const std::optional<rent_timeline::Span> span = rent_timeline::barOf(r, start_, days_))
            bars.append({spanRect(row, span->first, span->columns), r});
    return bars;
}

// Measured against today_ as well as the shown days, so the band depends on when the timeline was
// made. An invalid row gives no band.
std::optional<QRect> RentTimeline::serviceBandOfRow(int row) const
{
    if (row < 0 || row >= cars_.size())
        return std::nullopt;
    if (const std::optional<rent_timeline::Span> span = rent_timeline::serviceBandOf(cars_[row].vehicle, today_, start_, days_))
        return spanRect(row, span->first, span->columns);
    return std::nullopt;
}

// Coordinates outside the grid are never bookable. The decision itself is made on all the car's
// rentals handed over by byCar_, not just on the bars in view.
bool RentTimeline::isBookable(int row, int column) const
{
    if (row < 0 || row >= cars_.size() || column < 0 || column >= days_)
        return false;
    return rent_timeline::isBookable(byCar_.value(cars_[row].vehicle.id), start_.addDays(column), today_);
}

void RentTimeline::paintEvent(QPaintEvent* event)
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    const AppTextTheme& text = theme.text();
    const QLocale locale = localeOf(l10n_->localeName());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect dirty = event->rect();
    QPen grid(c.outlineVariant);
    grid.setWidthF(0.5);

    // Header.
    if (dirty.top() < m_.headerHeight) {
        for (int i = 0; i < days_; ++i) {
            const QDate day = start_.addDays(i);
            const QRect cell(m_.labelWidth + i * dayWidth_, 0, dayWidth_, m_.headerHeight);
            // Today is tested first, so on a Saturday or Sunday it keeps the amber tint. The cells
            // of the rows below follow the same order.
            if (day == today_)
                p.fillRect(cell, withAlpha(amber, 0.18));
            else if (isWeekend(day))
                p.fillRect(cell, c.surfaceContainerLow);
            p.setPen(grid);
            // QRect's bottom is the last pixel inside, so 1 is added to make the line reach the
            // next cell.
            p.drawLine(QPointF(cell.left(), cell.top()), QPointF(cell.left(), cell.bottom() + 1));
            const bool bold = day == today_;
            p.setPen(c.onSurface);
            if (compact_) {
                p.setFont(fontOf(text.labelSmall, bold ? 700 : -1));
                p.drawText(cell, Qt::AlignCenter, QString::number(day.day()));
            } else {
                p.setFont(fontOf(text.labelSmall));
                p.setPen(c.onSurfaceVariant);
                // The weekday sits at the foot of the upper half and the number at the head of the
                // lower half, so the two meet around the middle.
                p.drawText(cell.adjusted(0, 3, 0, -cell.height() / 2), Qt::AlignHCenter | Qt::AlignBottom,
                           locale.dayName(day.dayOfWeek(), QLocale::ShortFormat));
                p.setPen(c.onSurface);
                p.setFont(fontOf(text.bodyMedium, bold ? 700 : -1));
                p.drawText(cell.adjusted(0, cell.height() / 2, 0, -2), Qt::AlignHCenter | Qt::AlignTop, QString::number(day.day()));
            }
        }
    }

    // Rows, only those in the dirty area.
    const int firstRow = std::max(0, (dirty.top() - m_.headerHeight) / m_.rowHeight);
    const int lastRow = std::min(int(cars_.size()) - 1, (dirty.bottom() - m_.headerHeight) / m_.rowHeight);
    // With no cars lastRow is -1, which makes the count 0 and skips the loop.
    paintedRows_ = std::max(0, lastRow - firstRow + 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const FixedAsset& car = cars_[row].vehicle;
        const int top = m_.headerHeight + row * m_.rowHeight;
        const QRect label(8, top, m_.labelWidth - 12, m_.rowHeight);
        if (compact_) {
            p.setFont(MonoTextStyle::mono(text).withSize(11.5).font());
            p.setPen(c.onSurface);
            // The small form has room for one line, so the plate stands for the car and the name
            // steps in when there is none.
            const QString name = car.plate.isEmpty() ? car.name : car.plate;
            p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(name, Qt::ElideRight, label.width()));
        } else {
            p.setFont(fontOf(text.labelLarge));
            p.setPen(c.onSurface);
            const QRect upper = label.adjusted(0, 8, 0, -m_.rowHeight / 2);
            p.drawText(upper, Qt::AlignLeft | Qt::AlignBottom, p.fontMetrics().elidedText(car.name, Qt::ElideRight, label.width()));
            p.setFont(MonoTextStyle::mono(text).withSize(11).font());
            p.setPen(c.onSurfaceVariant);
            QString second = car.plate;
            if (!car.vehicleClass.isEmpty())
                second += QStringLiteral(" · ") + car.vehicleClass;
            const QRect lower = label.adjusted(0, m_.rowHeight / 2 + 2, 0, 0);
            p.drawText(lower, Qt::AlignLeft | Qt::AlignTop, p.fontMetrics().elidedText(second, Qt::ElideRight, label.width()));
        }
        // Cells come before bars and the band, since each later layer covers the one before.
        for (int i = 0; i < days_; ++i) {
            const QDate day = start_.addDays(i);
            const QRect cell = cellRect(row, i);
            if (day == today_)
                p.fillRect(cell, withAlpha(amber, 0.08));
            else if (isWeekend(day))
                p.fillRect(cell, c.surfaceContainerLow);
            p.setPen(grid);
            p.drawLine(QPointF(cell.left(), cell.top()), QPointF(cell.right() + 1, cell.top()));
            p.drawLine(QPointF(cell.left(), cell.top()), QPointF(cell.left(), cell.bottom() + 1));
        }
        for (const auto& [rect, r] : barsOfRow(row)) {
            QColor background = c.surfaceContainerHighest;
            QColor ink = c.onSurfaceVariant;
            bool outlined = false;
            // Overdue is tested before the status, so a car that is late takes the error colour
            // even while its rental is open. Whatever matches none of the branches keeps the
            // neutral grey set above.
            if (r.isOverdue(now_)) {
                background = c.error;
                ink = c.onError;
            } else if (r.status == RentalStatus::open) {
                background = amber;
                ink = darkText;
            } else if (r.status == RentalStatus::reserved) {
                background = withAlpha(amber, 0.12);
                ink = c.onSurface;
                outlined = true;
            }
            QPainterPath path;
            path.addRoundedRect(QRectF(rect), 8, 8);
            p.fillPath(path, background);
            if (outlined) {
                QPen border(amber);
                border.setWidthF(1.5);
                p.setPen(border);
                p.setBrush(Qt::NoBrush);
                // Half of the 1.5 pen width is taken off each side, so the outline stays within
                // the bar.
                p.drawRoundedRect(QRectF(rect).adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
            }
            // The text margins use up 14 pixels, so a bar of 16 or less would have next to nothing
            // to show. Bars without text still explain themselves through the tooltip.
            if (!compact_ && rect.width() > 16) {
                p.setFont(fontOf(text.labelSmall, 600));
                p.setPen(ink);
                const QRect inner = rect.adjusted(8, 0, -6, 0);
                p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter,
                           p.fontMetrics().elidedText(r.partnerName + QStringLiteral(" · ") + r.number, Qt::ElideRight, inner.width()));
            }
        }
        // The band goes on last and is translucent, so a rental underneath remains visible. Taps
        // and tooltips test it first for the same reason.
        if (const std::optional<QRect> band = serviceBandOfRow(row)) {
            QPainterPath path;
            path.addRoundedRect(QRectF(*band), 8, 8);
            p.fillPath(path, withAlpha(serviceOrange, 0.35));
            if (!compact_)
                iconOf(AppIcon::build, c.onSurface, 14).paint(&p, QRect(band->left() + 6, band->center().y() - 7, 14, 14));
        }
    }
}

void RentTimeline::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        tapAt(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}

// Looks for a target from the top layer down: service band, bars, then the free day. The first hit
// ends the search.
void RentTimeline::tapAt(const QPoint& point)
{
    // Besides ignoring labels and header, this keeps both differences below from being negative;
    // integer division would otherwise round them to row or column 0.
    if (point.x() < m_.labelWidth || point.y() < m_.headerHeight)
        return;
    const int row = (point.y() - m_.headerHeight) / m_.rowHeight;
    const int column = (point.x() - m_.labelWidth) / dayWidth_;
    if (row >= cars_.size() || column >= days_)
        return;
    const FixedAsset& car = cars_[row].vehicle;
    // A car in service takes no tap on its band, not even for a bar lying under it.
    if (const std::optional<QRect> band = serviceBandOfRow(row); band && band->contains(point))
        return;
    const QList<std::pair<QRect, VehicleRental>> bars = barsOfRow(row);
    // Backwards, because the bar painted last is the one the user sees where two overlap.
    for (auto it = bars.crbegin(); it != bars.crend(); ++it) {
        if (!it->first.contains(point))
            continue;
        const VehicleRental& r = it->second;
        // A live rental opens for editing and a closed one for printing. A bar in any other state
        // does nothing, but it still uses up the tap, so no new rental starts from on top of it.
        if (r.isLive())
            onTap_(TimelineTap{TimelineTap::edit, car, r, r.pickedAt.date()});
        else if (r.status == RentalStatus::closed)
            onTap_(TimelineTap{TimelineTap::printContract, car, r, r.pickedAt.date()});
        return;
    }
    const QDate day = start_.addDays(column);
    // The strip above or below a bar reaches this point too, so the day has to be checked even
    // though no bar was hit.
    if (!isBookable(row, column))
        return;
    // A free cell of today means the car leaves now; any other bookable day becomes a reservation.
    onTap_(TimelineTap{day == today_ ? TimelineTap::rentOut : TimelineTap::reserve, car, std::nullopt, day});
}

// The row needs no check of its own: both helpers return nothing for one past the last car, so
// cars_[row] is read only for a valid row. The label column needs none either, as neither bars nor
// bands reach into it.
QString RentTimeline::tooltipAt(const QPoint& point) const
{
    if (point.y() < m_.headerHeight)
        return {};
    const int row = (point.y() - m_.headerHeight) / m_.rowHeight;
    if (const std::optional<QRect> band = serviceBandOfRow(row); band && band->contains(point))
        return cars_[row].vehicle.serviceNote;
    const QList<std::pair<QRect, VehicleRental>> bars = barsOfRow(row);
    for (auto it = bars.crbegin(); it != bars.crend(); ++it)
        if (it->first.contains(point)) {
            const VehicleRental& r = it->second;
            // Shows the actual return once there is one and the due time until then.
            return r.number + QStringLiteral(" · ") + r.partnerName + QLatin1Char('\n') + formatDateTime(r.pickedAt) + QStringLiteral(" → ")
                   + formatDateTime(r.returnedAt.value_or(r.dueAt)) + QLatin1Char('\n') + formatMoney(r.total());
        }
    return {};
}

bool RentTimeline::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = tooltipAt(help->pos());
        // Hides the tip left over from a bar the pointer has moved away from.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

// ---- the sideways scroll

RentTimelineView::RentTimelineView(RentTimeline* timeline, QWidget* parent)
    : QScrollArea(parent)
    , timeline_(timeline)
{
    setObjectName(QStringLiteral("timelineScroll"));
    setFrameShape(QFrame::NoFrame);
    // The timeline fixes its own size in setAvailableWidth, so the scroll area must not resize it.
    setWidgetResizable(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(timeline_);
    // The card behind shows through: only the timeline's own cells are coloured.
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which switches automatic background filling on for the widget it
    // adopts.
    timeline_->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fit();
}

// The width comes first because it decides whether the timeline overflows. If it does, the scroll
// bar's height is added; with vertical scrolling off, the bar would otherwise cover the last row.
void RentTimelineView::fit()
{
    timeline_->setAvailableWidth(viewport()->width());
    const bool sideways = timeline_->width() > viewport()->width();
    setFixedHeight(timeline_->height() + (sideways ? horizontalScrollBar()->sizeHint().height() : 0));
}

void RentTimelineView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Setting the height from here can cause another resize, but it settles: the viewport's width
    // does not depend on the height, so the next pass computes the same values.
    fit();
}

QWidget* compactTimeline(QList<FleetStatus> fleet, QList<VehicleRental> rentals, QDateTime now, std::shared_ptr<const AppL10n> l10n,
                         QWidget* parent)
{
    // Read before now is moved into the timeline. On 10 March the 14 days run from 9 to 22 March.
    const QDate yesterday = now.toLocalTime().date().addDays(-1);
    // Created without a parent; the view takes ownership when it adopts the timeline as its
    // widget.
    auto* timeline = new RentTimeline(std::move(fleet), std::move(rentals), yesterday, 14, true, std::move(now), std::move(l10n));
    return new RentTimelineView(timeline, parent);
}

// ---- the tab

namespace {

// An invalid colour means none: without a fill the box is transparent, without a border no outline
// is added. The fill is written with its alpha so translucent colours survive the style sheet.
QWidget* swatch(const QString& label, const QColor& fill, const QColor& border, QWidget* parent)
{
    auto* entry = new QWidget(parent);
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* box = new QLabel(entry);
    box->setFixedSize(14, 10);
    QString style = QStringLiteral("border-radius: 3px; background: %1;").arg(fill.isValid() ? fill.name(QColor::HexArgb) : QStringLiteral("transparent"));
    if (border.isValid())
        style += QStringLiteral(" border: 1.5px solid %1;").arg(border.name());
    box->setStyleSheet(style);
    row->addWidget(box);
    row->addWidget(styledLabel(label, "bodySmall", nullptr, entry));
    return entry;
}

} // namespace

RentCalendar::RentCalendar(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("rentCalendar"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
}

// Both ends are inclusive, hence span - 1: 14 days from 1 March read as 1 March to 14 March.
QString RentCalendar::rangeText(QDate start, int span, const QString& languageCode)
{
    const QLocale locale = localeOf(languageCode);
    return locale.toString(start, QStringLiteral("d MMMM")) + QStringLiteral(" – ") + locale.toString(start.addDays(span - 1), QStringLiteral("d MMMM"));
}

// Only marks the calendar for rebuilding. Calling build from here would delete the very button
// whose click is still being handled.
void RentCalendar::setStart(QDate start)
{
    start_ = start;
    markNeedsBuild();
}

void RentCalendar::setSpan(int days)
{
    span_ = days;
    markNeedsBuild();
}

// Null before the first build and while there are no cars. The pointer is good only until the next
// build, which deletes the timeline with the rest of the content.
RentTimeline* RentCalendar::timeline() const { return findChild<RentTimeline*>(); }

void RentCalendar::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n;
    // A list that has not arrived counts as empty; a later failure keeps the last one.
    const auto assetsState = ref.watch(assetsStreamProvider);
    // Copied only when there is a value, so the members keep the last known lists in the meantime.
    if (const auto* assets = assetsState.valueOrNull())
        assets_ = *assets;
    const auto rentalsState = ref.watch(rentalsStreamProvider);
    if (const auto* rentals = rentalsState.valueOrNull())
        rentals_ = *rentals;
    const QDateTime now = ref.read(clockProvider)->now();
    const QDate today = now.toLocalTime().date();
    // The default applies only until a first day is set. Later builds keep the one the user moved
    // to, even when new data arrives.
    if (!start_.isValid())
        start_ = today.addDays(-2);
    QList<FleetStatus> fleet = FleetStatus::of(assets_, rentals_, now);
    // Replaces the order from FleetStatus::of with one by title, so a car's row does not move when
    // its state changes. Equal titles keep their relative order.
    std::stable_sort(fleet.begin(), fleet.end(), [](const FleetStatus& a, const FleetStatus& b) { return a.vehicle.title() < b.vehicle.title(); });

    // Everything below is made anew, so whatever must outlast a build belongs in a member, as
    // start_ and span_ do.
    delete content_;
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column_->addWidget(content_);
    if (fleet.isEmpty()) {
        auto* empty = new EmptyState(AppIcon::calendar, t.translate("RentCalendar", "No vehicles yet"),
                                     t.translate("RentCalendar", "Add the first car, then set its class and list price."),
                                     nullptr, content_);
        empty->setObjectName(QStringLiteral("calendarEmpty"));
        column->addWidget(empty);
        return;
    }

    const AppColors& c = AppTheme::of(this).colors();
    auto* bar = new QWidget(content_);
    auto* flow = new FlowLayout(bar, 12, 8);
    auto* steps = new QWidget(bar);
    auto* stepRow = new QHBoxLayout(steps);
    stepRow->setContentsMargins(0, 0, 0, 0);
    stepRow->setSpacing(4);
    auto* previous = new QPushButton(iconOf(AppIcon::chevronLeft, c.onSurface, 20), QString(), steps);
    previous->setObjectName(QStringLiteral("previousWeek"));
    auto* todayButton = new QPushButton(t.translate("RentCalendar", "Today"), steps);
    todayButton->setObjectName(QStringLiteral("today"));
    auto* next = new QPushButton(iconOf(AppIcon::chevronRight, c.onSurface, 20), QString(), steps);
    next->setObjectName(QStringLiteral("nextWeek"));
    for (QPushButton* b : {previous, todayButton, next}) {
        b->setProperty("variant", QStringLiteral("text"));
        b->setAutoDefault(false);
        stepRow->addWidget(b);
    }
    // The step is one week whatever the span, so with 14 days shown half of them stay in view.
    connect(previous, &QPushButton::clicked, this, [this] { setStart(start_.addDays(-7)); });
    connect(next, &QPushButton::clicked, this, [this] { setStart(start_.addDays(7)); });
    connect(todayButton, &QPushButton::clicked, this, [this, today] { setStart(today.addDays(-2)); });
    auto* range = styledLabel(rangeText(start_, span_, t.localeName()), "titleSmall", nullptr, steps);
    range->setObjectName(QStringLiteral("rangeText"));
    stepRow->addSpacing(8);
    stepRow->addWidget(range);
    flow->addWidget(steps);

    auto* spans = new QWidget(bar);
    auto* spanRow = new QHBoxLayout(spans);
    spanRow->setContentsMargins(0, 0, 0, 0);
    spanRow->setSpacing(4);
    for (int days : {14, 21, 35}) {
        auto* segment = new QPushButton(t.translate("RentCalendar", "%n days", nullptr, days), spans);
        segment->setObjectName(QStringLiteral("span-%1").arg(days));
        segment->setProperty("variant", QStringLiteral("segment"));
        segment->setCheckable(true);
        // The checked segment follows span_, so the rebuild after a click also clears the one
        // chosen before.
        segment->setChecked(days == span_);
        segment->setAutoDefault(false);
        connect(segment, &QPushButton::clicked, this, [this, days] { setSpan(days); });
        spanRow->addWidget(segment);
    }
    flow->addWidget(spans);

    auto* legend = new QWidget(bar);
    auto* legendRow = new QHBoxLayout(legend);
    legendRow->setContentsMargins(0, 0, 0, 0);
    legendRow->setSpacing(12);
    // The swatches repeat by hand the colours paintEvent gives the bars; a change there has to be
    // made here as well.
    legendRow->addWidget(swatch(t.translate("RentCalendar", "Reserved"), QColor(), amber, legend));
    legendRow->addWidget(swatch(t.translate("RentCalendar", "Out"), amber, QColor(), legend));
    legendRow->addWidget(swatch(t.translate("RentCalendar", "Overdue"), c.error, QColor(), legend));
    legendRow->addWidget(swatch(t.translate("RentCalendar", "Closed"), c.surfaceContainerHighest, QColor(), legend));
    legendRow->addWidget(swatch(t.translate("RentCalendar", "In service"), withAlpha(serviceOrange, 0.7), QColor(), legend));
    flow->addWidget(legend);
    column->addWidget(bar);

    auto* hint = styledLabel(t.translate("RentCalendar", "Tap a free day to reserve; tap a bar to open the contract."),
                             "bodySmall", "muted", content_);
    hint->setObjectName(QStringLiteral("calendarHint"));
    hint->setWordWrap(true);
    column->addWidget(hint);

    // Gets the same now as the fleet states above, so bars and states agree on what is overdue.
    // The view created below becomes its owner.
    auto* timeline = new RentTimeline(fleet, rentals_, start_, span_, false, now, l10n);
    AppCard::Options options;
    options.padding = 8;
    auto* card = new AppCard(new RentTimelineView(timeline), options, content_);
    card->setObjectName(QStringLiteral("calendarCardFull"));
    column->addWidget(card);
}

} // namespace merivane
