/*
 * Checks what a lease computes about itself, which is the withholding, the months it covers and
 * the months still to be posted, and how it is stored as a row. Whether a month is booked is
 * decided by the set of journal entry ids passed in, not by the lease's postedThrough date. Months
 * are compared as a whole, so the day within a start, an end or a chosen date plays no part. The
 * codec takes a clock because a row without a start date needs the current time.
 */
#include "features/rent/domain/rent_contract_codec.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
QDateTime day(int year, int month, int d = 1)
{
    return QDateTime(QDate(year, month, d), QTime(0, 0));
}

RentContract leaseOf(double rent, bool withholds = true)
{
    RentContract lease;
    lease.id = QStringLiteral("L1");
    lease.companyId = QStringLiteral("c1");
    lease.monthlyRent = rent;
    lease.withholds = withholds;
    // The lease starts and ends in the middle of a month, so a comparison by day would give other
    // answers than one by month for March and June.
    lease.startsOn = day(2025, 3, 20);
    lease.endsOn = day(2025, 6, 5);
    return lease;
}
} // namespace

TEST(RentContract, WithholdsNinePercentInCents)
{
    EXPECT_DOUBLE_EQ(leaseOf(450).withholding(), 40.50);
    // 9 % of 333.33 is 29.9997, so this case fails if the amount is not rounded to cents.
    EXPECT_DOUBLE_EQ(leaseOf(333.33).withholding(), 30.00);
    EXPECT_DOUBLE_EQ(leaseOf(450, false).withholding(), 0);
}

TEST(RentContract, CoversAndIsDueByWholeMonths)
{
    // March's rent is booked; postedThrough says June, which books nothing by itself.
    RentContract bookedMarch = leaseOf(450);
    bookedMarch.postedThrough = day(2025, 6);
    // The id is made of the lease id, the year and the month, with the month not padded: "2025-3",
    // not "2025-03". An id written differently would not be recognised as booked.
    const QSet<QString> march {QStringLiteral("je-rent-L1-2025-3")};
    RentContract inactive = leaseOf(450);
    inactive.isActive = false;
    RentContract openEnded = leaseOf(450);
    openEnded.endsOn.reset();
    // A month is due when the lease covers it, is active and has no entry for it yet. Covering
    // looks at the dates alone, so the inactive lease still covers April although nothing is due.
    struct Case {
        const char* name;
        RentContract lease;
        QDateTime month;
        QSet<QString> booked;
        bool covers;
        bool due;
    };
    for (const Case& c : {
             Case {"month before the start", leaseOf(450), day(2025, 2), {}, false, false},
             Case {"start month, before its start day", leaseOf(450), day(2025, 3), {}, true, true},
             Case {"end month, after its end day", leaseOf(450), day(2025, 6), {}, true, true},
             Case {"month after the end", leaseOf(450), day(2025, 7), {}, false, false},
             Case {"open-ended, years later", openEnded, day(2030, 1), {}, true, true},
             Case {"the booked month", bookedMarch, day(2025, 3), march, true, false},
             Case {"a month before postedThrough that was never booked", bookedMarch, day(2025, 4), march, true, true},
             Case {"inactive", inactive, day(2025, 4), {}, true, false},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.lease.covers(c.month), c.covers);
        EXPECT_EQ(c.lease.isDue(c.month, c.booked), c.due);
    }
}

