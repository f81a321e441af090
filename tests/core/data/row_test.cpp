/*
 * Checks how stored JSON values become numbers, days and moments, and how moments are written
 * back. Free functions such as numOf, dateOf and isoOf convert single values, while RowReader
 * reads columns by name and adds the table and column to its errors. Bad input has to end in a
 * CodecError, never in a silently altered value, whereas null is a legal empty value. Tests that
 * depend on local time set up a LocalZone first, because the expected moments are built in the
 * zone then in force.
 */
#include "core/data/row.h"
#include "core/data/row_reading.h"
#include "support/local_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <ctime>

using namespace merivane;

namespace {

using merivane::testing::LocalZone;

// Builds a moment in the process's local zone, so it must be called after the test's LocalZone is
// set up.
QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms), Qt::LocalTime);
}

} // namespace

// Null counts as zero, but nothing is coerced: the text "12" is not parsed and true does not
// become 1.
TEST(RowConversions, NumOfReadsIntegersRealsAndNullAndRejectsTheRest)
{
    EXPECT_EQ(numOf(Row(nullptr)), 0.0);
    EXPECT_EQ(numOf(Row(100)), 100.0);
    EXPECT_EQ(numOf(Row(-2.5)), -2.5);
    for (const Row& bad : {Row("12"), Row(true), Row::array(), Row::object()}) {
        SCOPED_TRACE(bad.dump());
        EXPECT_THROW(numOf(bad), CodecError);
    }
}

TEST(RowConversions, DateOfReadsDaysLocalTimesAndInstants)
{
    const LocalZone zone("Europe/Tirane"); // UTC+1 in March
    struct Case {
        const char* text;
        QDateTime expected;
    };
    // A text without an offset is local time, and one with an offset is converted: 12:15 at +03:00
    // is 09:15 UTC and so 10:15 here. 23:00 UTC on the 4th is local midnight of the 5th. Digits
    // beyond milliseconds are cut, so .123456 becomes 123 ms.
    for (const Case& c : {
             Case {"2024-03-05", local(2024, 3, 5)},
             Case {"2024-03-05T10:15:30", local(2024, 3, 5, 10, 15, 30)},
             Case {"2024-03-05 10:15:30.250", local(2024, 3, 5, 10, 15, 30, 250)},
             Case {"2024-03-04T23:00:00.000Z", local(2024, 3, 5)},
             Case {"2024-03-05T09:15:00.123456+00:00", local(2024, 3, 5, 10, 15, 0, 123)},
             Case {"2024-03-05T12:15:00+03:00", local(2024, 3, 5, 10, 15)},
         }) {
        SCOPED_TRACE(c.text);
        const auto read = dateOf(Row(c.text));
        ASSERT_TRUE(read.has_value());
        // Comparing two QDateTime values compares moments, so a result left in UTC would pass the
        // checks below; the local time spec needs its own check.
        EXPECT_EQ(read->timeSpec(), Qt::LocalTime);
        EXPECT_EQ(read->toMSecsSinceEpoch(), c.expected.toMSecsSinceEpoch());
        EXPECT_EQ(*read, c.expected);
    }
    EXPECT_EQ(dateOf(Row(nullptr)), std::nullopt);
}

TEST(RowConversions, DateOfRejectsWhatIsNotAnIsoDate)
{
    // Covers a well-formed day that does not exist (30 February), an hour past 24, a day-first
    // notation, and a number whose digits merely look like a date.
    for (const Row& bad : {Row("yesterday"), Row("2024-02-30"), Row("2024-03-05T25:00:00"), Row("05.03.2024"),
                           Row(""), Row(20240305), Row(true)}) {
        SCOPED_TRACE(bad.dump());
        EXPECT_THROW(dateOf(bad), CodecError);
    }
}

