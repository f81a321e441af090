#pragma once
// Rows of cell texts kept compactly: the characters of the cells one after another in large blocks,
// each cell an end position and each row an end index into the cells. A cell costs its characters
// and four bytes, where a list of strings costs a string object and a heap block apiece; an imported
// sheet of a million cells fits in a fraction of the memory. Cells and rows are made on reading.
#include <QList>
#include <QString>

#include <deque>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace merivane {

class TextRows {
public:
    TextRows() = default;
    TextRows(std::initializer_list<QList<QString>> rows);
    TextRows(const QList<QList<QString>>& rows);

    qsizetype size() const { return qsizetype(rowEnds_.size()); }
    bool isEmpty() const { return rowEnds_.empty(); }
    // The number of cells of row `row` (rows may differ in length).
    qsizetype width(qsizetype row) const { return cellEnd(row) - cellBegin(row); }
    // The text of one cell; empty beyond the end of its row.
    QString cell(qsizetype row, qsizetype column) const;
    QStringView cellView(qsizetype row, qsizetype column) const;
    // A row as a list of its cells.
    QList<QString> at(qsizetype row) const;
    QList<QString> operator[](qsizetype row) const { return at(row); }

    void append(const QList<QString>& cells);
    // Building a row cell by cell: cells appended after the last endRow() form the next row.
    void appendCell(QStringView text);
    void endRow();

    bool operator==(const TextRows&) const = default;

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = QList<QString>;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = QList<QString>;

        const_iterator(const TextRows* rows, qsizetype row)
            : rows_(rows)
            , row_(row)
        {
        }
        QList<QString> operator*() const { return rows_->at(row_); }
        const_iterator& operator++()
        {
            ++row_;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        const TextRows* rows_;
        qsizetype row_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    qsizetype cellBegin(qsizetype row) const { return row == 0 ? 0 : rowEnds_[size_t(row) - 1]; }
    qsizetype cellEnd(qsizetype row) const { return rowEnds_[size_t(row)]; }

    // The characters sit in blocks of a fixed size, a cell always within one block: blocks come from
    // the ordinary heap, so nothing is ever copied to grow and memory freed by one read serves the
    // next. Positions count as if block b started at b * blockSize; a cell longer than a block is
    // kept apart in `long_`, with an empty range of positions.
    static constexpr quint32 blockSize = 1u << 15;

    std::vector<std::vector<char16_t>> blocks_;
    std::deque<quint32> cellEnds_; // the position after each cell's last character
    std::deque<quint32> rowEnds_;  // row r is the cells [cellBegin(r), rowEnds_[r])
    std::vector<std::pair<quint32, QString>> long_; // by cell index, in order
};

} // namespace merivane
