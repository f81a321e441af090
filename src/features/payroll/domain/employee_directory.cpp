#include "features/payroll/domain/employee_directory.h"

#include "features/payroll/domain/payslip.h"

namespace merivane {

namespace {

// `query` is the search trimmed and lower-cased.
bool isShown(const Employee& employee, const QString& query, std::optional<EmploymentType> kind)
{
    if (kind && employee.employmentType != *kind)
        return false;
    // The personal number is compared as stored: a query is lower-cased, so its letters never
    // match capitals in a number.
    return query.isEmpty() || employee.name.contains(query, Qt::CaseInsensitive) || employee.position.contains(query, Qt::CaseInsensitive)
        || employee.personalNumber.contains(query);
}

} // namespace

QList<Employee> visibleEmployees(const QList<Employee>& employees, const QString& search, std::optional<EmploymentType> kind)
{
    const QString query = search.trimmed().toLower();
    QList<Employee> visible;
    for (const Employee& employee : employees)
        if (isShown(employee, query, kind))
            visible.append(employee);
    return visible;
}

// One pass, each shown employee copied once, into a list sized for all: the rows are rebuilt on
// every keystroke of the search.
QList<EmployeeRow> directoryRows(const QList<Employee>& employees, const QString& search, std::optional<EmploymentType> kind,
                                 int month, int year)
{
    const QString query = search.trimmed().toLower();
    QList<EmployeeRow> rows;
    rows.reserve(employees.size());
    int number = 0;
    for (const Employee& employee : employees)
        if (isShown(employee, query, kind))
            rows.append(EmployeeRow {++number, employee, Payslip::compute(employee, QString(), month, year).net});
    return rows;
}

} // namespace merivane
