/*
 * Counts, per car, the local calendar days it was out in a month and adds up what its rentals
 * returned in that month earned. table() and utilization() both fix the counted days with
 * baseOf(), group the rentals by car id and use the same day count, so for the same cars the two
 * agree on the fleet's utilisation. carsOf() can supply the cars beforehand, and withPercents()
 * turns the finished fractions into text, so it comes last.
 */
#include "features/rentacar/domain/rent_report.h"

#include "core/utils/formats.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace merivane {

namespace {

// One month of the report and the day it is counted through.
struct Month {
    int year;
    int month;
    // Can be 0, when no day is counted; lastCounted() is then an invalid date, so outDaysOf()
    // returns before using it.
    int through;

    QDate first() const { return QDate(year, month, 1); }
    QDate lastCounted() const { return QDate(year, month, through); }
    bool holds(QDate day) const { return day.year() == year && day.month() == month; }
};

// The days counted: through today in the current month, else the whole month.
int baseOf(int year, int month, const QDateTime& now)
{
    // Rentals are placed by local days, so `now` is too: near midnight its UTC date can be a day
    // off, which would count a day too many or too few.
    const QDate today = now.toLocalTime().date();
    return today.year() == year && today.month() == month ? today.day() : RentReport::daysIn(year, month);
}

// The days of the month (bit d-1 for day d) a car was out on, from its rentals.
quint32 outDaysOf(const QList<const VehicleRental*>& carRentals, const Month& m)
{
    if (m.through < 1)
        return 0;
    const QDate first = m.first();
    const QDate last = m.lastCounted();
    quint32 days = 0;
    for (const VehicleRental* rental : carRentals) {
        if (rental->status != RentalStatus::open && rental->status != RentalStatus::closed)
            continue;
        const QDate start = std::max(rental->pickedAt.toLocalTime().date(), first);
        const QDate end = std::min(rental->returnedAt.value_or(rental->dueAt).toLocalTime().date(), last);
        // A rental outside the counted days gets a start after its end: for March, one returned on
        // 27 February ends on that day but starts on 1 March.
        if (start > end)
            continue;
        const int span = end.day() - start.day() + 1;
        // Shifting a 32-bit value by 32 is undefined, hence the guard, though a span within one
        // month is at most 31. From the 3rd to the 5th the span is 3, the run is binary 111, and
        // the shift by 2 below sets bits 2 to 4.
        const quint32 run = span >= 32 ? ~quint32(0) : (quint32(1) << span) - 1;
        // Joining the runs by OR counts a shared day once: a return and the next pickup on the 5th
        // set the same bit.
        days |= run << (start.day() - 1);
    }
    return days;
}

// The lists hold pointers into `rentals`, which has to stay alive and unchanged while the result
// is in use.
QHash<QString, QList<const VehicleRental*>> rentalsByCar(const QList<VehicleRental>& rentals)
{
    QHash<QString, QList<const VehicleRental*>> byCar;
    for (const VehicleRental& rental : rentals)
        byCar[rental.assetId].append(&rental);
    return byCar;
}

// Revenue and kilometres of the car's rentals closed in the month, by their return time (the due
// time when none was recorded).
struct Earnings {
    double revenue = 0;
    qint64 km = 0;
};

// The full revenue goes to the month of the return, while the days are split: a closed rental from
// 30 January to 2 February gives two days to each month but its whole total to February.
Earnings earningsOf(const QList<const VehicleRental*>& carRentals, const Month& m)
{
    Earnings earnings;
    for (const VehicleRental* rental : carRentals) {
        if (rental->status != RentalStatus::closed || !m.holds(rental->returnedAt.value_or(rental->dueAt).toLocalTime().date()))
            continue;
        earnings.revenue += rental->total();
        // A return reading below the handover reading is a typing error, not negative kilometres.
        if (rental->kmOut && rental->kmIn && *rental->kmIn >= *rental->kmOut)
            earnings.km += *rental->kmIn - *rental->kmOut;
    }
    earnings.revenue = cents(earnings.revenue);
    return earnings;
}

double fraction(qint64 part, qint64 whole)
{
    return whole > 0 ? double(part) / double(whole) : 0.0;
}

} // namespace

