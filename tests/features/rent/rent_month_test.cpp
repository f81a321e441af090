// The rent page's month: which leases count in its WR figures and how many are still to post.
#include "features/rent/domain/rent_month.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

QDateTime monthDay(int year, int month, int d)
{
    return QDateTime(QDate(year, month, d), QTime(0, 0));
}

RentContract lease(const char* id, double rent, bool withholds, QDateTime startsOn)
{
    RentContract l;
    l.id = QString::fromLatin1(id);
    l.companyId = QStringLiteral("co-7");
    l.monthlyRent = rent;
    l.withholds = withholds;
    l.startsOn = startsOn;
    return l;
}

} // namespace

TEST(RentMonth, TotalsTheLeasesCoveringTheMonth)
{
    const RentContract shop = lease("shop", 620, true, monthDay(2026, 1, 1));
    RentContract ended = lease("ended", 300, true, monthDay(2025, 1, 1));
    ended.endsOn = monthDay(2026, 5, 31);
    RentContract stopped = lease("stopped", 900, false, monthDay(2025, 1, 1));
    stopped.isActive = false;
    const RentContract office = lease("office", 333.33, false, monthDay(2026, 6, 20));
    const QSet<QString> booked {QStringLiteral("je-rent-office-2026-6")};

    const RentMonth june = rentMonthOf({shop, ended, stopped, office}, QDate(2026, 6, 10), booked);
    ASSERT_EQ(june.active.size(), 3) << "an ended lease is still listed while it is active";
    EXPECT_EQ(june.active[1].id, "ended");
    EXPECT_EQ(june.covering, 2);
    EXPECT_EQ(june.due, 1) << "the office's June is booked";
    EXPECT_DOUBLE_EQ(june.agreed, 953.33);
    EXPECT_DOUBLE_EQ(june.withheld, 55.80);
    EXPECT_DOUBLE_EQ(june.net, 897.53);
    EXPECT_EQ(june.wrDay, QDate(2026, 7, 15));

    const RentMonth december = rentMonthOf({shop}, QDate(2025, 12, 1), {});
    EXPECT_EQ(december.covering, 0);
    EXPECT_DOUBLE_EQ(december.agreed, 0);
    EXPECT_EQ(december.wrDay, QDate(2026, 1, 15));
    // WR of February is due on 15 March 2026, a Sunday: on the Monday, as every due date moves.
    EXPECT_EQ(rentMonthOf({shop}, QDate(2026, 2, 1), {}).wrDay, QDate(2026, 3, 16));
}
