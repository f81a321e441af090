#pragma once
// Date-times of a long list turned into milliseconds since the epoch for sorting and comparing.
// A local time asks the C library for its offset from UTC at every conversion, which costs
// microseconds (it looks at the zone's file each time); a list of a million invoices holds a few
// thousand distinct days, so the offset is worked out once per local day and reused.
#include <QDateTime>
#include <QHash>

#include <limits>

namespace merivane {

class MomentKeys {
public:
    // What QDateTime::toMSecsSinceEpoch gives; `none` for an invalid date-time, which sorts first.
    qint64 of(const QDateTime& moment);

    static constexpr qint64 none = std::numeric_limits<qint64>::min();

private:
    qint64 shiftAt(qint64 day, bool end);
    qint64 shiftOfDay(qint64 day);

    // Per local day (its Julian day), what turns its wall-clock milliseconds into the moment's;
    // `none` for a day whose offset changes during it or at either of its midnights.
    QHash<qint64, qint64> days_;
    // What the conversion adds at the first and the last millisecond of a day.
    QHash<qint64, qint64> starts_, ends_;
    // The day met last and its shift: lists come mostly in order of their dates.
    qint64 lastDay_ = none;
    qint64 lastShift_ = none;
};

} // namespace merivane
