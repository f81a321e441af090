/*
 * Pins down how amounts, dates and ids are written and how typed amounts are read back. Output
 * groups thousands with points and puts a comma before the decimals, while parsing also accepts
 * the opposite convention and has to decide what a lone point means. Most tests are tables of
 * cases, traced by name or input so that a failure tells which one broke. Rounding differs between
 * cents and formatMoney, and the cases fix that difference on purpose.
 */
#include "core/utils/formats.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <cmath>

using namespace merivane;

namespace {
// The space is a no-break one, which keeps the amount and the sign on one line; an ordinary space
// would fail the comparisons.
const QString kEuroSuffix = QStringLiteral("\u00A0€");
}

// Rounding works on the double product, so 1.005 (held as 1.00499…) rounds down while 2.675 rounds up.
TEST(Cents, RoundsTheDoubleProductHalfAwayFromZero)
{
    struct Case { const char* name; double value; double rounded; };
    for (const Case& c : {Case {"1.005 is 100.4999… cents", 1.005, 1.0},
                          Case {"2.675 is exactly 267.5 cents", 2.675, 2.68},
                          Case {"negative half rounds away from zero", -0.125, -0.13},
                          Case {"positive half rounds away from zero", 0.125, 0.13},
                          Case {"an integer stays itself", 7, 7.0},
                          Case {"a large amount", 1234567.891, 1234567.89}}) {
        SCOPED_TRACE(c.name);
        // Compares within a few units in the last place, because a rounded amount such as 2.68 has
        // no exact double.
        EXPECT_DOUBLE_EQ(cents(c.value), c.rounded);
    }
}

TEST(FormatMoney, GroupsWithPointsAndShowsTwoDecimalsAndTheEuro)
{
    struct Case { const char* name; double value; bool symbol; QString text; };
    // A fraction that rounds to 100 must carry: 0.995 scales to 99.5, rounds to 100 and becomes
    // one more whole euro, not "0,100". The sign is settled after rounding, so -0.01 keeps its
    // minus and -0.001 loses it.
    for (const Case& c : {Case {"grouping", 1234.5, true, "1.234,50" + kEuroSuffix},
                          Case {"negative keeps the leading zero", -0.01, true, "-0,01" + kEuroSuffix},
                          Case {"negative half", -0.5, true, "-0,50" + kEuroSuffix},
                          Case {"zero", 0, true, "0,00" + kEuroSuffix},
                          // The fraction 0.67499… is scaled on its own, unlike cents(2.675) = 2.68.
                          Case {"fraction rounded apart", 2.675, true, "2,67" + kEuroSuffix},
                          Case {"fraction carries into the integer", 0.995, true, "1,00" + kEuroSuffix},
                          Case {"half a cent rounds up", 0.125, true, "0,13" + kEuroSuffix},
                          Case {"millions without symbol, no trailing space", 1000000, false, "1.000.000,00"},
                          Case {"negative millions", -1234567.891, true, "-1.234.567,89" + kEuroSuffix},
                          // A remainder of arithmetic below half a cent is zero, never "-0,00".
                          Case {"negative dust shows as zero", -0.001, true, "0,00" + kEuroSuffix}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatMoney(c.value, c.symbol), c.text);
    }
}

TEST(FormatNumber, UsesTheGivenNumberOfDecimals)
{
    struct Case { double value; int decimals; QString text; };
    // Rounding comes before grouping: 999.5 without decimals becomes 1000 and only then gains its
    // point, "1.000". Short fractions are padded, as 0.25 to "0,2500".
    for (const Case& c : {Case {1234.5, 2, "1.234,50"}, Case {1234.5, 0, "1.235"}, Case {0.25, 4, "0,2500"},
                          Case {-12.3456, 3, "-12,346"}, Case {999.5, 0, "1.000"}}) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(formatNumber(c.value, c.decimals), c.text);
    }
    // A value that is no amount at all shows as such instead of failing the whole list.
    EXPECT_EQ(formatMoney(std::nan(""), false), "nan");
    EXPECT_EQ(formatNumber(-INFINITY), "-inf");
}

TEST(ParseAmount, ReadsTheMarksOfEitherConvention)
{
    struct Case { QString typed; double value; };
    // With both marks present the last one is the decimal mark; a mark that repeats can only
    // group. A lone comma is always decimal, so "0,125" is an eighth, whereas a lone point before
    // three digits groups, so "1.234" is 1234. Spaces, no-break spaces and the euro sign are
    // skipped, and an exponent is accepted.
    for (const Case& c : {Case {"1,234.50", 1234.5}, Case {"1.234,50", 1234.5}, Case {"12,5", 12.5},
                          Case {"1,000,000", 1000000}, Case {"1.000.000", 1000000}, Case {"1.234", 1234},
                          Case {"1.5", 1.5}, Case {"1.2345", 1.2345}, Case {"€ 1 234,56", 1234.56},
                          Case {"1\u00A0234,56\u00A0€", 1234.56}, Case {"-5", -5}, Case {"-1.234", -1234},
                          Case {"0,125", 0.125}, Case {".5", 0.5}, Case {"1e3", 1000},
                          Case {"+2,5E-1", 0.25}}) {
        SCOPED_TRACE(c.typed.toStdString());
        const std::optional<double> value = parseAmountOrNull(c.typed);
        // Stops the test here, since reading an empty optional below would be undefined.
        ASSERT_TRUE(value.has_value());
        EXPECT_DOUBLE_EQ(*value, c.value);
    }
}

