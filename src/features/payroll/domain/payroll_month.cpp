/*
 * Assembles one month's payroll view from all employees and payslips. It first filters and sorts
 * both lists, then builds the rows from them, and computes the totals last because they run over
 * the finished rows, previews included. Whether the month has any stored payslip decides if it
 * counts as run, and only then can an employee be missing from it.
 */
#include "features/payroll/domain/payroll_month.h"

#include "core/utils/formats.h"

#include <QSet>

#include <algorithm>

namespace merivane {

// Left unrounded, since the sums below round once at their end.
double PayrollRow::gross() const { return payslip.gross + payslip.bonus; }

double PayrollRow::employerCost() const { return cents(payslip.gross + payslip.bonus + payslip.pensionEmployer); }

namespace {

bool byCodeUnits(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; }

PayrollTotals totalsOf(const QList<PayrollRow>& rows)
{
    PayrollTotals sum;
    for (const PayrollRow& row : rows) {
        sum.gross += row.gross();
        sum.pensionEmployee += row.payslip.pensionEmployee;
        sum.incomeTax += row.payslip.incomeTax;
        sum.net += row.payslip.net;
        sum.pensionEmployer += row.payslip.pensionEmployer;
        sum.employerCost += row.employerCost();
    }
    // Filled by position and all of type double, so the order must follow the fields of
    // PayrollTotals; a swap would still compile.
    return {cents(sum.gross), cents(sum.pensionEmployee), cents(sum.incomeTax), cents(sum.net), cents(sum.pensionEmployer),
            cents(sum.employerCost)};
}

PayrollKeyFigures keyFiguresOf(const QList<PayrollRow>& rows)
{
    PayrollKeyFigures sum;
    for (const PayrollRow& row : rows) {
        sum.gross += row.gross();
        sum.incomeTax += row.payslip.incomeTax;
        // Employee and employer shares go into one figure: 50 and 50 give 100, where totalsOf
        // keeps them apart.
        sum.pensions += row.payslip.pensionEmployee + row.payslip.pensionEmployer;
        sum.net += row.payslip.net;
    }
    return {cents(sum.gross), cents(sum.incomeTax), cents(sum.pensions), cents(sum.net)};
}

} // namespace

PayrollMonth payrollMonthOf(const QList<Employee>& employees, const QList<Payslip>& payslips, QDate month)
{
    PayrollMonth view;
    for (const Employee& employee : employees)
        if (employee.isActive)
            view.activeEmployees.append(employee);
    // Stable, so people with the same name keep their incoming order and the page does not shuffle
    // them.
    std::stable_sort(view.activeEmployees.begin(), view.activeEmployees.end(),
                     [](const Employee& a, const Employee& b) { return byCodeUnits(a.name, b.name); });
    for (const Payslip& payslip : payslips)
        if (payslip.year == month.year() && payslip.month == month.month())
            view.monthPayslips.append(payslip);
    std::stable_sort(view.monthPayslips.begin(), view.monthPayslips.end(),
                     [](const Payslip& a, const Payslip& b) { return byCodeUnits(a.employeeName, b.employeeName); });

    // The empty id and the true flag mark a row as calculated from the employee's present data.
    const auto preview = [&month](const Employee& employee) {
        return PayrollRow {Payslip::compute(employee, QString(), month.month(), month.year()), true};
    };
    if (view.monthPayslips.isEmpty()) {
        for (const Employee& employee : view.activeEmployees)
            view.rows.append(preview(employee));
    } else {
        // With A, B and C active and stored payslips for A and the departed D, the rows are A and
        // D as stored, then B and C as previews, and B and C are listed as missing. Matching goes
        // by employee id, so a changed name does not make someone missing.
        QSet<QString> paid;
        for (const Payslip& payslip : view.monthPayslips) {
            paid.insert(payslip.employeeId);
            view.rows.append(PayrollRow {payslip, false});
        }
        for (const Employee& employee : view.activeEmployees)
            if (!paid.contains(employee.id)) {
                view.missingEmployees.append(employee);
                view.rows.append(preview(employee));
            }
    }
    view.totals = totalsOf(view.rows);
    view.keyFigures = keyFiguresOf(view.rows);
    return view;
}

} // namespace merivane
