/*
 * Converts the employment enums to and from their stored text and derives seniority, leave and
 * wage duty from an employee's fields. Reading text never fails, because unknown or absent names
 * fall back to a default. Leave entitlement builds on the years of service, so a change there
 * moves both.
 */
#include "features/payroll/domain/employee.h"

#include <algorithm>

namespace merivane {

QString toName(EmploymentType type)
{
    switch (type) {
    case EmploymentType::fullTime:
        return QStringLiteral("full_time");
    case EmploymentType::partTime:
        return QStringLiteral("part_time");
    case EmploymentType::intern:
        return QStringLiteral("intern");
    }
    return QStringLiteral("full_time");
}

EmploymentType employmentTypeFromName(const std::optional<QString>& name)
{
    // An empty optional equals no string, so an absent name fails both tests and ends as fullTime.
    if (name == QStringLiteral("part_time"))
        return EmploymentType::partTime;
    if (name == QStringLiteral("intern"))
        return EmploymentType::intern;
    return EmploymentType::fullTime;
}

QString toName(ContractKind kind)
{
    return kind == ContractKind::fixed ? QStringLiteral("fixed") : QStringLiteral("indefinite");
}

ContractKind parseContractKind(const std::optional<QString>& name)
{
    return name == QStringLiteral("fixed") ? ContractKind::fixed : ContractKind::indefinite;
}

int Employee::yearsOfService(const QDateTime& at) const
{
    if (!startDate)
        return 0;
    // Dropping the time of day makes the anniversary count from its first minute.
    const QDate start = startDate->date();
    const QDate on = at.date();
    if (on < start)
        return 0;
    // Month first, then day: someone who started on 29 February completes a year on 1 March.
    const bool beforeAnniversary = on.month() < start.month() || (on.month() == start.month() && on.day() < start.day());
    // Started 15 March 2020: 14 March 2025 gives 5 - 1 = 4, the next day 5.
    return on.year() - start.year() - (beforeAnniversary ? 1 : 0);
}

int Employee::leaveEntitlement(const QDateTime& at) const
{
    // Integer division drops the remainder: 20 days become 21 after 9 years, 22 after 10.
    return annualLeaveDays + yearsOfService(at) / 5;
}

bool paysWages(const QString& companyId, const QList<Employee>& employees)
{
    // An empty list yields false.
    return std::any_of(employees.cbegin(), employees.cend(),
                       [&companyId](const Employee& e) { return e.companyId == companyId && e.isActive; });
}

} // namespace merivane