// One point before three digits is a thousands separator only where a thousands group can end:
// "0.125" is an eighth, not 125, and "1234.567" keeps its decimals.
TEST(ParseAmount, ReadsAPointBeforeThreeDigitsAsDecimalsWhenItCannotGroupThousands)
{
    struct Case { QString typed; double value; };
    // A group is led by one to three digits without a leading zero. "1234.567" has four and
    // "012.345" starts with zero, so both keep decimals, while "999.999" qualifies and reads as
    // 999999.
    for (const Case& c : {Case {"0.125", 0.125}, Case {"-0.125", -0.125}, Case {"1234.567", 1234.567},
                          Case {"012.345", 12.345}, Case {"1.2e5", 120000}, Case {"999.999", 999999}}) {
        SCOPED_TRACE(c.typed.toStdString());
        const std::optional<double> value = parseAmountOrNull(c.typed);
        ASSERT_TRUE(value.has_value());
        EXPECT_DOUBLE_EQ(*value, c.value);
    }
}

TEST(ParseAmount, GivesNothingForTextWithoutAnAmount)
{
    // One bad character refuses the whole text; no leading number is salvaged from "12 €x".
    // "1e999" overflows a double and is refused like "inf", so a result is always finite.
    for (const QString& typed : {QString("abc"), QString("1-2"), QString(""), QString("€"), QString("   "),
                                 QString("1,2.3.4,5x"), QString("nan"), QString("inf"), QString("1e999"),
                                 QString("12 €x"), QString("."), QString("-"), QString("1e"), QString("e5"),
                                 QString("1e+"), QString("--1"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        EXPECT_FALSE(parseAmountOrNull(typed).has_value());
        // parseAmount turns the same failures into 0, which cannot be told from a typed zero; use
        // parseAmountOrNull where that matters.
        EXPECT_EQ(parseAmount(typed), 0.0);
    }
    EXPECT_EQ(parseAmount("12,5"), 12.5);
}

TEST(DateFormats, WriteZeroPaddedNumericFields)
{
    // The 59 seconds show that minutes are cut off, not rounded: 14:07:59 is written 14:07.
    const QDateTime moment(QDate(2026, 3, 5), QTime(14, 7, 59));
    EXPECT_EQ(formatDate(QDate(2026, 3, 5)), "05.03.2026");
    EXPECT_EQ(formatDate(moment), "05.03.2026");
    EXPECT_EQ(formatDateTime(moment), "05.03.2026 14:07");
    EXPECT_EQ(isoDate(QDate(2026, 3, 5)), "2026-03-05");
    EXPECT_EQ(isoDate(moment), "2026-03-05");
}

TEST(DateFormats, NameTheMonthInTheUiLanguage)
{
    // A two-digit day serves all languages here; the single-digit 5 March below shows that this
    // format does not pad the day.
    const QDate day(2026, 12, 13);
    EXPECT_EQ(formatMonth(day, "sq"), "dhjetor 2026");
    EXPECT_EQ(formatMonth(day, "en"), "December 2026");
    EXPECT_EQ(formatMonth(QDateTime(day, QTime(9, 0)), "en"), "December 2026");
    // Serbian in the Latin script of the rest of the interface, never Qt's Cyrillic default.
    EXPECT_EQ(formatMonth(day, "sr"), "decembar 2026.");
    // Serbian puts a point after the year, but the day and month form has none.
    EXPECT_EQ(formatMonth(QDate(2026, 2, 1), "sr"), "februar 2026.");
    EXPECT_EQ(formatDayMonth(day, "sq"), "13 dhjetor");
    EXPECT_EQ(formatDayMonth(day, "en"), "13 December");
    EXPECT_EQ(formatDayMonth(QDate(2026, 3, 5), "sr"), "5 mart");
}

TEST(MonthBounds, RunFromTheFirstToTheLastDayOfTheMonth)
{
    // 2028 is a leap year, so every day of February, the 29th included, must give the same two
    // bounds.
    for (int day = 1; day <= 29; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(endOfMonth(QDate(2028, 2, day)), QDate(2028, 2, 29));
        EXPECT_EQ(startOfMonth(QDate(2028, 2, day)), QDate(2028, 2, 1));
    }
    EXPECT_EQ(endOfMonth(QDate(2026, 12, 5)), QDate(2026, 12, 31));
    EXPECT_EQ(endOfMonth(QDate(2026, 2, 5)), QDate(2026, 2, 28));
    // Given a date-time, both bounds are midnights. The end is the start of the last day, so 30
    // April at 15:30 lies after it and a plain comparison would leave that afternoon out.
    const QDateTime afternoon(QDate(2026, 4, 17), QTime(15, 30));
    EXPECT_EQ(startOfMonth(afternoon), QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
    EXPECT_EQ(endOfMonth(afternoon), QDateTime(QDate(2026, 4, 30), QTime(0, 0)));
}

TEST(NewId, IsARandomLowerCaseVersion4Uuid)
{
    // The fixed 4 is the version digit, and the group after it must begin with 8, 9, a or b, the
    // variant bits of a random UUID.
    static const QRegularExpression shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString id = newId();
        ASSERT_TRUE(shape.match(id).hasMatch()) << id.toStdString();
        seen.insert(id);
    }
    // A repeated id would collapse in the set and leave fewer than 1000.
    EXPECT_EQ(seen.size(), 1000);
}
