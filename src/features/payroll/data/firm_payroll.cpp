/*
 * Feeds the employee and payslip repositories to firmRows; they are passed by address, which is
 * valid even before those globals are constructed.
 */
#include "features/payroll/data/firm_payroll.h"

#include "features/companies/data/firm_rows.h"
#include "features/payroll/data/payroll_repositories.h"

namespace merivane {

const StreamProvider<QList<Employee>> firmEmployeesProvider = firmRows("firmEmployeesProvider", &employeesRepositoryProvider);
const StreamProvider<QList<Payslip>> firmPayslipsProvider = firmRows("firmPayslipsProvider", &payslipsRepositoryProvider);

} // namespace merivane
