#pragma once
// Payslip: one employee's month: gross pay, the pension contributions of employee and employer,
// the wage income tax and the net pay.
#include "features/payroll/domain/employee.h"

namespace merivane {

struct Payslip {
    QString id; // "ps-<employee>-<year>-<month>", see idFor
    QString companyId;
    QString employeeId;
    QString employeeName;
    int year = 0;
    int month = 0; // 1 to 12
    double gross = 0; // the stored salary as it was, not rounded
    double bonus = 0;
    double deductions = 0;
    double pensionEmployee = 0; // 5 % of the gross
    double pensionEmployer = 0; // 5 % of the gross, on top of it
    double incomeTax = 0;
    double net = 0;
    bool isPosted = false;

    // "ps-e1-2025-3" for March 2025: storing the month again replaces the earlier payslip.
    static QString idFor(const QString& employeeId, int year, int month);

    // The month's payslip of the employee's gross salary, taxed by the brackets in force on the
    // last day of the month (a flat 10 % of the taxable pay at a secondary employer). Never fails.
    static Payslip compute(const Employee& employee, const QString& id, int month, int year);

    bool operator==(const Payslip&) const = default;
};

} // namespace merivane
