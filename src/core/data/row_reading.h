#pragma once
// Reads that several codecs share, over RowReader: a whole number kept in an int.
#include "core/data/row.h"

namespace merivane {

// RowReader::truncated for a count or code kept in an int; a whole part beyond int fails the read
// as "out of range". `fallback` when the column is missing or null.
int wholeIntOf(const RowReader& reader, const char* column, int fallback = 0);

} // namespace merivane