// The limit is the four-digit year from 0001 to 9999, and it applies to the local date after
// conversion, not to the year in the text.
TEST(RowConversions, DateOfTakesOnlyTheYearsIsoOfCanWriteBack)
{
    const LocalZone zone("Europe/Tirane"); // UTC+1 in winter
    for (const char* bad : {"-0001-03-05", "-2024-03-05T10:00:00Z", "10000-01-01", "+12024-03-05",
                            // the last hour of 9999 in UTC is already 10000 here
                            "9999-12-31T23:30:00Z"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(dateOf(Row(bad)), CodecError);
    }
    // 22:59:59 UTC is 23:59:59 local time on the last day of 9999, so it is just inside the range.
    // Each edge must also survive being written and read again.
    for (const char* edge : {"0001-01-01", "9999-12-31", "9999-12-31T22:59:59Z"}) {
        SCOPED_TRACE(edge);
        const auto read = dateOf(Row(edge));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(dateOf(Row(isoOf(read)->toStdString())), read);
    }
}

TEST(RowConversions, IsoOfWritesLocalMidnightAsTheDayAndEverythingElseAsUtc)
{
    const LocalZone zone("Europe/Tirane");
    const QDateTime midnight = local(2024, 3, 5);
    // Midnight becomes a bare day with no zone. One millisecond later the value is an instant, and
    // its UTC text carries the previous date because local time is an hour ahead.
    EXPECT_EQ(isoOf(midnight), QStringLiteral("2024-03-05"));
    EXPECT_EQ(isoOf(midnight.addMSecs(1)), QStringLiteral("2024-03-04T23:00:00.001Z"));
    EXPECT_EQ(isoOf(local(2024, 3, 5, 14, 30)), QStringLiteral("2024-03-05T13:30:00.000Z"));
    EXPECT_EQ(isoOf(QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC)), QStringLiteral("2024-03-05T00:00:00.000Z"))
        << "a UTC midnight is an instant, not a day";
    // The year is padded to four digits, as dateOf needs to read it back.
    EXPECT_EQ(isoOf(local(812, 1, 2)), QStringLiteral("0812-01-02"));
    EXPECT_EQ(isoOf(std::optional<QDateTime>()), std::nullopt);
}

TEST(RowConversions, WhatIsoOfWritesDateOfReadsBackAsTheSameMoment)
{
    const LocalZone zone("America/New_York");
    // The last two moments lie next to clock changes: 03:30 follows the hour skipped on 10 March,
    // and 01:15 on 3 November happens twice. Writing the UTC instant keeps the two apart, where a
    // local text could not.
    for (const QDateTime& moment : {local(2024, 3, 5), local(2024, 3, 10, 3, 30), local(2024, 11, 3, 1, 15, 59, 999)}) {
        SCOPED_TRACE(moment.toString(Qt::ISODateWithMs).toStdString());
        const auto back = dateOf(jsonOf(*isoOf(moment)));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->toMSecsSinceEpoch(), moment.toMSecsSinceEpoch());
    }
}

