#include "features/payroll/domain/employee.h"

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

} // namespace merivane
