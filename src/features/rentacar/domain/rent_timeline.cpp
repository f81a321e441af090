/*
 * Turns rentals and service periods into runs of day columns and decides which days are free.
 * barOf() and serviceBandOf() convert their inclusive last day into an exclusive end and leave the
 * cutting to clipped(), so both follow the same window rules.
 */
#include "features/rentacar/domain/rent_timeline.h"

#include <algorithm>

namespace merivane::rent_timeline {

QHash<QString, QList<VehicleRental>> drawnByCar(const QList<VehicleRental>& rentals)
{
    QHash<QString, QList<VehicleRental>> byCar;
    for (const VehicleRental& r : rentals)
        if (r.status != RentalStatus::cancelled)
            byCar[r.assetId].append(r);
    return byCar;
}

namespace {

// Works on half-open ranges. For 3 to 5 March the exclusive end is 6 March; in a 7-day window from
// 4 March the cut range is 4 to 6 March, giving first 0 and columns 2.
std::optional<Span> clipped(QDate from, QDate endExclusive, QDate start, int days)
{
    const QDate windowEnd = start.addDays(days);
    if (from >= windowEnd || from >= endExclusive || start >= endExclusive)
        return std::nullopt;
    const QDate first = std::max(from, start);
    const QDate last = std::min(windowEnd, endExclusive);
    const int columns = int(first.daysTo(last));
    if (columns <= 0)
        return std::nullopt;
    return Span{int(start.daysTo(first)), columns};
}

} // namespace

std::optional<Span> barOf(const VehicleRental& rental, QDate start, int days)
{
    if (rental.status == RentalStatus::cancelled)
        return std::nullopt;
    const QDate from = rental.pickedAt.toLocalTime().date();
    // The extra day makes the return day part of the bar, so a rental returned on its pickup day
    // still fills one column.
    const QDate end = rental.returnedAt.value_or(rental.dueAt).toLocalTime().date().addDays(1);
    return clipped(from, end, start, days);
}

bool isBookable(const QList<VehicleRental>& carRentals, QDate day, QDate today)
{
    if (day < today)
        return false;
    for (const VehicleRental& r : carRentals) {
        if (!r.isLive())
            continue;
        const QDate from = r.pickedAt.toLocalTime().date();
        QDate through = r.returnedAt.value_or(r.dueAt).toLocalTime().date();
        if (r.status == RentalStatus::open && !r.returnedAt)
            through = std::max(through, today);
        if (from <= day && day <= through)
            return false;
    }
    return true;
}

std::optional<Span> serviceBandOf(const FixedAsset& car, QDate today, QDate start, int days)
{
    if (!car.serviceUntil)
        return std::nullopt;
    const QDate end = car.serviceUntil->addDays(1);
    // Once the last service day has passed, the range is empty and clipped() returns none.
    return clipped(std::min(today, end), end, start, days);
}

} // namespace merivane::rent_timeline
