/*
 * Checks how a date leads to the month being closed, its deadline and the text keys of months and
 * quarters, and which keys can be read back as a month. Months are represented by their first day.
 */
#include "features/books/domain/periods.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(Periods, ClosingMonthDeadlineAndKeys)
{
    EXPECT_EQ(Periods::closingMonth(QDate(2026, 3, 3)), QDate(2026, 2, 1));
    EXPECT_EQ(Periods::closingMonth(QDate(2025, 1, 15)), QDate(2024, 12, 1)) << "January closes December";
    EXPECT_EQ(Periods::closingDeadline(QDate(2026, 3, 3)), QDate(2026, 3, 20));
    // The dates lie at the edges of quarters: 1 April opens T2, 30 September still belongs to T3.
    EXPECT_EQ(Periods::quarterKey(QDate(2025, 4, 1)), "2025-T2");
    EXPECT_EQ(Periods::quarterKey(QDate(2025, 9, 30)), "2025-T3");
    EXPECT_EQ(Periods::quarterKey(QDate(2025, 12, 31)), "2025-T4");
    EXPECT_EQ(Periods::monthKey(QDate(2024, 12, 31)), "2024-12");
    EXPECT_EQ(Periods::monthKey(QDate(2025, 3, 5)), "2025-03");
}

TEST(Periods, ParseMonthTakesOnlyFourDigitsHyphenTwoDigits)
{
    struct Case {
        const char* key;
        std::optional<QDate> month;
    };
    // Month numbers outside 1 to 12 roll over into the neighbouring year: month 0 of 2025 is
    // December 2024, month 14 is February 2026. The key with a trailing newline matters because a
    // regular expression ending in $ would let it through.
    for (const Case& c : {Case {"2025-06", QDate(2025, 6, 1)},
                          Case {"2025-00", QDate(2024, 12, 1)}, // the month number is not checked
                          Case {"2025-14", QDate(2026, 2, 1)},
                          Case {"2024-13", QDate(2025, 1, 1)},
                          Case {"2026-1", std::nullopt},
                          Case {"2026-01 ", std::nullopt},
                          Case {" 2026-01", std::nullopt},
                          Case {"2026-01\n", std::nullopt},
                          Case {"26-01", std::nullopt},
                          Case {"2025-03-01", std::nullopt},
                          Case {"2025/03", std::nullopt},
                          Case {"２０２５-03", std::nullopt}, // digits of another width are no month
                          Case {"", std::nullopt}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Periods::parseMonth(QString::fromUtf8(c.key)), c.month);
    }
}
