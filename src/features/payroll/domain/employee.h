#pragma once
// Employee: one employee of a client company, with pay and the terms of the employment contract.
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// Stored as "full_time", "part_time", "intern"; any other text reads as fullTime.
enum class EmploymentType { fullTime, partTime, intern };
QString toName(EmploymentType type);
EmploymentType employmentTypeFromName(const std::optional<QString>& name);

// Stored under the value's name; only exactly "fixed" reads as fixed.
enum class ContractKind { indefinite, fixed };
QString toName(ContractKind kind);
ContractKind parseContractKind(const std::optional<QString>& name);

struct Employee {
    QString id;
    QString companyId;
    QString name;
    QString personalNumber;
    QString position;
    double grossSalary = 0; // monthly, euros
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate; // end of a fixed-term contract
    QString iban;
    bool isPrimaryEmployer = true; // decides how income tax is withheld
    bool isActive = true;          // a payroll run pays only active employees
    QString address;
    ContractKind contractKind = ContractKind::indefinite;
    QString probation;
    int weeklyHours = 40;
    QString workHours = QStringLiteral("08:00–16:00");
    int breakMinutes = 30;
    int annualLeaveDays = 20; // before seniority days
    std::optional<QDateTime> contractSignedOn;
    QString contractPlace;
    EmploymentType employmentType = EmploymentType::fullTime;

    // Full years from the start date to `at`; an anniversary counts as a full year. 0 without a
    // start date or before it.
    int yearsOfService(const QDateTime& at) const;
    // The annual leave days plus one for every five full years of service on `at`.
    int leaveEntitlement(const QDateTime& at) const;

    bool operator==(const Employee&) const = default;
};

// Whether the company has wages to declare: at least one of its employees is active. An employee
// who left is paid no more, so the wage return and its deadline are not owed for them alone.
// Employees of other companies in the list are left out.
bool paysWages(const QString& companyId, const QList<Employee>& employees);

} // namespace merivane
