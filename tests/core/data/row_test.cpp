#include "core/data/row.h"
#include "support/local_zone.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

using merivane::testing::LocalZone;

QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms), Qt::LocalTime);
}

} // namespace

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
        EXPECT_EQ(read->timeSpec(), Qt::LocalTime);
        EXPECT_EQ(read->toMSecsSinceEpoch(), c.expected.toMSecsSinceEpoch());
        EXPECT_EQ(*read, c.expected);
    }
    EXPECT_EQ(dateOf(Row(nullptr)), std::nullopt);
}

TEST(RowConversions, DateOfRejectsWhatIsNotAnIsoDate)
{
    for (const Row& bad : {Row("yesterday"), Row("2024-02-30"), Row("2024-03-05T25:00:00"), Row("05.03.2024"),
                           Row(""), Row(20240305), Row(true)}) {
        SCOPED_TRACE(bad.dump());
        EXPECT_THROW(dateOf(bad), CodecError);
    }
}

TEST(RowConversions, IsoOfWritesLocalMidnightAsTheDayAndEverythingElseAsUtc)
{
    const LocalZone zone("Europe/Tirane");
    const QDateTime midnight = local(2024, 3, 5);
    EXPECT_EQ(isoOf(midnight), QStringLiteral("2024-03-05"));
    EXPECT_EQ(isoOf(midnight.addMSecs(1)), QStringLiteral("2024-03-04T23:00:00.001Z"));
    EXPECT_EQ(isoOf(local(2024, 3, 5, 14, 30)), QStringLiteral("2024-03-05T13:30:00.000Z"));
    EXPECT_EQ(isoOf(QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC)), QStringLiteral("2024-03-05T00:00:00.000Z"))
        << "a UTC midnight is an instant, not a day";
    EXPECT_EQ(isoOf(local(812, 1, 2)), QStringLiteral("0812-01-02"));
    EXPECT_EQ(isoOf(std::optional<QDateTime>()), std::nullopt);
}

TEST(RowConversions, WhatIsoOfWritesDateOfReadsBackAsTheSameMoment)
{
    const LocalZone zone("America/New_York");
    for (const QDateTime& moment : {local(2024, 3, 5), local(2024, 3, 10, 3, 30), local(2024, 11, 3, 1, 15, 59, 999)}) {
        SCOPED_TRACE(moment.toString(Qt::ISODateWithMs).toStdString());
        const auto back = dateOf(jsonOf(*isoOf(moment)));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->toMSecsSinceEpoch(), moment.toMSecsSinceEpoch());
    }
}

TEST(RowReader, NamesTheTableAndColumnOfWhatItCannotRead)
{
    const Row row = Row::parse(R"({"id":"e1","date":"someday","number":2.5,"lines":{}})");
    const RowReader r(row, QStringLiteral("journal_entries"));
    EXPECT_EQ(r.requiredText("id"), QStringLiteral("e1"));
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