TEST(RowReader, NamesTheTableAndColumnOfWhatItCannotRead)
{
    // Each column breaks a different reader: a text that is no date, a number with a fraction and
    // an object where a list is expected.
    const Row row = Row::parse(R"({"id":"e1","date":"someday","number":2.5,"lines":{}})");
    const RowReader r(row, QStringLiteral("journal_entries"));
    EXPECT_EQ(r.requiredText("id"), QStringLiteral("e1"));
    // An absent column gives the fallback, or zero where none is passed; only the required readers
    // refuse it.
    EXPECT_EQ(r.text("missing", QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(r.number("missing"), 0.0);
    EXPECT_EQ(r.integer("missing", 7), 7);
    try {
        r.requiredDate("date");
        FAIL() << "an unreadable date must fail the read";
    } catch (const CodecError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("journal_entries.date: not a date: \"someday\""));
    }
    EXPECT_THROW(r.requiredText("company_id"), CodecError);
    EXPECT_THROW(r.integer("number"), CodecError);
    EXPECT_THROW(r.list("lines"), CodecError);
}

// Numbers from outside once reached integers through plain casts: undefined for 1e19 or 1e300.
TEST(RowReader, WholeNumbersOutOfRangeAreReadErrorsNamingTheColumn)
{
    struct Case {
        const char* json;
        std::optional<int> integer;      // none: refused
        std::optional<qint64> truncated; // none: refused
    };
    // integer refuses fractions while truncated cuts them toward zero, so 37.9 gives 37 and -2.5
    // gives -2, not -3. A real with a whole value, such as -7.0, suits both. 2147483648 is one
    // past the largest int and only truncated takes it. 10000000000000000000 still fits an
    // unsigned 64-bit integer, so a plain cast to a signed one would turn it negative.
    for (const Case& c : {
             Case {"42", 42, 42},
             Case {"-7.0", -7, -7},
             Case {"37.9", std::nullopt, 37},
             Case {"-2.5", std::nullopt, -2},
             Case {"2147483647", 2147483647, 2147483647},
             Case {"2147483648", std::nullopt, 2147483648LL},
             Case {"9223372036854775807", std::nullopt, std::numeric_limits<qint64>::max()},
             Case {"10000000000000000000", std::nullopt, std::nullopt},
             Case {"1e19", std::nullopt, std::nullopt},
             Case {"-1e19", std::nullopt, std::nullopt},
             Case {"9.2233720368547758e18", std::nullopt, std::nullopt}, // 2^63, one past the largest
             Case {"1e300", std::nullopt, std::nullopt},
             Case {"\"12\"", std::nullopt, std::nullopt},
         }) {
        SCOPED_TRACE(c.json);
        const Row row = Row::parse(std::string(R"({"n":)") + c.json + "}");
        const RowReader r(row, QStringLiteral("coupons"));
        if (c.integer) {
            EXPECT_EQ(r.integer("n"), *c.integer);
        } else {
            EXPECT_THROW(r.integer("n"), CodecError);
        }
        if (c.truncated) {
            EXPECT_EQ(r.truncated("n"), *c.truncated);
        } else {
            try {
                r.truncated("n");
                // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave
                // the test.
                ADD_FAILURE() << "read as a number";
            } catch (const CodecError& e) {
                EXPECT_EQ(e.column(), QStringLiteral("n"));
                EXPECT_EQ(e.table(), QStringLiteral("coupons"));
            }
        }
    }
}

// A day column written as an instant must read as the local day, not the UTC one.
TEST(RowReading, LocalDayOfIsTheLocalDayOfTheStoredMoment)
{
    const LocalZone zone("Europe/Tirane"); // UTC+1 in March
    // 23:30 UTC on the 4th is 00:30 local time on the 5th. A null column and an absent one both
    // read as no day, while unreadable text is an error.
    const Row row = Row::parse(R"({"bare":"2024-03-05","instant":"2024-03-04T23:30:00.000Z","none":null,"bad":"someday"})");
    const RowReader r(row, QStringLiteral("fixed_assets"));
    EXPECT_EQ(localDayOf(r, "bare"), QDate(2024, 3, 5));
    EXPECT_EQ(localDayOf(r, "instant"), QDate(2024, 3, 5));
    EXPECT_EQ(localDayOf(r, "none"), std::nullopt);
    EXPECT_EQ(localDayOf(r, "missing"), std::nullopt);
    try {
        localDayOf(r, "bad");
        FAIL() << "an unreadable day must fail the read";
    } catch (const CodecError& e) {
        EXPECT_EQ(e.column(), QStringLiteral("bad"));
    }
}

// Counts and codes kept in an int once wrapped silently when the stored number was larger.
TEST(RowReading, WholeIntOfCutsFractionsAndRefusesWhatAnIntCannotHold)
{
    struct Case {
        const char* json;
        std::optional<int> read; // none: refused
    };
    // Null gives the fallback of 40 that the calls below pass. Both ends of the int range are read
    // exactly, and the first number beyond either end is refused.
    for (const Case& c : {
             Case {"null", 40},
             Case {"37.9", 37},
             Case {"-2.5", -2},
             Case {"2147483647", 2147483647},
             Case {"-2147483648", std::numeric_limits<int>::min()},
             Case {"2147483648", std::nullopt},
             Case {"-2147483649", std::nullopt},
             Case {"1e19", std::nullopt},
         }) {
        SCOPED_TRACE(c.json);
        const Row row = Row::parse(std::string(R"({"n":)") + c.json + "}");
        const RowReader r(row, QStringLiteral("employees"));
        if (c.read) {
            EXPECT_EQ(wholeIntOf(r, "n", 40), *c.read);
            continue;
        }
        try {
            wholeIntOf(r, "n", 40);
            ADD_FAILURE() << "read as an int";
        } catch (const CodecError& e) {
            EXPECT_EQ(e.column(), QStringLiteral("n"));
            EXPECT_EQ(e.table(), QStringLiteral("employees"));
        }
    }
}

// A local time in the hour skipped when clocks go forward was read as an invalid moment, which the
// codecs then wrote back as null: reading and saving a record erased its date.
TEST(RowConversions, ALocalTimeInTheSpringForwardGapReadsAsTheFirstValidTimeAfterIt)
{
    const LocalZone zone("Europe/Belgrade"); // 02:00 → 03:00 on 30 March 2025
    struct Case {
        const char* text;
        QDateTime expected;
    };
    // Every time inside the gap reads as 03:00, the moment the gap ends, and is not moved on by an
    // hour: 02:30 does not become 03:30. The last two cases stand on either side of the gap and
    // must stay as they are.
    for (const Case& c : {Case {"2025-03-30T02:30:00", local(2025, 3, 30, 3, 0)},
                          Case {"2025-03-30T02:00:00", local(2025, 3, 30, 3, 0)},
                          Case {"2025-03-30T02:59:59.999", local(2025, 3, 30, 3, 0)},
                          Case {"2025-03-30T01:59:00", local(2025, 3, 30, 1, 59)},
                          Case {"2025-03-30T03:00:00", local(2025, 3, 30, 3, 0)}}) {
        SCOPED_TRACE(c.text);
        const auto read = dateOf(Row(c.text));
        ASSERT_TRUE(read.has_value());
        ASSERT_TRUE(read->isValid());
        EXPECT_EQ(read->toMSecsSinceEpoch(), c.expected.toMSecsSinceEpoch());
        // The round trip is the point here: 03:00 summer time is written as 01:00 UTC and must
        // read back as the same moment.
        const auto written = isoOf(read);
        ASSERT_TRUE(written.has_value()) << "written back as null";
        EXPECT_EQ(dateOf(jsonOf(*written))->toMSecsSinceEpoch(), c.expected.toMSecsSinceEpoch());
    }
}
