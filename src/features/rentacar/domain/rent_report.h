#pragma once
// RentReport: the monthly figures of the fleet per car (rented days, utilisation, revenue,
// kilometres, depreciation and result) as a report table, and the fleet's utilisation of a month.
#include "core/utils/report_table.h"
#include "features/assets/domain/fixed_asset.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace merivane {

// The texts of a report table, filled by the caller in the user's language.
struct AppL10nLike {
    QString title;
    QString subtitle;
    QString vehicle; // first column
    QString rentedDays;
    QString utilization;
    QString revenue;
    QString km;
    QString depreciation;
    QString result;
    QString totals; // label of the total row
};

// A car is out on a day when one of its open or closed rentals takes that local calendar day, from
// the pickup day through the return day (the due day while it is not back); reservations and
// cancelled rentals never count. A month is counted through today while it is the current month,
// else whole.
class RentReport {
public:
    static int daysIn(int year, int month);
    // The days 1 to `through` of the month on which the car was out.
    static int rentedDays(const FixedAsset& vehicle, const QList<VehicleRental>& rentals, int year, int month, int through);
    // One row per car of `vehicles`, in their order (the caller chooses the cars), and a total row:
    // title, rented days, utilisation (a fraction), revenue of the rentals closed in the month,
    // kilometres driven on them, the month's depreciation and the result.
    static ReportTable table(const AppL10nLike& labels, const QList<FixedAsset>& vehicles, const QList<VehicleRental>& rentals,
                             int year, int month, const QDateTime& now);
    // Rented car-days over the days counted times the cars; 0 without cars.
    static double utilization(const QList<FixedAsset>& vehicles, const QList<VehicleRental>& rentals, int year, int month,
                              const QDateTime& now);

    // The cars a month reports, by title: vehicles owned by its last day (bought then or before) and
    // not disposed, or sold on or after its first day. A car disposed without a sale date never shows.
    static QList<FixedAsset> carsOf(const QList<FixedAsset>& assets, int year, int month);
    // The table as shown and exported: every utilisation (third cell) as whole percent, rounded half
    // away from zero ("46 %" for 0.456).
    static ReportTable withPercents(ReportTable table);
    // "Rent-2026-03" for March 2026.
    static QString fileNameOf(int year, int month);
};

} // namespace merivane
