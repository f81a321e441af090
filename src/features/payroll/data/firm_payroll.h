#pragma once
// Every office client's employees and payslips at once, for the office's screens and the lists
// that read across clients (see features/companies/data/firm_rows.h).
#include "core/state/providers.h"
#include "features/payroll/domain/payslip.h"

namespace merivane {

extern const StreamProvider<QList<Employee>> firmEmployeesProvider;
extern const StreamProvider<QList<Payslip>> firmPayslipsProvider;

} // namespace merivane
