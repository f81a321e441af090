/*
 * Checks the figures shown about leave: the counters for a year and for today, the employees who
 * can be chosen for a request, the annual leave one person has left, and the employee rebuilt from
 * a request. The inputs are plain lists and a fixed current moment, so the results do not depend
 * on the day the test runs. Employees and requests are joined by employee id, and the day totals
 * come from the stored counts.
 */
#include "features/payroll/domain/leave_summary.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

QDateTime dayAt(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

// Without a start date there are no years of service, so such an employee is entitled to the basic
// 20 days in the sums below.
Employee staffer(const char* id, const char* name, bool active = true, std::optional<QDateTime> start = std::nullopt)
{
    Employee e;
    e.id = QString::fromLatin1(id);
    e.companyId = QStringLiteral("k2");
    e.name = QString::fromUtf8(name);
    e.isActive = active;
    e.startDate = start;
    return e;
}

// The caller gives the day count beside the dates, and nothing here checks that they agree. The id
// contains the start, so several requests of one employee stay distinct.
LeaveRequest leaveOf(const char* employeeId, LeaveKind kind, LeaveStatus status, QDateTime from, QDateTime to, int days)
{
    LeaveRequest r;
    r.id = QStringLiteral("l-") + QString::fromLatin1(employeeId) + from.toString(Qt::ISODate);
    r.companyId = QStringLiteral("k2");
    r.employeeId = QString::fromLatin1(employeeId);
    r.kind = kind;
    r.status = status;
    r.from = from;
    r.to = to;
    r.days = days;
    return r;
}

} // namespace

TEST(LeaveSummary, CountersCountTheActiveEmployeesYearAndTodaysGrantedLeave)
{
    // Today is Wednesday 15 October 2025.
    const QDateTime now(QDate(2025, 10, 15), QTime(10, 30));
    const QList<Employee> employees {staffer("a", "Ana", true, dayAt(2015, 1, 1)), staffer("b", "Besa"), staffer("gone", "Gani", false)};
    const QList<LeaveRequest> requests {
        leaveOf("a", LeaveKind::annual, LeaveStatus::approved, dayAt(2025, 7, 7), dayAt(2025, 7, 25), 15),
        leaveOf("b", LeaveKind::annual, LeaveStatus::modified, dayAt(2025, 8, 4), dayAt(2025, 8, 8), 5),
        leaveOf("b", LeaveKind::annual, LeaveStatus::requested, dayAt(2025, 9, 1), dayAt(2025, 9, 5), 5),
        leaveOf("gone", LeaveKind::annual, LeaveStatus::approved, dayAt(2025, 3, 3), dayAt(2025, 3, 7), 5),
        leaveOf("a", LeaveKind::annual, LeaveStatus::approved, dayAt(2024, 7, 1), dayAt(2024, 7, 5), 5),
        leaveOf("b", LeaveKind::medical, LeaveStatus::approved, dayAt(2025, 10, 13), dayAt(2025, 10, 15), 3),
        leaveOf("a", LeaveKind::unpaid, LeaveStatus::requested, dayAt(2025, 10, 15), dayAt(2025, 10, 15), 1),
        leaveOf("gone", LeaveKind::bereavement, LeaveStatus::approved, dayAt(2025, 10, 15), dayAt(2025, 10, 17), 3),
        leaveOf("a", LeaveKind::annual, LeaveStatus::rejected, dayAt(2025, 10, 14), dayAt(2025, 10, 16), 3),
    };
    const LeaveCounters counters = leaveCountersOf(requests, employees, now);
    EXPECT_EQ(counters.year, 2025);
    // Ana's 15 and Besa's 5 make 20. The open and rejected requests, Gani's 5 days and Ana's 5
    // from 2024 stay out.
    EXPECT_EQ(counters.usedDays, 20) << "approved and modified annual days of active employees in 2025";
    EXPECT_EQ(counters.leftDays, 22 + 20 - 20) << "Ana has ten years of service: 22 days";
    // Besa's medical leave and Gani's bereavement leave cover the 15th. Besa's ends that day at
    // midnight while the current time is 10:30, so the comparison must go by date and not by
    // moment.
    EXPECT_EQ(counters.onLeaveToday, 2) << "granted leave of anyone, the one who left included; pending and rejected not";
    EXPECT_EQ(counters.sickToday, 1);

    const LeaveCounters overdrawn = leaveCountersOf({leaveOf("b", LeaveKind::annual, LeaveStatus::approved, dayAt(2025, 1, 6), dayAt(2025, 2, 7), 25)},
                                                    {staffer("b", "Besa")}, now);
    // The balance is not held at zero: 20 days of entitlement less 25 used gives -5.
    EXPECT_EQ(overdrawn.leftDays, -5);
    // With no employees the sums are zero, but the year is still taken from the current moment.
    EXPECT_EQ(leaveCountersOf({}, {}, now), (LeaveCounters {2025, 0, 0, 0, 0}));
}

TEST(LeaveSummary, CandidatesAreActiveEmployeesInCodeOrder)
{
    const QList<Employee> employees {staffer("1", "ana"), staffer("2", "Zef"), staffer("3", "Ëmira"), staffer("4", "Arben", false),
                                     staffer("5", "Besa")};
    QStringList names;
    // Names are ordered by character code and not by alphabet: B and Z come before the small a,
    // and Ë comes after it. Arben is inactive and drops out.
    for (const Employee& e : leaveCandidates(employees))
        names << e.name;
    EXPECT_EQ(names, (QStringList {"Besa", "Zef", "ana", QStringLiteral("Ëmira")}));
}

TEST(LeaveSummary, AnnualLeaveLeftCountsTheYearOfTheLeave)
{
    const Employee besa = staffer("b", "Besa");
    const QList<LeaveRequest> requests {leaveOf("b", LeaveKind::annual, LeaveStatus::approved, dayAt(2025, 3, 3), dayAt(2025, 3, 21), 15),
                                        leaveOf("b", LeaveKind::annual, LeaveStatus::approved, dayAt(2024, 3, 4), dayAt(2024, 3, 8), 5)};
    // The pair is the days left, then the entitlement. For a leave in 2025 that is 20 - 15 = 5;
    // the 5 days of 2024 do not lower it.
    EXPECT_EQ(annualLeaveLeft(besa, requests, dayAt(2025, 11, 3)), (AnnualLeaveLeft {5, 20}));
    // A leave in January 2026 draws on a new year, so the days used in 2025 no longer matter.
    EXPECT_EQ(annualLeaveLeft(besa, requests, dayAt(2026, 1, 5)), (AnnualLeaveLeft {20, 20}));
}

TEST(LeaveSummary, EmployeeOfARequestHasTheNewEmployeeDefaults)
{
    LeaveRequest request = leaveOf("x", LeaveKind::annual, LeaveStatus::approved, dayAt(2025, 3, 3), dayAt(2025, 3, 7), 5);
    request.employeeName = QStringLiteral("Drita Gashi");
    // The request supplies the id, company and name. Comparing with a fresh Employee that has just
    // these three set proves that the other fields keep their defaults, so a default changed in
    // Employee applies here too.
    const Employee placeholder = employeeOfRequest(request);
    Employee expected;
    expected.id = QStringLiteral("x");
    expected.companyId = QStringLiteral("k2");
    expected.name = QStringLiteral("Drita Gashi");
    EXPECT_EQ(placeholder, expected);
    EXPECT_EQ(placeholder.workHours, QStringLiteral("08:00–16:00"));
}