int RentReport::daysIn(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

int RentReport::rentedDays(const FixedAsset& vehicle, const QList<VehicleRental>& rentals, int year, int month, int through)
{
    QList<const VehicleRental*> carRentals;
    for (const VehicleRental& rental : rentals) {
        if (rental.assetId == vehicle.id)
            carRentals.append(&rental);
    }
    // A `through` past the month's end counts the whole month, and one below 1 counts nothing.
    const Month m {year, month, std::clamp(through, 0, daysIn(year, month))};
    return std::popcount(outDaysOf(carRentals, m));
}

ReportTable RentReport::table(const AppL10nLike& labels, const QList<FixedAsset>& vehicles, const QList<VehicleRental>& rentals,
                              int year, int month, const QDateTime& now)
{
    const Month m {year, month, baseOf(year, month, now)};
    const auto byCar = rentalsByCar(rentals);

    ReportTable table;
    table.title = labels.title;
    table.subtitle = labels.subtitle;
    // The kilometre column reads "Km" in every language.
    table.columns = {
        ReportColumn {labels.vehicle, ColumnKind::text, 28.0},
        ReportColumn {labels.rentedDays, ColumnKind::number, std::nullopt},
        ReportColumn {labels.utilization, ColumnKind::number, std::nullopt},
        ReportColumn {labels.revenue, ColumnKind::money, std::nullopt},
        ReportColumn {QStringLiteral("Km"), ColumnKind::number, std::nullopt},
        ReportColumn {labels.depreciation, ColumnKind::money, std::nullopt},
        ReportColumn {labels.result, ColumnKind::money, std::nullopt},
    };

    qint64 sumDays = 0;
    double sumRevenue = 0;
    qint64 sumKm = 0;
    double sumDepreciation = 0;
    table.rows.reserve(vehicles.size());
    for (const FixedAsset& vehicle : vehicles) {
        const QList<const VehicleRental*> carRentals = byCar.value(vehicle.id);
        const qint64 days = std::popcount(outDaysOf(carRentals, m));
        const Earnings earnings = earningsOf(carRentals, m);
        const double depreciation = vehicle.isDisposed ? 0.0 : vehicle.amountFor(m.first());
        table.rows.append(ReportRow {vehicle.title(), days, fraction(days, m.through), earnings.revenue, earnings.km,
                                     depreciation, cents(earnings.revenue - depreciation)});
        sumDays += days;
        sumRevenue += earnings.revenue;
        sumKm += earnings.km;
        sumDepreciation += depreciation;
    }
    sumRevenue = cents(sumRevenue);
    sumDepreciation = cents(sumDepreciation);
    // The car-days are set against the counted days of the whole fleet: 12 days out for 2 cars
    // over 10 counted days give 12 / 20 = 0.6.
    table.total = ReportRow {labels.totals, sumDays, fraction(sumDays, qint64(m.through) * vehicles.size()), sumRevenue,
                             sumKm, sumDepreciation, cents(sumRevenue - sumDepreciation)};
    return table;
}

double RentReport::utilization(const QList<FixedAsset>& vehicles, const QList<VehicleRental>& rentals, int year, int month,
                               const QDateTime& now)
{
    if (vehicles.isEmpty())
        return 0;
    const Month m {year, month, baseOf(year, month, now)};
    const auto byCar = rentalsByCar(rentals);
    qint64 carDays = 0;
    for (const FixedAsset& vehicle : vehicles)
        carDays += std::popcount(outDaysOf(byCar.value(vehicle.id), m));
    return fraction(carDays, qint64(m.through) * vehicles.size());
}

// An asset without a valid purchase date counts as owned already. Cars with equal titles keep
// their order from `assets`, as the sort is stable.
QList<FixedAsset> RentReport::carsOf(const QList<FixedAsset>& assets, int year, int month)
{
    const QDate first(year, month, 1);
    const QDate last(year, month, first.daysInMonth());
    QList<FixedAsset> cars;
    for (const FixedAsset& asset : assets) {
        if (asset.category != AssetCategory::vehicles)
            continue;
        // A car bought after the month was not in the fleet yet: listing it would show it idle and
        // lower the month's utilisation.
        if (asset.purchaseDate.isValid() && asset.purchaseDate > last)
            continue;
        // A car sold on 1 March still shows in March but not in April.
        if (!asset.isDisposed || (asset.soldOn && *asset.soldOn >= first))
            cars.append(asset);
    }
    std::stable_sort(cars.begin(), cars.end(), [](const FixedAsset& a, const FixedAsset& b) { return a.title() < b.title(); });
    return cars;
}

ReportTable RentReport::withPercents(ReportTable table)
{
    constexpr int utilisationColumn = 2;
    const auto percent = [](ReportRow& row) {
        if (row.size() <= utilisationColumn)
            return;
        // A cell that holds no double reads as 0, so a second run over a converted table would
        // turn its percentages into "0 %".
        const double* fraction = std::get_if<double>(&row[utilisationColumn]);
        const double value = fraction ? *fraction : 0.0;
        // std::round takes halves away from zero: 0.125 gives 13.
        row[utilisationColumn] = QString::number(qint64(std::round(value * 100))) + QStringLiteral(" %");
    };
    for (ReportRow& row : table.rows)
        percent(row);
    if (table.total)
        percent(*table.total);
    return table;
}

QString RentReport::fileNameOf(int year, int month)
{
    return QStringLiteral("Rent-%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

} // namespace merivane
