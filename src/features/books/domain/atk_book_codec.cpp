/*
 * Converts stored books to and from JSON rows, cell by cell. toRow writes each cell as a plain
 * JSON value, and fromRow picks the cell's type from the JSON type it finds. A date cell is
 * written as text and so comes back as text. Rows of the wrong shape end in RowReader::failAt, and
 * the code after those calls relies on it not returning.
 */
#include "features/books/domain/atk_book_codec.h"

#include "core/utils/formats.h"

#include <limits>

namespace merivane {

namespace {

Row cellJson(const XlsxCell& cell)
{
    return std::visit(
        [](const auto& value) -> Row {
            using V = std::decay_t<decltype(value)>;
            // The branches are chosen at compile time for each type a cell can hold. The last one
            // passes numbers and booleans on as they are, so a new cell type without its own
            // branch would end up there too.
            if constexpr (std::is_same_v<V, std::monostate>)
                return Row(nullptr);
            else if constexpr (std::is_same_v<V, QString>)
                return jsonOf(value);
            else if constexpr (std::is_same_v<V, QDate>)
                return jsonOf(isoDate(value));
            else if constexpr (std::is_same_v<V, QDateTime>)
                return dateOrNull(value);
            else
                return Row(value);
        },
        cell);
}

XlsxCell cellOf(const RowReader& r, const Row& value)
{
    if (value.is_null())
        return std::monostate {};
    if (value.is_string())
        return qstringOf(value.get<std::string>());
    if (value.is_boolean())
        return value.get<bool>();
    // A whole number past the signed range keeps its size as a real number instead of wrapping round.
    if (value.is_number_unsigned() && value.get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
        return static_cast<double>(value.get<quint64>());
    // is_number_integer is also true for unsigned numbers, so the range test above must come
    // first; what is left fits qint64. The general is_number test has to stay last, or a whole 5
    // would be read as the real 5.0.
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number())
        return value.get<double>();
    r.failAt("rows", QStringLiteral("a cell is neither text, number nor empty"));
}

} // namespace

AtkBookCodec::AtkBookCodec(std::shared_ptr<const Clock> clock)
    : clock_(std::move(clock))
{
}

AtkBook AtkBookCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    AtkBook book;
    book.id = r.requiredText("id");
    book.companyId = r.requiredText("company_id");
    book.companyName = r.text("company_name");
    const QString kind = r.text("kind", QStringLiteral("sales"));
    const std::optional<BookKind> known = bookKindFromName(kind);
    if (!known)
        r.failAt("kind", QStringLiteral("no such kind: ") + kind);
    book.kind = *known;
    book.period = r.requiredText("period");
    const Row rows = r.list("rows");
    for (const Row& sheetRow : rows) {
        if (!sheetRow.is_array())
            r.failAt("rows", QStringLiteral("a row is not a list"));
        XlsxRow cells;
        cells.reserve(qsizetype(sheetRow.size()));
        for (const Row& cell : sheetRow)
            cells.append(cellOf(r, cell));
        book.rows.append(std::move(cells));
    }
    // Read as 64 bits and checked before the cast, so a count such as 3000000000 is refused
    // instead of being squeezed into an int.
    const qint64 rowsCount = r.truncated("rows_count", 0);
    if (rowsCount < 0 || rowsCount > std::numeric_limits<int>::max())
        r.failAt("rows_count", QStringLiteral("out of range"));
    book.rowsCount = static_cast<int>(rowsCount);
    // The count and the total are taken as stored and not worked out again from the rows, so a
    // change to BookService's sums does not reach books already stored.
    book.total = r.number("total");
    book.source = r.text("source", QStringLiteral("registered"));
    book.vat = r.boolean("vat", true);
    book.createdAt = r.date("created_at");
    return book;
}

Row AtkBookCodec::toRow(const AtkBook& book) const
{
    Row rows = Row::array();
    for (const XlsxRow& sheetRow : book.rows) {
        Row cells = Row::array();
        for (const XlsxCell& cell : sheetRow)
            cells.push_back(cellJson(cell));
        rows.push_back(std::move(cells));
    }
    Row row = Row::object();
    row["id"] = jsonOf(book.id);
    row["company_id"] = jsonOf(book.companyId);
    row["company_name"] = jsonOf(book.companyName);
    row["kind"] = jsonOf(toName(book.kind));
    row["period"] = jsonOf(book.period);
    row["rows"] = std::move(rows);
    row["rows_count"] = book.rowsCount;
    row["total"] = book.total;
    row["source"] = jsonOf(book.source);
    row["vat"] = book.vat;
    // The stamp goes into the row only; the caller's book stays without a time. The clock's value
    // is wrapped in an optional so that both branches have the same type.
    row["created_at"] = dateOrNull(book.createdAt ? book.createdAt : std::optional(clock_->now()));
    return row;
}

} // namespace merivane
