/*
 * Derives report ranges by calendar arithmetic: a preset becomes a first and a last day, and
 * previous() steps back from whatever range it is called on.
 */
#include "features/ledger/domain/period.h"

namespace merivane {

namespace {

bool isWholeMonths(const Period& period)
{
    return period.from.day() == 1 && period.to.day() == period.to.daysInMonth();
}

Period yearOf(int year)
{
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

} // namespace

Period Period::previous() const
{
    if (isWholeMonths(*this)) {
        // Counts both end months: 1 January to 31 March gives 3 - 1 + 1 = 3, so the result starts
        // on 1 October.
        const int months = (to.year() - from.year()) * 12 + to.month() - from.month() + 1;
        return {from.addMonths(-months), from.addDays(-1)};
    }
    // One less than the days covered: 10 to 14 March gives 4, and 5 to 9 March is again five days.
    const qint64 days = from.daysTo(to);
    return {dayBefore().addDays(-days), dayBefore()};
}

Period periodFor(PeriodPreset preset, QDate today, const std::optional<Period>& custom)
{
    switch (preset) {
    case PeriodPreset::thisMonth: {
        const QDate first(today.year(), today.month(), 1);
        return {first, first.addMonths(1).addDays(-1)};
    }
    case PeriodPreset::thisQuarter: {
        // Integer division finds the quarter's first month: May gives (5 - 1) / 3 * 3 + 1 = 4.
        const QDate first(today.year(), (today.month() - 1) / 3 * 3 + 1, 1);
        return {first, first.addMonths(3).addDays(-1)};
    }
    case PeriodPreset::thisYear:
        return yearOf(today.year());
    case PeriodPreset::lastYear:
        return yearOf(today.year() - 1);
    case PeriodPreset::custom:
        return custom.value_or(yearOf(today.year()));
    }
    return yearOf(today.year());
}

} // namespace merivane
