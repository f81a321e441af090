#include "core/utils/moment_keys.h"

namespace merivane {

namespace {

constexpr qint64 msPerDay = 86'400'000;
constexpr qint64 epochJulianDay = 2'440'588; // 1 January 1970

// The wall-clock reading of a date and time as milliseconds from the epoch, as if it were UTC.
qint64 wallOf(QDate date, QTime time) { return (date.toJulianDay() - epochJulianDay) * msPerDay + time.msecsSinceStartOfDay(); }

} // namespace

qint64 MomentKeys::shiftAt(qint64 day, bool end)
{
    QHash<qint64, qint64>& known = end ? ends_ : starts_;
    if (const auto found = known.constFind(day); found != known.constEnd())
        return *found;
    const QDate date = QDate::fromJulianDay(day);
    const QTime time = end ? QTime(23, 59, 59, 999) : QTime(0, 0);
    return *known.insert(day, QDateTime(date, time).toMSecsSinceEpoch() - wallOf(date, time));
}

qint64 MomentKeys::of(const QDateTime& moment)
{
    if (!moment.isValid())
        return none;
    if (moment.timeSpec() != Qt::LocalTime)
        return moment.toMSecsSinceEpoch(); // a fixed offset: no zone to look up
    const QDate date = moment.date();
    const qint64 day = date.toJulianDay();
    if (day != lastDay_) {
        lastDay_ = day;
        lastShift_ = shiftOfDay(day);
    }
    return lastShift_ == none ? moment.toMSecsSinceEpoch() : wallOf(date, moment.time()) + lastShift_;
}

qint64 MomentKeys::shiftOfDay(qint64 day)
{
    auto found = days_.constFind(day);
    if (found == days_.constEnd()) {
        // A zone changes its offset at most once in a day and never back within it: a day whose
        // first and last millisecond shift alike, as do the last of the day before and the first of
        // the day after, shifts alike throughout. A day of a change (twice a year) is converted a
        // moment at a time, as is an hour met twice when clocks go back, whose readings only the
        // date-time itself can tell apart.
        const qint64 start = shiftAt(day, false);
        const bool even = start == shiftAt(day, true) && start == shiftAt(day - 1, true) && start == shiftAt(day + 1, false);
        found = days_.insert(day, even ? start : none);
    }
    return *found;
}

} // namespace merivane
