/*
 * Checks the monthly payslip arithmetic: 5 % pension, income tax by bracket, and what is left as
 * net. Table-driven tests build an employee from a gross, pass it through Payslip::compute and
 * compare the result with figures worked by hand. The later tests vary the month, to see which law
 * applies, and the salary's precision, to see which fields are rounded. No state is shared between
 * the tests.
 */
#include "features/payroll/domain/payslip.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
Employee employeeEarning(double gross, bool primary = true)
{
    Employee e;
    e.id = QStringLiteral("e1");
    e.companyId = QStringLiteral("c1");
    e.name = QStringLiteral("Arta Krasniqi");
    e.grossSalary = gross;
    e.isPrimaryEmployer = primary;
    return e;
}
} // namespace

TEST(Payslip, ComputesPensionTaxAndNetUnderTheCurrentBrackets)
{
    struct Case {
        double gross;
        double pension;
        double taxPrimary;
        double netPrimary;
        double taxSecondary;
        double netSecondary;
    };
    for (const Case& c : {
             // Pension is 5 % of 850, 42.50, which leaves 807.50 taxable. Primary: nothing on the
             // first 250, 8 % on the next 200 (16.00) and 10 % on the remaining 357.50 (35.75), so
             // 51.75. Secondary: 10 % of 807.50, 80.75.
             Case {850, 42.50, 51.75, 755.75, 80.75, 726.75},
             Case {1200, 60.00, 85.00, 1055.00, 114.00, 1026.00},
             Case {500, 25.00, 18.50, 456.50, 47.50, 427.50},
             Case {480, 24.00, 16.60, 439.40, 45.60, 410.40},
             Case {400, 20.00, 10.40, 369.60, 38.00, 342.00},
             Case {263.16, 13.16, 0.00, 250.00, 25.00, 225.00}, // taxable exactly 250.00
             Case {84.21, 4.21, 0.00, 80.00, 8.00, 72.00},
             Case {0, 0, 0, 0, 0, 0},
         }) {
        SCOPED_TRACE(c.gross);
        for (const bool primary : {true, false}) {
            // Mind the argument order: idFor takes the year before the month, compute takes the
            // month before the year.
            const Payslip p = Payslip::compute(employeeEarning(c.gross, primary), Payslip::idFor("e1", 2025, 3), 3, 2025);
            EXPECT_NEAR(p.pensionEmployee, c.pension, 0.0001);
            EXPECT_EQ(p.pensionEmployer, p.pensionEmployee);
            EXPECT_NEAR(p.incomeTax, primary ? c.taxPrimary : c.taxSecondary, 0.0001) << (primary ? "primary" : "secondary");
            EXPECT_NEAR(p.net, primary ? c.netPrimary : c.netSecondary, 0.0001) << (primary ? "primary" : "secondary");
        }
    }
}

TEST(Payslip, TaxesEachMonthByTheLawInForceOnItsLastDay)
{
    struct Case {
        const char* name;
        int year;
        int month;
        double tax;
    };
    // 500.00 gross leaves 475.00 taxable.
    for (const Case& c : {Case {"June 2024: older brackets", 2024, 6, 25.30}, Case {"July 2024: older brackets", 2024, 7, 25.30},
                          Case {"August 2024 ends under the new law", 2024, 8, 18.50}, Case {"2026", 2026, 12, 18.50}}) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Payslip::compute(employeeEarning(500), {}, c.month, c.year).incomeTax, c.tax, 0.0001);
    }
}

TEST(Payslip, CarriesTheEmployeeAndTheStoredSalaryAndStartsUnposted)
{
    // 850.004 tells the two apart: gross keeps the stored value, while a net taken from it
    // unrounded would be 755.754 and miss the 0.0001 tolerance.
    const Payslip p = Payslip::compute(employeeEarning(850.004), Payslip::idFor("e1", 2025, 3), 3, 2025);
    EXPECT_EQ(p.id, QStringLiteral("ps-e1-2025-3"));
    EXPECT_EQ(p.companyId, QStringLiteral("c1"));
    EXPECT_EQ(p.employeeId, QStringLiteral("e1"));
    EXPECT_EQ(p.employeeName, QStringLiteral("Arta Krasniqi"));
    EXPECT_EQ(p.year, 2025);
    EXPECT_EQ(p.month, 3);
    EXPECT_EQ(p.gross, 850.004) << "the salary as stored";
    EXPECT_NEAR(p.net, 755.75, 0.0001) << "computed from the salary rounded to cents";
    EXPECT_EQ(p.bonus, 0);
    EXPECT_EQ(p.deductions, 0);
    EXPECT_FALSE(p.isPosted);
}
