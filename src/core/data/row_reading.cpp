#include "core/data/row_reading.h"

#include <limits>

namespace merivane {

int wholeIntOf(const RowReader& reader, const char* column, int fallback)
{
    const qint64 whole = reader.truncated(column, fallback);
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        reader.failAt(column, QStringLiteral("out of range"));
    return static_cast<int>(whole);
}

} // namespace merivane
