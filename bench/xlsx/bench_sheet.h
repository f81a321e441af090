#pragma once
// The 100,000 × 10 sheet that the spreadsheet benchmarks and the side-by-side figures write and
// read: columns 0-3 texts (a tenth of them repeated), 4-5 integers, 6-9 amounts.
#include "core/utils/xlsx_writer.h"

namespace merivane::bench {

constexpr int sheetRows = 100'000;
constexpr int sheetColumns = 10;

inline QString sheetTextAt(int row, int column)
{
    return column % 2 == 0 ? QStringLiteral("Klienti %1").arg(row % 10'000) : QStringLiteral("Artikulli %1-%2").arg(row).arg(column);
}

inline double sheetAmountAt(int row, int column)
{
    return (row * 37 + column * 11) % 100'000 / 100.0;
}

// Row `index` of the sheet into `row`: 0 is the header, 1..sheetRows the data.
inline void sheetRowAt(int index, XlsxRow& row)
{
    row.resize(sheetColumns);
    for (int c = 0; c < sheetColumns; ++c) {
        if (index == 0)
            row[c] = QStringLiteral("Kolona %1").arg(c + 1);
        else if (c < 4)
            row[c] = sheetTextAt(index - 1, c);
        else if (c < 6)
            row[c] = qint64((index - 1) * c);
        else
            row[c] = sheetAmountAt(index - 1, c);
    }
}

} // namespace merivane::bench
