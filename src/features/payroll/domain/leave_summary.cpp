/*
 * Derives the leave figures from plain lists of requests and employees, storing nothing. The
 * company counters and the single employee's balance both rest on annualLeaveUsed, so they agree
 * on which leaves use up days. The current time is passed in, which makes a result depend on its
 * arguments alone.
 */
#include "features/payroll/domain/leave_summary.h"

#include <algorithm>

namespace merivane {

LeaveCounters leaveCountersOf(const QList<LeaveRequest>& requests, const QList<Employee>& employees, const QDateTime& now)
{
    LeaveCounters counters;
    counters.year = now.date().year();
    int entitled = 0;
    for (const Employee& employee : employees) {
        if (!employee.isActive)
            continue;
        // Days used and entitlements are summed over the same active employees; leaving someone
        // out of one sum only would distort the difference taken below.
        counters.usedDays += annualLeaveUsed(requests, employee.id, counters.year);
        entitled += employee.leaveEntitlement(now);
    }
    counters.leftDays = entitled - counters.usedDays;
    const QDate today = now.date();
    for (const LeaveRequest& request : requests) {
        const bool granted = request.status == LeaveStatus::approved || request.status == LeaveStatus::modified;
        // Both end dates belong to the leave, so one ending today still counts. This counts
        // requests, not people: two granted leaves of one employee that overlap today add 2.
        if (!granted || request.from.date() > today || request.to.date() < today)
            continue;
        ++counters.onLeaveToday;
        if (request.kind == LeaveKind::medical)
            ++counters.sickToday;
    }
    return counters;
}

QList<Employee> leaveCandidates(const QList<Employee>& employees)
{
    QList<Employee> active;
    for (const Employee& employee : employees)
        if (employee.isActive)
            active.append(employee);
    std::stable_sort(active.begin(), active.end(),
                     [](const Employee& a, const Employee& b) { return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0; });
    return active;
}

AnnualLeaveLeft annualLeaveLeft(const Employee& employee, const QList<LeaveRequest>& requests, const QDateTime& from)
{
    const int entitlement = employee.leaveEntitlement(from);
    // Goes below zero when more was taken than granted: 20 days less 23 used gives -3.
    return {entitlement - annualLeaveUsed(requests, employee.id, from.date().year()), entitlement};
}

Employee employeeOfRequest(const LeaveRequest& request)
{
    Employee employee;
    employee.id = request.employeeId;
    employee.companyId = request.companyId;
    employee.name = request.employeeName;
    return employee;
}

} // namespace merivane
