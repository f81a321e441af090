// Which employees the directory shows, how they are numbered and what net it shows for the month.
#include "core/utils/formats.h"
#include "features/payroll/domain/employee_directory.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The name doubles as the id, and the gross is 700 throughout, which the net amounts at the end of
// the file are worked out from.
Employee employeeOf(const char* name, const char* position, const char* personalNumber, EmploymentType type = EmploymentType::fullTime)
{
    Employee employee;
    employee.id = QString::fromUtf8(name);
    employee.companyId = QStringLiteral("k2");
    employee.name = QString::fromUtf8(name);
    employee.position = QString::fromUtf8(position);
    employee.personalNumber = QString::fromUtf8(personalNumber);
    employee.employmentType = type;
    employee.grossSalary = 700;
    return employee;
}

// Each entry serves a search below: "ana" meets a name in small letters and the position
// "ANALISTE", and Eli has an empty personal number.
const QList<Employee> staff {employeeOf("ana Berisha", "Shitëse", "1123456789"), employeeOf("Blerim", "Shofer", "99AN01", EmploymentType::partTime),
                             employeeOf("Dea", "ANALISTE", "5550001112", EmploymentType::intern), employeeOf("Eli", "Kuzhinier", "")};

// The number belongs to the row shown, not to the employee: Dea is 3 in the full list, 2 among the
// hits for "ana" and 1 among the interns.
QStringList shown(const QString& search, std::optional<EmploymentType> kind = std::nullopt)
{
    QStringList names;
    for (const EmployeeRow& row : directoryRows(staff, search, kind, 10, 2025))
        names << QStringLiteral("%1 %2").arg(row.number).arg(row.employee.name);
    return names;
}

} // namespace

TEST(EmployeeDirectory, SearchesNamesAndPositionsInAnyCaseAndPersonalNumbersAsStored)
{
    struct Case {
        const char* search;
        std::optional<EmploymentType> kind;
        QStringList rows;
    };
    const Case cases[] = {
        {"", std::nullopt, {"1 ana Berisha", "2 Blerim", "3 Dea", "4 Eli"}},
        {"  ANA ", std::nullopt, {"1 ana Berisha", "2 Dea"}},
        {"123", std::nullopt, {"1 ana Berisha"}},
        // The query is lower-cased and the number is not: "an" never meets the "AN" of "99AN01".
        {"an01", std::nullopt, {}},
        {"", EmploymentType::intern, {"1 Dea"}},
        {"ana", EmploymentType::intern, {"1 Dea"}},
        {"nobody", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(shown(QString::fromUtf8(c.search), c.kind), c.rows);
    }
}

TEST(EmployeeDirectory, TheNetPreviewIsTaxedByTheShownMonth)
{
    const QList<Employee> one {employeeOf("ana", "", "")};
    // Pension takes 5% of 700, leaving 665. Of that, 250 is free, the next 200 is taxed at 8%
    // (16.00) and the last 215 at 10% (21.50), so 665 - 37.50 = 627.50.
    EXPECT_EQ(formatMoney(directoryRows(one, {}, std::nullopt, 10, 2025).first().netPreview), formatMoney(627.50));
    // For May 2024 the free band ends at 80 and the next 170 is taxed at 4%, which adds 6.80: 665
    // - 44.30 = 620.70.
    EXPECT_EQ(formatMoney(directoryRows(one, {}, std::nullopt, 5, 2024).first().netPreview), formatMoney(620.70));
}
