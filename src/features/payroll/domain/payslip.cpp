#include "features/payroll/domain/payslip.h"

#include "core/utils/formats.h"
#include "features/law/domain/kosovo_tax.h"

#include <cmath>

namespace merivane {

namespace {

constexpr double pensionRate = 0.05;
constexpr double secondaryEmployerRate = 0.10;

// The pay month's last day; an out-of-range month falls back to the year's last day so that the
// computation still never fails.
QDate lastDayOf(int year, int month)
{
    const QDate first(year, month, 1);
    return first.isValid() ? first.addMonths(1).addDays(-1) : QDate(year, 12, 31);
}

} // namespace

QString Payslip::idFor(const QString& employeeId, int year, int month)
{
    return QStringLiteral("ps-%1-%2-%3").arg(employeeId).arg(year).arg(month);
}

// Worked example (current brackets): gross 850.00 → pension 42.50, taxable 807.50,
// tax 8 % of 200 + 10 % of 357.50 = 51.75, net 755.75.
Payslip Payslip::compute(const Employee& employee, const QString& id, int month, int year)
{
    const double gross = cents(employee.grossSalary);
    // The pension is formed as gross × 0.05 and only then scaled to cents, in this order.
    const double pension = std::round(gross * pensionRate * 100) / 100;
    const double afterPension = gross - pension;
    const double taxable = cents(afterPension);
    const double tax = employee.isPrimaryEmployer ? KosovoTax::incomeTax(taxable, lastDayOf(year, month))
                                                  : cents(taxable * secondaryEmployerRate);

    Payslip payslip;
    payslip.id = id;
    payslip.companyId = employee.companyId;
    payslip.employeeId = employee.id;
    payslip.employeeName = employee.name;
    payslip.year = year;
    payslip.month = month;
    payslip.gross = employee.grossSalary;
    payslip.pensionEmployee = pension;
    payslip.pensionEmployer = pension;
    payslip.incomeTax = tax;
    payslip.net = cents(afterPension - tax);
    return payslip;
}

} // namespace merivane
