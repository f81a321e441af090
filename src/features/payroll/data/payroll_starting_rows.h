#pragma once
// The employees, payslips and leave requests the in-memory repositories start with: none unless the
// container is handed some (the demo backend's start-up hands them the demo content). Read once,
// when each repository is built.
#include "core/state/providers.h"
#include "features/payroll/domain/leave_request.h"
#include "features/payroll/domain/payslip.h"

namespace merivane {

extern const Provider<QList<Employee>> employeesStartingRowsProvider;
extern const Provider<QList<Payslip>> payslipsStartingRowsProvider;
extern const Provider<QList<LeaveRequest>> leavesStartingRowsProvider;

} // namespace merivane
