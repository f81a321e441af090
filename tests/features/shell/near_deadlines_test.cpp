#include "features/shell/domain/near_deadlines.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

const ClientDeadlineFacts vatOnly {false, false, false, true};

QDateTime at(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

Deadline instalment(const char* title, QDate due)
{
    return Deadline {QStringLiteral("ATK"), QString::fromUtf8(title), QDateTime(due, QTime(0, 0)), QStringLiteral("1/12")};
}

} // namespace

TEST(NearDeadlines, OneObligationOwedByManyClientsCountsOnce)
{
    // The VAT return of February is due on Thursday 20 March 2025.
    const QList<ClientDeadlineFacts> tenClients(10, vatOnly);
    EXPECT_EQ(nearDeadlineCount(tenClients, {}, at(2025, 3, 17, 9)), 1);
    // Payroll and rent withholding on Monday 17 March (the 15th is a Saturday) add two more keys.
    EXPECT_EQ(nearDeadlineCount({vatOnly, {true, true, false, false}}, {}, at(2025, 3, 15, 9)), 3);
}

TEST(NearDeadlines, CountsFromFiveCalendarDaysAheadToTheEndOfTheDueDay)
{
    // VAT due Thursday 20 March 2025; the hour of the day never matters.
    struct Case {
        const char* name;
        QDateTime now;
        int count;
    };
    const Case cases[] = {
        {"six days ahead, late evening", at(2025, 3, 14, 23, 59), 0},
        {"five days ahead, just after midnight", at(2025, 3, 15, 0, 1), 1},
        {"on the due day, late evening", at(2025, 3, 20, 23, 59), 1},
        {"from midnight of the next day", at(2025, 3, 21, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nearDeadlineCount({vatOnly}, {}, c.now), c.count);
    }
}

TEST(NearDeadlines, LooksIntoNextMonthAtTheEndOfThisOne)
{
    // On 28 March 2025 the March obligations are past except the annual return (Monday 31 March);
    // nothing of April is within five days, the IL advance falls on 15 April.
    EXPECT_EQ(nearDeadlineCount({{false, false, false, false}}, {}, at(2025, 3, 28, 8)), 1);
    // On 12 January 2026 a payroll client owes WM and the IL advance on the 15th.
    EXPECT_EQ(nearDeadlineCount({{true, false, false, false}}, {}, at(2026, 1, 12, 8)), 2);
}

TEST(NearDeadlines, AgreementInstalmentsCountOncePerTitleAndDay)
{
    const QDate soon(2025, 5, 14);
    const QList<Deadline> instalments {instalment("Kësti 3/12 · marrëveshja me ATK (TVSH)", soon),
                                       instalment("Kësti 3/12 · marrëveshja me ATK (TVSH)", soon),
                                       instalment("Kësti 1/6 · marrëveshja me ATK", soon),
                                       instalment("Kësti 4/12 · marrëveshja me ATK (TVSH)", QDate(2025, 6, 14))};
    EXPECT_EQ(nearDeadlineCount({}, instalments, at(2025, 5, 12, 10)), 2);
}
