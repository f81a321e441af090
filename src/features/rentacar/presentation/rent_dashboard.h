#pragma once
// The rent-a-car dashboard: what needs attention now (overdue cars, today's handovers and returns,
// free cars), the fleet's key figures and the next two weeks of the calendar. Everything is
// computed from the current lists at build time; passing a due time shows at the next rebuild.
#include "core/state/consumer_widget.h"
#include "features/assets/domain/fixed_asset.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <functional>

class QGridLayout;
class QVBoxLayout;

namespace merivane {

// The six figures of the fleet: free, rented, overdue, due today, this month's utilisation and
// this month's takings against last month's.
struct RentSummary {
    int free = 0;
    int rented = 0;
    int overdue = 0;
    int today = 0;
    int utilizationPercent = 0;
    double thisMonth = 0;
    double lastMonth = 0;

    static RentSummary of(const QList<FixedAsset>& assets, const QList<VehicleRental>& rentals, const QDateTime& now);
};

class RentSummaryStrip : public ConsumerWidget {
    Q_OBJECT
public:
    explicit RentSummaryStrip(QWidget* parent = nullptr);
    // Two rows of three on a compact window, else one row of six.
    bool isTwoRows() const { return twoRows_; }

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    QGridLayout* grid_;
    QList<QWidget*> tiles_;
    bool twoRows_ = false;
};

class RentDashboard : public ConsumerWidget {
    Q_OBJECT
public:
    explicit RentDashboard(std::function<void()> onOpenCalendar, QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;

private:
    std::function<void()> onOpenCalendar_;
    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
};

} // namespace merivane
