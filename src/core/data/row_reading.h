#pragma once
// Reads that several codecs share, over RowReader: a whole number kept in an int and a day.
#include "core/data/row.h"

#include <QDate>

#include <optional>

namespace merivane {

// RowReader::truncated for a count or code kept in an int; a whole part beyond int fails the read
// as "out of range". `fallback` when the column is missing or null.
int wholeIntOf(const RowReader& reader, const char* column, int fallback = 0);

// The local day of RowReader::date, for a column that keeps a day alone; none when missing or null.
std::optional<QDate> localDayOf(const RowReader& reader, const char* column);

} // namespace merivane
