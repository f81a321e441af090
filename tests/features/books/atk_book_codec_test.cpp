/*
 * Carries a tax book to a table row and back through a codec whose clock stands still, so even the
 * time it fills in can be compared as text. The first test takes a full book through its row and
 * the row's JSON text. The second reads hand-written rows: sparse ones have to come back with
 * defaults, broken ones have to raise CodecError naming the table and column. No state is shared,
 * since codec() builds a new codec for each call.
 */
#include "features/books/domain/atk_book_codec.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

AtkBookCodec codec()
{
    // A book without a creation time gets this instant, so the last check of the first test
    // depends on it.
    return AtkBookCodec(std::make_shared<FixedClock>(QDateTime(QDate(2025, 4, 1), QTime(10, 0), Qt::UTC)));
}

} // namespace

TEST(AtkBookCodec, WritesAndReadsBackTheSameBook)
{
    AtkBook book;
    book.companyId = QStringLiteral("c7");
    book.companyName = QStringLiteral("Qendra");
    book.kind = BookKind::purchases;
    book.period = QStringLiteral("2025-03");
    book.id = AtkBook::idFor(book.companyId, book.kind, book.period);
    // The cells mix text, null, whole numbers and a real. The 40 beside 12.35 in the same column
    // shows whether the number type is kept per cell.
    book.rows = {{QStringLiteral("Nr."), QStringLiteral("Data"), std::monostate {}},
                 {qint64(1), QStringLiteral("03.03.2025"), 12.35},
                 {qint64(2), QStringLiteral("17.03.2025"), qint64(40)}};
    book.rowsCount = 2;
    book.total = 52.35;
    book.source = QStringLiteral("upload");
    book.vat = false;
    // QDateTime equality compares instants, so the local time set here still matches if the codec
    // returns another time zone.
    book.createdAt = QDateTime(QDate(2025, 4, 1), QTime(9, 12), Qt::UTC).toLocalTime();

    EXPECT_EQ(book.id, "c7:purchases:2025-03");
    const Row row = codec().toRow(book);
    EXPECT_EQ(row["rows"].dump(), R"([["Nr.","Data",null],[1,"03.03.2025",12.35],[2,"17.03.2025",40]])");
    // Going through dump() and parse() leaves only the JSON text to tell 40 from 12.35.
    EXPECT_EQ(codec().fromRow(Row::parse(row.dump())), book) << "whole numbers stay whole, reals real";

    book.createdAt.reset();
    EXPECT_EQ(codec().toRow(book)["created_at"], "2025-04-01T10:00:00.000Z");
}

TEST(AtkBookCodec, ReadsMissingColumnsAsTheirDefaultsAndRefusesBrokenRows)
{
    const AtkBook sparse = codec().fromRow(Row::parse(R"({"id":"c7:sales:2025-T1","company_id":"c7","period":"2025-T1"})"));
    EXPECT_EQ(sparse.kind, BookKind::sales);
    EXPECT_EQ(sparse.source, "registered");
    EXPECT_TRUE(sparse.vat);
    EXPECT_EQ(sparse.companyName, "");
    EXPECT_TRUE(sparse.rows.isEmpty());
    EXPECT_EQ(sparse.rowsCount, 0);
    // A fraction is cut off, not rounded: 3.9 gives 3.
    EXPECT_EQ(codec().fromRow(Row::parse(R"({"id":"x","company_id":"c7","period":"2025-03","rows_count":3.9})")).rowsCount, 3);
    // A whole number too big for a signed cell keeps its size instead of wrapping to a negative one.
    const AtkBook huge = codec().fromRow(Row::parse(R"({"id":"x","company_id":"c7","period":"2025-03","rows":[[18446744073709551615]]})"));
    // Checked first because std::get throws on the wrong alternative. The value is 2^64 - 1, which
    // would wrap to -1 in a qint64.
    ASSERT_TRUE(std::holds_alternative<double>(huge.rows.at(0).at(0)));
    EXPECT_DOUBLE_EQ(std::get<double>(huge.rows.at(0).at(0)), 18446744073709551615.0);

    struct Case {
        const char* row;
        const char* column;
    };
    // Each row breaks one column: an unknown kind, a row that is no array, an object as a cell, a
    // negative count, a missing period, a numeric id.
    for (const Case& c : {Case {R"({"id":"x","company_id":"c7","period":"2025-03","kind":"returns"})", "kind"},
                          Case {R"({"id":"x","company_id":"c7","period":"2025-03","rows":[["a"],"b"]})", "rows"},
                          Case {R"({"id":"x","company_id":"c7","period":"2025-03","rows":[[{"a":1}]]})", "rows"},
                          Case {R"({"id":"x","company_id":"c7","period":"2025-03","rows_count":-1})", "rows_count"},
                          Case {R"({"id":"x","company_id":"c7"})", "period"},
                          Case {R"({"id":7,"company_id":"c7","period":"2025-03"})", "id"}}) {
        SCOPED_TRACE(c.row);
        try {
            codec().fromRow(Row::parse(c.row));
            // Reached only when fromRow returned normally. It doesn't end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "read a broken row";
        } catch (const CodecError& e) {
            EXPECT_EQ(e.table(), "atk_books");
            EXPECT_EQ(e.column(), QString::fromLatin1(c.column));
        }
    }
}
