#pragma once
// PayrollController: every change the payroll makes to stored data: a month's payslips with its
// journal entry, employees saved one by one or imported from a file, and leave requests. Its
// state is only the progress of the last action: loading, done, or its error.
#include "core/async/keyed_queue.h"
#include "core/state/action_controller.h"
#include "features/payroll/domain/leave_request.h"
#include "features/payroll/domain/payslip.h"

#include <memory>

namespace merivane {

class PayrollController : public ActionController {
public:
    // Every action answers whether it worked and never throws: a failure is the answer false and
    // the error in the state. An action that writes several rows stores them in one change set:
    // all of them or none. Actions on one company's month, and imports and saves of one company's
    // employees, run one after another, each reading what the one before it left.

    // Pays every active employee of the selected company for the month: the month's entry
    // "je-pay-<year>-<month>-<company>", from the month's stored payslips that this run does not
    // replace followed by the new ones, and the new payslips, marked posted, stored together.
    // Nothing is written without an active employee. Refused when `companyId` is not the selected
    // company.
    QCoro::Task<bool> runPayroll(QString companyId, int month, int year);
    // The same for the given employees only (those missing from a month already run); the entry is
    // written again to cover the month's stored payslips and theirs.
    QCoro::Task<bool> addToPayroll(QString companyId, QList<Employee> employees, int month, int year);
    QCoro::Task<bool> saveEmployee(Employee employee);
    QCoro::Task<bool> saveLeave(LeaveRequest request);
    // Removes a leave request of the selected company; an id of another company removes nothing.
    QCoro::Task<bool> deleteLeave(QString id);
    // Stores the employees parsed for `companyId` (EmployeeImport::parse), each merged into the
    // company's stored employee it stands for (EmployeeImport::merge) or added: every row or none.
    // Refused, with nothing written, when an employee belongs to another company.
    QCoro::Task<bool> importEmployees(QString companyId, QList<Employee> employees);

private:
    std::shared_ptr<KeyedQueue> queue_ = std::make_shared<KeyedQueue>();
};

// Released when nothing watches it; a running action keeps it until the action ends.
extern const NotifierProvider<PayrollController> payrollControllerProvider;

} // namespace merivane
