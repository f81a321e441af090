#pragma once
// What the leave section counts and offers: the company's annual days used and left this year,
// who is on leave or sick today, the employees a request can be made for, and the remaining annual
// leave an employee has for the year of a leave.
#include "features/payroll/domain/employee.h"
#include "features/payroll/domain/leave_request.h"

#include <QList>

namespace merivane {

struct LeaveCounters {
    int year = 0;
    int usedDays = 0;     // approved annual days of the active employees in `year`
    int leftDays = 0;     // their entitlements less usedDays; negative when more was taken
    int onLeaveToday = 0; // approved requests of anyone covering today
    int sickToday = 0;    // of those, sick leave
    bool operator==(const LeaveCounters&) const = default;
};

LeaveCounters leaveCountersOf(const QList<LeaveRequest>& requests, const QList<Employee>& employees, const QDateTime& now);

// The active employees by name, compared by character codes (capitals before small letters,
// accented letters after both).
QList<Employee> leaveCandidates(const QList<Employee>& employees);

struct AnnualLeaveLeft {
    int left = 0;
    int entitlement = 0;
    bool operator==(const AnnualLeaveLeft&) const = default;
};
// The employee's entitlement on the leave's first day and what is left of it in that day's year
// after the approved annual leave among `requests`.
AnnualLeaveLeft annualLeaveLeft(const Employee& employee, const QList<LeaveRequest>& requests, const QDateTime& from);

// An employee made from the request alone, for a request whose employee is gone: its id, company
// and name, everything else as a new employee has it.
Employee employeeOfRequest(const LeaveRequest& request);

} // namespace merivane
