/*
 * Checks the rules that turn leave requests and employees into day counts, and the codec that
 * moves a request to and from a stored row. Two helpers build local moments and requests, and the
 * tables of cases run pure functions over them, so no store or event loop takes part. The codec
 * test goes in both directions: a full request to exact JSON and back, then sparse rows for the
 * defaults and broken rows for the errors.
 */
#include "features/payroll/domain/leave_codec.h"
#include "features/payroll/domain/employee.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
QDateTime at(int y, int m, int d, QTime time = QTime(0, 0))
{
    return QDateTime(QDate(y, m, d), time);
}

// The end is the start plus that many calendar days, and the day count is stored as given, not
// worked out from the dates. So 3 March with 5 days ends on 8 March, a Saturday, which is the
// to_date the codec test expects.
LeaveRequest leave(const QString& employee, LeaveKind kind, LeaveStatus status, QDateTime from, int days)
{
    LeaveRequest l;
    l.id = QStringLiteral("l-%1-%2").arg(employee).arg(from.date().toString(Qt::ISODate));
    l.companyId = QStringLiteral("c1");
    l.employeeId = employee;
    l.kind = kind;
    l.status = status;
    l.from = from;
    l.to = from.addDays(days);
    l.days = days;
    l.requestedOn = from;
    return l;
}
} // namespace

TEST(LeaveRequest, WorkingDaysCountWeekdaysByCalendarDate)
{
    struct Case {
        const char* name;
        QDateTime start;
        QDateTime end;
        int days;
    };
    // Both ends count, and a reversed range gives 0. The clock-change ranges run from Friday to
    // the next Friday, so they hold 1 + 5 = 6 weekdays. One day inside them lasts 25 or 23 hours
    // in zones that change the clock, so counting in steps of 24 hours could gain or lose a day.
    for (const Case& c : {
             Case {"one Saturday", at(2025, 3, 1), at(2025, 3, 1), 0},
             Case {"one Wednesday", at(2025, 3, 5), at(2025, 3, 5), 1},
             Case {"Monday to Friday", at(2025, 3, 3), at(2025, 3, 7), 5},
             Case {"Friday to Monday", at(2025, 3, 7), at(2025, 3, 10), 2},
             Case {"end before start", at(2025, 3, 10), at(2025, 3, 7), 0},
             Case {"over the autumn clock change", at(2025, 10, 24), at(2025, 10, 31), 6},
             Case {"over the spring clock change", at(2025, 3, 28), at(2025, 4, 4), 6},
             Case {"times of day are ignored", at(2025, 3, 5, QTime(23, 0)), at(2025, 3, 6, QTime(0, 30)), 2},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LeaveRequest::workingDays(c.start, c.end), c.days);
    }
}

TEST(LeaveRequest, YearsOfServiceAndEntitlement)
{
    Employee e;
    e.startDate = at(2020, 3, 15);
    struct Case {
        const char* name;
        std::optional<QDateTime> start;
        QDateTime on;
        int years;
        int entitlement;
    };
    // Entitlement starts at 20 days and gains one for five full years and two for ten. Service
    // grows on the anniversary itself: 14 March 2025 still gives 4 years, 15 March gives 5. A
    // start on 29 February completes its year on 1 March when the year has no such day.
    for (const Case& c : {
             Case {"day before the fifth anniversary", at(2020, 3, 15), at(2025, 3, 14), 4, 20},
             Case {"the fifth anniversary", at(2020, 3, 15), at(2025, 3, 15), 5, 21},
             Case {"ten years", at(2015, 1, 1), at(2025, 6, 1), 10, 22},
             Case {"leap start, 28 February", at(2020, 2, 29), at(2021, 2, 28), 0, 20},
             Case {"leap start, 1 March", at(2020, 2, 29), at(2021, 3, 1), 1, 20},
             Case {"no start date", std::nullopt, at(2025, 3, 15), 0, 20},
             Case {"before the start", at(2020, 3, 15), at(2019, 3, 15), 0, 20},
         }) {
        SCOPED_TRACE(c.name);
        e.startDate = c.start;
        EXPECT_EQ(e.yearsOfService(c.on), c.years);
        EXPECT_EQ(e.leaveEntitlement(c.on), c.entitlement);
    }
}

