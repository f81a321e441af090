/*
 * Narrows values that RowReader has already parsed to an int or a calendar day.
 */
#include "core/data/row_reading.h"

#include <limits>

namespace merivane {

int wholeIntOf(const RowReader& reader, const char* column, int fallback)
{
    const qint64 whole = reader.truncated(column, fallback);
    // Compared in 64 bits before the cast, so 2147483648 is reported here instead of wrapping to a
    // negative int.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        reader.failAt(column, QStringLiteral("out of range"));
    return static_cast<int>(whole);
}

std::optional<QDate> localDayOf(const RowReader& reader, const char* column)
{
    const std::optional<QDateTime> moment = reader.date(column);
    if (!moment)
        return std::nullopt;
    return moment->date();
}

} // namespace merivane
