#pragma once
// PayrollMonth: what the payroll page shows for one month: the active employees and the month's
// stored payslips in name order, the active employees missing from a month already run, the rows
// (stored payslips, then previews of those missing; or previews of everyone before the run), and
// the column totals and the figures of the monthly wage declaration.
#include "features/payroll/domain/employee.h"
#include "features/payroll/domain/payslip.h"

#include <QDate>
#include <QList>

namespace merivane {

struct PayrollRow {
    Payslip payslip;
    bool isPreview = false; // computed from the employee, not stored (an empty id)

    double gross() const;        // gross + bonus
    double employerCost() const; // gross + bonus + employer's pension, in cents
    bool operator==(const PayrollRow&) const = default;
};

struct PayrollTotals {
    double gross = 0, pensionEmployee = 0, incomeTax = 0, net = 0, pensionEmployer = 0, employerCost = 0;
    bool operator==(const PayrollTotals&) const = default;
};

// The lines of the WM/CM card.
struct PayrollKeyFigures {
    double gross = 0, incomeTax = 0, pensions = 0, net = 0;
    bool operator==(const PayrollKeyFigures&) const = default;
};

struct PayrollMonth {
    QList<Employee> activeEmployees;
    QList<Payslip> monthPayslips;
    QList<Employee> missingEmployees;
    QList<PayrollRow> rows;
    PayrollTotals totals;
    PayrollKeyFigures keyFigures;
};

// Names are ordered by UTF-16 code units ("Bora" before "anna", accented initials after "z").
// Every sum runs over the rows in their order and is rounded to cents once at its end.
PayrollMonth payrollMonthOf(const QList<Employee>& employees, const QList<Payslip>& payslips, QDate month);

} // namespace merivane
