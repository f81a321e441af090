#pragma once
// What the employee directory shows: the employees that pass its search and kind filter, each with
// its running number and the net pay it would get in the shown month.
#include "features/payroll/domain/employee.h"

#include <QList>

#include <optional>

namespace merivane {

struct EmployeeRow {
    int number = 0; // 1, 2, 3 over the shown rows
    Employee employee;
    double netPreview = 0; // Payslip::compute for the shown month

    bool operator==(const EmployeeRow&) const = default;
};

// The employees in their given order whose kind is `kind` (any without one) and whose lower-cased
// name or position, or personal number as stored, contains the trimmed, lower-cased search.
QList<Employee> visibleEmployees(const QList<Employee>& employees, const QString& search, std::optional<EmploymentType> kind);

// The rows of those employees, numbered from 1, with the net preview of month/year.
QList<EmployeeRow> directoryRows(const QList<Employee>& employees, const QString& search, std::optional<EmploymentType> kind,
                                 int month, int year);

} // namespace merivane
