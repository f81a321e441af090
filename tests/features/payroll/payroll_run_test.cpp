// Which payslips a payroll action stores and which its month's entry covers.
#include "features/payroll/domain/payroll_run.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

Employee employeeWithGross(const char* id, double gross)
{
    Employee employee;
    employee.id = QString::fromUtf8(id);
    employee.companyId = QStringLiteral("k2");
    employee.name = employee.id;
    employee.grossSalary = gross;
    return employee;
}

// Keeps the order of the list, since that order is part of what these tests check.
QStringList idsOf(const QList<Payslip>& payslips)
{
    QStringList ids;
    for (const Payslip& payslip : payslips)
        ids << payslip.id;
    return ids;
}

} // namespace

TEST(PayrollRun, AnEmployeeListedTwiceGetsOnePayslipWithHisLastFigures)
{
    // The employee a comes with 700 and then 800: it keeps its first place, before b, but takes
    // the later figures.
    const QList<Payslip> payslips = postedPayslipsOf({employeeWithGross("a", 700), employeeWithGross("b", 350), employeeWithGross("a", 800)}, 10, 2025);
    EXPECT_EQ(idsOf(payslips), QStringList({"ps-a-2025-10", "ps-b-2025-10"}));
    EXPECT_DOUBLE_EQ(payslips[0].gross, 800) << "stored one after the other, the last one is what stays";
    EXPECT_TRUE(payslips[0].isPosted && payslips[1].isPosted);
}

TEST(PayrollRun, TheEntryCoversTheMonthsStoredPayslipsThatAreNotReplacedThenTheNewOnes)
{
    // The stored list also holds payslips of a for September 2025 and October 2024, so month and
    // year must both be compared. The one of left has no successor and stays, a gets 720 in place
    // of 700, and new follows at the end.
    const QList<Payslip> stored = postedPayslipsOf({employeeWithGross("left", 350), employeeWithGross("a", 700)}, 10, 2025)
        + postedPayslipsOf({employeeWithGross("a", 700)}, 9, 2025) + postedPayslipsOf({employeeWithGross("a", 700)}, 10, 2024);
    const QList<Payslip> fresh = postedPayslipsOf({employeeWithGross("a", 720), employeeWithGross("new", 520)}, 10, 2025);
    const QList<Payslip> covered = payslipsOfEntry(stored, fresh, 10, 2025);
    EXPECT_EQ(idsOf(covered), QStringList({"ps-left-2025-10", "ps-a-2025-10", "ps-new-2025-10"}));
    EXPECT_DOUBLE_EQ(covered[1].gross, 720) << "the new payslip, not the one it replaces";
}
