#include "features/payroll/domain/employee_directory.h"

#include "features/payroll/domain/payslip.h"

namespace merivane {

QList<Employee> visibleEmployees(const QList<Employee>& employees, const QString& search, std::optional<EmploymentType> kind)
{
    const QString query = search.trimmed().toLower();
    QList<Employee> visible;
    for (const Employee& employee : employees) {
        if (kind && employee.employmentType != *kind)
            continue;
        // The personal number is compared as stored: a query is lower-cased, so its letters never
        // match capitals in a number.
        if (!query.isEmpty() && !employee.name.toLower().contains(query) && !employee.position.toLower().contains(query)
            && !employee.personalNumber.contains(query))
            continue;
        visible.append(employee);
    }
    return visible;
}

QList<EmployeeRow> directoryRows(const QList<Employee>& employees, const QString& search, std::optional<EmploymentType> kind,
                                 int month, int year)
{
    QList<EmployeeRow> rows;
    int number = 0;
    for (const Employee& employee : visibleEmployees(employees, search, kind))
        rows.append(EmployeeRow {++number, employee, Payslip::compute(employee, QString(), month, year).net});
    return rows;
}

} // namespace merivane
