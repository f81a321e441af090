#pragma once
// The repositories of employees and payslips and the live lists of the selected company.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/payroll/domain/leave_request.h"
#include "features/payroll/domain/payslip.h"

namespace merivane {

extern const Provider<std::shared_ptr<EntityRepository<Employee>>> employeesRepositoryProvider;
extern const Provider<std::shared_ptr<EntityRepository<Payslip>>> payslipsRepositoryProvider;

// The selected company's rows, live; one empty list while no company is selected.
extern const StreamProvider<QList<Employee>> employeesStreamProvider;
extern const StreamProvider<QList<Payslip>> payslipsStreamProvider;

extern const Provider<std::shared_ptr<EntityRepository<LeaveRequest>>> leavesRepositoryProvider;
// The selected company's leave requests, latest first day first; one empty list without a company.
extern const StreamProvider<QList<LeaveRequest>> leavesStreamProvider;

} // namespace merivane
