#include "features/assets/domain/fixed_asset.h"

#include "core/utils/formats.h"

#include <algorithm>
#include <cmath>

namespace merivane {

namespace {

constexpr double halfCent = 0.005;

} // namespace

QString FixedAsset::title() const
{
    return plate.isEmpty() ? name : name + QStringLiteral(" · ") + plate;
}

double FixedAsset::base() const
{
    return cents(cost - residualValue);
}

double FixedAsset::monthly() const
{
    if (usefulLifeYears <= 0)
        return 0;
    return cents((cost - residualValue) / (usefulLifeYears * 12.0));
}

double FixedAsset::yearly() const
{
    return cents(monthly() * 12);
}

double FixedAsset::bookValue() const
{
    return cents(cost - accumulated);
}

bool FixedAsset::isFullyDepreciated() const
{
    return bookValue() <= residualValue + halfCent;
}

int FixedAsset::monthNumber(QDate month) const
{
    return (month.year() - purchaseDate.year()) * 12 + month.month() - purchaseDate.month() + 1;
}

// Each month adds `monthly` until the running total would pass the base; the month that reaches
// it is charged only what is left. Cost 1000 over 3 years: 27.78 for months 1 to 35 (972.30), then
// 27.70 in month 36. When rounding leaves the 60 full months of 308.33 at 18499.80 of 18500, month
// 61 is charged the remaining 0.20.
double FixedAsset::accumulatedThrough(QDate month) const
{
    const int n = monthNumber(month);
    const double perMonth = monthly();
    if (n < 1 || perMonth <= 0)
        return 0;
    return std::min(cents(perMonth * n), base());
}

double FixedAsset::amountFor(QDate month) const
{
    const QDate previous = startOfMonth(month).addMonths(-1);
    return cents(accumulatedThrough(month) - accumulatedThrough(previous));
}

bool FixedAsset::isDueFor(QDate month) const
{
    const QDate first = startOfMonth(month);
    return !isDisposed && !isFullyDepreciated() && purchaseDate < first.addMonths(1)
        && !(depreciatedThrough && startOfMonth(*depreciatedThrough) >= first);
}

QList<QDate> FixedAsset::monthsDue(QDate lastMonth) const
{
    QList<QDate> due;
    if (isDisposed || residualValue + halfCent >= bookValue() || usefulLifeYears <= 0 || monthly() <= 0)
        return due;
    const QDate end = startOfMonth(lastMonth);
    QDate start = depreciatedThrough ? startOfMonth(*depreciatedThrough).addMonths(1) : startOfMonth(purchaseDate);
    // The list stops at the first month that charges nothing, even when `end` lies later.
    while (start <= end && amountFor(start) > halfCent) {
        due.append(start);
        start = start.addMonths(1);
    }
    return due;
}

bool FixedAsset::hasDrifted() const
{
    return depreciatedThrough && std::abs(accumulatedThrough(*depreciatedThrough) - accumulated) > halfCent;
}

bool FixedAsset::inService(QDate day) const
{
    return serviceUntil && day <= *serviceUntil;
}

} // namespace merivane
