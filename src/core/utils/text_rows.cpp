/*
 * Packs appended cell texts into shared character blocks and finds them again by row and column.
 * Appending records one end position per cell, and endRow() closes the row. Reading goes back from
 * the row ends to a cell index, then from that cell's end and the previous one to its characters.
 */
#include "core/utils/text_rows.h"

#include "core/utils/table_read_error.h"

#include <algorithm>

namespace merivane {

TextRows::TextRows(std::initializer_list<QList<QString>> rows)
{
    for (const QList<QString>& row : rows)
        append(row);
}

TextRows::TextRows(const QList<QList<QString>>& rows)
{
    for (const QList<QString>& row : rows)
        append(row);
}

// `row` must be below size(): only the column is checked. The view points into this object's
// storage and must not outlive it.
QStringView TextRows::cellView(qsizetype row, qsizetype column) const
{
    if (column < 0 || column >= width(row))
        return {};
    const size_t cell = size_t(cellBegin(row) + column);
    const quint32 end = cellEnds_[cell];
    const quint32 before = cell == 0 ? 0 : cellEnds_[cell - 1];
    // An empty range is an empty cell or one kept in `long_`, whose ascending indexes allow a
    // binary search.
    if (end == before) {
        const auto found = std::lower_bound(long_.begin(), long_.end(), quint32(cell),
                                            [](const auto& entry, quint32 index) { return entry.first < index; });
        return found != long_.end() && found->first == cell ? QStringView(found->second) : QStringView();
    }
    // The cell lies in the block of its last character, from where the cell before it ended or, when
    // that was in an earlier block, from the block's start.
    const quint32 block = (end - 1) / blockSize;
    const quint32 base = block * blockSize;
    // After 32760 characters in block 0, a 10-character cell goes to block 1 and ends at 32778, so
    // `start` is 32768, not 32760.
    const quint32 start = std::max(before, base);
    return QStringView(blocks_[block].data() + (start - base), qsizetype(end - start));
}

QString TextRows::cell(qsizetype row, qsizetype column) const
{
    return cellView(row, column).toString();
}

QList<QString> TextRows::at(qsizetype row) const
{
    QList<QString> cells;
    const qsizetype n = width(row);
    cells.reserve(n);
    for (qsizetype c = 0; c < n; ++c)
        cells.append(cell(row, c));
    return cells;
}

void TextRows::append(const QList<QString>& cells)
{
    for (const QString& cell : cells)
        appendCell(cell);
    endRow();
}

void TextRows::appendCell(QStringView text)
{
    const quint32 position = cellEnds_.empty() ? 0 : cellEnds_.back();
    if (text.size() > qsizetype(blockSize)) {
        long_.emplace_back(quint32(cellEnds_.size()), text.toString());
        // Repeating the position leaves the range empty, which sends cellView() to `long_`.
        cellEnds_.push_back(position);
        return;
    }
    if (blocks_.empty() || blocks_.back().size() + size_t(text.size()) > blockSize) {
        // Positions are 32 bits: four thousand million characters, far beyond any limit of a read.
        if (blocks_.size() + 1 >= (quint64(1) << 32) / blockSize)
            throw TableReadError(TableReadFailure::tooLarge, QStringLiteral("more text than one table holds"));
        blocks_.emplace_back().reserve(blockSize);
    }
    std::vector<char16_t>& block = blocks_.back();
    block.insert(block.end(), text.utf16(), text.utf16() + text.size());
    // This fits 32 bits, as the check above allows at most 131071 blocks.
    cellEnds_.push_back(quint32((blocks_.size() - 1) * blockSize + block.size()));
}

void TextRows::endRow()
{
    // A call without new cells adds a row of width 0.
    rowEnds_.push_back(quint32(cellEnds_.size()));
}

} // namespace merivane