TEST(LeaveRequest, AnnualLeaveUsedCountsApprovedAnnualLeaveByItsFirstDay)
{
    const QList<LeaveRequest> leaves {
        leave("e1", LeaveKind::annual, LeaveStatus::approved, at(2025, 7, 1), 5),
        leave("e1", LeaveKind::annual, LeaveStatus::modified, at(2025, 12, 29), 4), // runs into January
        leave("e1", LeaveKind::annual, LeaveStatus::requested, at(2025, 8, 1), 3),
        leave("e1", LeaveKind::annual, LeaveStatus::rejected, at(2025, 9, 1), 3),
        leave("e1", LeaveKind::medical, LeaveStatus::approved, at(2025, 10, 1), 2),
        leave("e1", LeaveKind::unpaid, LeaveStatus::approved, at(2025, 10, 6), 2),
        leave("e2", LeaveKind::annual, LeaveStatus::approved, at(2025, 7, 1), 10),
    };
    // 5 approved days plus 4 modified ones make 9; open and rejected requests, other kinds and the
    // other employee add nothing.
    EXPECT_EQ(annualLeaveUsed(leaves, "e1", 2025), 9);
    // The leave from 29 December ends on 2 January 2026, yet its 4 days belong wholly to 2025, the
    // year it starts in.
    EXPECT_EQ(annualLeaveUsed(leaves, "e1", 2026), 0);
}

TEST(LeaveCodec, RowsTravelBothWaysAndReadTheirDefaults)
{
    LeaveRequest l = leave("e1", LeaveKind::parental, LeaveStatus::modified, at(2025, 3, 3), 5);
    l.employeeName = QStringLiteral("Arta");
    l.note = QStringLiteral("Lindja e fëmijës");
    // Fixing the moment in UTC and then converting it keeps the expected text below the same in
    // whatever time zone the test runs.
    l.requestedOn = QDateTime(QDate(2025, 2, 20), QTime(9, 30), Qt::UTC).toLocalTime();
    l = l.copyWith({.decidedOn = QDateTime(QDate(2025, 2, 21), QTime(14, 0), Qt::UTC).toLocalTime(), .decisionNote = "OK"});
    const Row row = LeaveCodec().toRow(l);
    // The exact text pins the column order and the two date forms: the leave's own dates are plain
    // calendar days, while the moments of request and decision are UTC with milliseconds.
    EXPECT_EQ(row.dump(), R"({"id":"l-e1-2025-03-03","company_id":"c1","employee_id":"e1","employee_name":"Arta","kind":"parental",)"
                          R"("from_date":"2025-03-03","to_date":"2025-03-08","days":5,"status":"modified",)"
                          R"("note":"Lindja e fëmijës","decision_note":"OK","requested_on":"2025-02-20T09:30:00.000Z",)"
                          R"("decided_on":"2025-02-21T14:00:00.000Z"})");
    EXPECT_EQ(LeaveCodec().fromRow(row), l);

    const LeaveRequest bare = LeaveCodec().fromRow(Row::parse(
        R"({"id":"l1","company_id":"c1","employee_id":"e1","from_date":"2025-03-03","to_date":"2025-03-04","status":"pending","kind":"Medical"})"));
    // Monday to Tuesday holds two working days, so a missing day count is not filled in from
    // workingDays.
    EXPECT_EQ(bare.days, 1);
    EXPECT_EQ(bare.status, LeaveStatus::requested);
    EXPECT_EQ(bare.kind, LeaveKind::annual) << "names match letter case";
    // Without a requested_on the request counts as made on its first day.
    EXPECT_EQ(bare.requestedOn, at(2025, 3, 3));
    EXPECT_EQ(bare.decidedOn, std::nullopt);
    // A fractional day count is cut, not rounded: 2.7 becomes 2.
    EXPECT_EQ(LeaveCodec().fromRow(Row::parse(R"({"id":"l1","company_id":"c1","employee_id":"e1","from_date":"2025-03-03","to_date":"2025-03-04","days":2.7})")).days,
              2);

    // A missing start, a date that is not ISO and a number given as text must each throw; none may
    // fall back to a default as the optional columns above do.
    for (const char* broken : {R"({"id":"l1","company_id":"c1","employee_id":"e1","to_date":"2025-03-04"})",
                               R"({"id":"l1","company_id":"c1","employee_id":"e1","from_date":"3.3.2025","to_date":"2025-03-04"})",
                               R"({"id":"l1","company_id":"c1","employee_id":"e1","from_date":"2025-03-03","to_date":"2025-03-04","days":"2"})"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(LeaveCodec().fromRow(Row::parse(broken)), CodecError);
    }
}
