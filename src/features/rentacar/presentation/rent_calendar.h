#pragma once
// The rent calendar: the fleet as a timeline, one row per car and one column per day, with a bar
// for every reservation and rental in view and the service periods. A free day is booked from
// here, a bar opens its contract. `RentTimeline` paints it (full size on the calendar tab, compact
// on the dashboard); `RentCalendar` is the tab with its week steps, spans and legend.
#include "core/state/consumer_widget.h"
#include "features/rentacar/domain/fleet_status.h"

#include <QDate>
#include <QHash>
#include <QScrollArea>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;

// What a tap on the timeline asks for.
struct TimelineTap {
    enum Kind { rentOut, reserve, edit, printContract } kind = rentOut;
    FixedAsset car;
    std::optional<VehicleRental> rental;
    QDate day;
};

class RentTimeline : public QWidget {
    Q_OBJECT
public:
    struct Metrics {
        int rowHeight, labelWidth, headerHeight, minDayWidth, maxDayWidth, barInset, barHeight;
    };
    static Metrics metricsOf(bool compact);

    RentTimeline(QList<FleetStatus> cars, QList<VehicleRental> rentals, QDate start, int days, bool compact, QDateTime now,
                 std::shared_ptr<const AppL10n> l10n, QWidget* parent = nullptr);

    // The width the timeline may take; the day columns share it within their bounds.
    void setAvailableWidth(int width);
    int dayWidth() const { return dayWidth_; }
    // The rectangle of the day cell, of a car's row and a column.
    QRect cellRect(int row, int column) const;
    // The bar rectangles of a row, with their rentals.
    QList<std::pair<QRect, VehicleRental>> barsOfRow(int row) const;
    std::optional<QRect> serviceBandOfRow(int row) const;
    bool isBookable(int row, int column) const;
    // Replaces what a tap does (the dialogs by default).
    void setTapHandler(std::function<void(const TimelineTap&)> handler) { onTap_ = std::move(handler); }
    // The number of rows painted by the last paint, for checking that only visible rows are drawn.
    int lastPaintedRows() const { return paintedRows_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void tapAt(const QPoint& point);
    QString tooltipAt(const QPoint& point) const;
    QRect spanRect(int row, int first, int columns) const;

    QList<FleetStatus> cars_;
    QHash<QString, QList<VehicleRental>> byCar_;
    QDate start_;
    int days_;
    bool compact_;
    QDateTime now_;
    QDate today_;
    std::shared_ptr<const AppL10n> l10n_;
    Metrics m_;
    int dayWidth_;
    int paintedRows_ = 0;
    std::function<void(const TimelineTap&)> onTap_;
};

// The timeline in a sideways scroll, as tall as the timeline.
class RentTimelineView : public QScrollArea {
    Q_OBJECT
public:
    explicit RentTimelineView(RentTimeline* timeline, QWidget* parent = nullptr);
    RentTimeline* timeline() const { return timeline_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    RentTimeline* timeline_;
};

// The dashboard's two weeks from yesterday, compact.
QWidget* compactTimeline(QList<FleetStatus> fleet, QList<VehicleRental> rentals, QDateTime now, std::shared_ptr<const AppL10n> l10n,
                         QWidget* parent);

class RentCalendar : public ConsumerWidget {
    Q_OBJECT
public:
    explicit RentCalendar(QWidget* parent = nullptr);
    QDate start() const { return start_; }
    int span() const { return span_; }
    void setStart(QDate start);
    void setSpan(int days);
    RentTimeline* timeline() const;
    // "d MMMM – d MMMM" in the language.
    static QString rangeText(QDate start, int span, const QString& languageCode);

protected:
    void build(WidgetRef& ref) override;

private:
    QDate start_;
    int span_ = 21;
    QList<FixedAsset> assets_;
    QList<VehicleRental> rentals_;
    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
};

} // namespace merivane