// A lease entered late and first posted for a later month books every month it covers from its
// start; one booked with a gap books the gap; months already booked are never booked again.
TEST(RentContract, MonthsToPostRunFromTheStartOverEveryMonthNotBooked)
{
    RentContract lease = leaseOf(450);
    // Starting on the 10th still makes January a full month to post.
    lease.startsOn = day(2025, 1, 10);
    lease.endsOn.reset();
    RentContract ended = lease;
    ended.endsOn = day(2025, 4, 30);
    RentContract inactive = lease;
    inactive.isActive = false;
    // Builds the ids of booked months of 2025 for lease L1, in the form the lease looks for.
    const auto ids = [](std::initializer_list<int> months) {
        QSet<QString> set;
        for (int m : months)
            set.insert(QStringLiteral("je-rent-L1-2025-%1").arg(m));
        return set;
    };
    const auto monthsOf = [](const QList<QDateTime>& list) {
        QList<int> months;
        for (const QDateTime& m : list)
            months << m.date().month();
        return months;
    };
    struct Case {
        const char* name;
        RentContract lease;
        QDateTime month;
        QSet<QString> booked;
        QList<int> months;
    };
    // The months run from the start month to the chosen month, or to the end month if that comes
    // first, and the booked ones are left out. With 1, 2, 4 and 5 booked and May chosen only 3 is
    // left; the lease that ended in April gives 2, 3 and 4 even when June is chosen. A chosen
    // month before the start gives an empty list.
    for (const Case& c : {
             Case {"never posted, June chosen", lease, day(2025, 6, 17), {}, {1, 2, 3, 4, 5, 6}},
             Case {"June booked alone before", lease, day(2025, 6), ids({6}), {1, 2, 3, 4, 5}},
             Case {"a gap in March", lease, day(2025, 5), ids({1, 2, 4, 5}), {3}},
             Case {"all booked", lease, day(2025, 3), ids({1, 2, 3}), {}},
             Case {"ended in April", ended, day(2025, 6), ids({1}), {2, 3, 4}},
             Case {"month before the start", lease, day(2024, 12), {}, {}},
             Case {"inactive", inactive, day(2025, 6), {}, {}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(monthsOf(c.lease.monthsToPost(c.month, c.booked)), c.months);
    }
}

TEST(RentContractCodec, RowsTravelBothWaysAndReadTheirDefaults)
{
    const QDateTime readAt(QDate(2026, 12, 14), QTime(10, 0));
    // The clock stands still, so the start date filled in for a row without one can be compared
    // exactly.
    const RentContractCodec codec(std::make_shared<FixedClock>(readAt));

    RentContract lease = leaseOf(450);
    lease.partnerId = QStringLiteral("p1");
    lease.partnerName = QStringLiteral("Agim Berisha");
    lease.description = QStringLiteral("Lokali në qendër");
    lease.postedThrough = day(2025, 4);
    const Row row = codec.toRow(lease);
    // Dates are written without a time. The account 5300 was not set on this lease; it is the
    // default, and the sparse row below reads the same one.
    EXPECT_EQ(row.dump(), R"({"id":"L1","company_id":"c1","partner_id":"p1","partner_name":"Agim Berisha",)"
                          R"("description":"Lokali në qendër","monthly_rent":450.0,"withholds":true,"account":"5300",)"
                          R"("starts_on":"2025-03-20","ends_on":"2025-06-05","posted_through":"2025-04-01","is_active":true})");
    EXPECT_EQ(codec.fromRow(row), lease);

    const RentContract bare = codec.fromRow(Row::parse(R"({"id":"L2","company_id":"c1"})"));
    EXPECT_EQ(bare.startsOn, readAt) << "a lease without a start starts when it is read";
    // The start filled in is 14 December at 10:00, yet the month asked for from its first day is
    // covered.
    EXPECT_TRUE(bare.covers(day(2026, 12)));
    EXPECT_TRUE(bare.withholds);
    EXPECT_TRUE(bare.isActive);
    EXPECT_EQ(bare.account, QStringLiteral("5300"));
    EXPECT_EQ(bare.monthlyRent, 0);
    EXPECT_EQ(bare.endsOn, std::nullopt);
    EXPECT_EQ(bare.postedThrough, std::nullopt);

    EXPECT_THROW(codec.fromRow(Row::parse(R"({"id":"L3"})")), CodecError);
    // A number sent as text is refused and not converted, so a malformed rent cannot quietly turn
    // into the default of 0.
    EXPECT_THROW(codec.fromRow(Row::parse(R"({"id":"L3","company_id":"c1","monthly_rent":"450"})")), CodecError);
}
