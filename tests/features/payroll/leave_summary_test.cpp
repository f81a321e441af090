#include "features/payroll/domain/leave_summary.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

QDateTime at(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

Employee employee(const char* id, const char* name, bool active = true, std::optional<QDateTime> start = std::nullopt)
{
    Employee e;
    e.id = QString::fromLatin1(id);
    e.companyId = QStringLiteral("k2");
    e.name = QString::fromUtf8(name);
    e.isActive = active;
    e.startDate = start;
    return e;
}

LeaveRequest leave(const char* employeeId, LeaveKind kind, LeaveStatus status, QDateTime from, QDateTime to, int days)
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
    const QList<Employee> employees {employee("a", "Ana", true, at(2015, 1, 1)), employee("b", "Besa"), employee("gone", "Gani", false)};
    const QList<LeaveRequest> requests {
        leave("a", LeaveKind::annual, LeaveStatus::approved, at(2025, 7, 7), at(2025, 7, 25), 15),
        leave("b", LeaveKind::annual, LeaveStatus::modified, at(2025, 8, 4), at(2025, 8, 8), 5),
        leave("b", LeaveKind::annual, LeaveStatus::requested, at(2025, 9, 1), at(2025, 9, 5), 5),
        leave("gone", LeaveKind::annual, LeaveStatus::approved, at(2025, 3, 3), at(2025, 3, 7), 5),
        leave("a", LeaveKind::annual, LeaveStatus::approved, at(2024, 7, 1), at(2024, 7, 5), 5),
        leave("b", LeaveKind::medical, LeaveStatus::approved, at(2025, 10, 13), at(2025, 10, 15), 3),
        leave("a", LeaveKind::unpaid, LeaveStatus::requested, at(2025, 10, 15), at(2025, 10, 15), 1),
        leave("gone", LeaveKind::bereavement, LeaveStatus::approved, at(2025, 10, 15), at(2025, 10, 17), 3),
        leave("a", LeaveKind::annual, LeaveStatus::rejected, at(2025, 10, 14), at(2025, 10, 16), 3),
    };
    const LeaveCounters counters = leaveCountersOf(requests, employees, now);
    EXPECT_EQ(counters.year, 2025);
    EXPECT_EQ(counters.usedDays, 20) << "approved and modified annual days of active employees in 2025";
    EXPECT_EQ(counters.leftDays, 22 + 20 - 20) << "Ana has ten years of service: 22 days";
    EXPECT_EQ(counters.onLeaveToday, 2) << "granted leave of anyone, the one who left included; pending and rejected not";
    EXPECT_EQ(counters.sickToday, 1);

    const LeaveCounters overdrawn = leaveCountersOf({leave("b", LeaveKind::annual, LeaveStatus::approved, at(2025, 1, 6), at(2025, 2, 7), 25)},
                                                    {employee("b", "Besa")}, now);
    EXPECT_EQ(overdrawn.leftDays, -5);
    EXPECT_EQ(leaveCountersOf({}, {}, now), (LeaveCounters {2025, 0, 0, 0, 0}));
}

TEST(LeaveSummary, CandidatesAreActiveEmployeesInCodeOrder)
{
    const QList<Employee> employees {employee("1", "ana"), employee("2", "Zef"), employee("3", "Ëmira"), employee("4", "Arben", false),
                                     employee("5", "Besa")};
    QStringList names;
    for (const Employee& e : leaveCandidates(employees))
        names << e.name;
    EXPECT_EQ(names, (QStringList {"Besa", "Zef", "ana", QStringLiteral("Ëmira")}));
}

TEST(LeaveSummary, AnnualLeaveLeftCountsTheYearOfTheLeave)
{
    const Employee besa = employee("b", "Besa");
    const QList<LeaveRequest> requests {leave("b", LeaveKind::annual, LeaveStatus::approved, at(2025, 3, 3), at(2025, 3, 21), 15),
                                        leave("b", LeaveKind::annual, LeaveStatus::approved, at(2024, 3, 4), at(2024, 3, 8), 5)};
    EXPECT_EQ(annualLeaveLeft(besa, requests, at(2025, 11, 3)), (AnnualLeaveLeft {5, 20}));
    EXPECT_EQ(annualLeaveLeft(besa, requests, at(2026, 1, 5)), (AnnualLeaveLeft {20, 20}));
}

TEST(LeaveSummary, EmployeeOfARequestHasTheNewEmployeeDefaults)
{
    LeaveRequest request = leave("x", LeaveKind::annual, LeaveStatus::approved, at(2025, 3, 3), at(2025, 3, 7), 5);
    request.employeeName = QStringLiteral("Drita Gashi");
    const Employee placeholder = employeeOfRequest(request);
    Employee expected;
    expected.id = QStringLiteral("x");
    expected.companyId = QStringLiteral("k2");
    expected.name = QStringLiteral("Drita Gashi");
    EXPECT_EQ(placeholder, expected);
    EXPECT_EQ(placeholder.workHours, QStringLiteral("08:00–16:00"));
}
