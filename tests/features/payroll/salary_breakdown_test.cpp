/*
 * Checks the salary breakdown in both directions, from a gross to its net and from an agreed net
 * back to a gross, and holds it against the payslip. The expected figures are worked to the cent,
 * so the comparisons allow half a cent. The date passed in selects the tax brackets, and the flag
 * selects primary or secondary employment.
 */
#include "features/payroll/domain/payslip.h"
#include "features/payroll/domain/salary_breakdown.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

const QDate current(2026, 1, 15);
const QDate older(2024, 6, 1); // before the brackets of Law 08/L-142

// `pension` is checked twice, as the employee's share and as the employer's, because the two are
// equal; cost is the gross plus the employer's share.
void expectFigures(const SalaryBreakdown& b, double gross, double pension, double taxable, double tax, double net, double cost)
{
    EXPECT_NEAR(b.gross, gross, 0.005);
    EXPECT_NEAR(b.pensionEmployee, pension, 0.005);
    EXPECT_NEAR(b.taxable(), taxable, 0.005);
    EXPECT_NEAR(b.incomeTax, tax, 0.005);
    EXPECT_NEAR(b.net, net, 0.005);
    EXPECT_NEAR(b.pensionEmployer, pension, 0.005);
    EXPECT_NEAR(b.employerCost(), cost, 0.005);
}

} // namespace

TEST(SalaryBreakdown, GrossAndNetGiveTheWorkedFigures)
{
    struct Case {
        const char* name;
        SalaryBreakdown breakdown;
        double gross, pension, taxable, tax, net, cost;
    };
    for (const Case& c : {
             Case {"gross 700, primary", SalaryBreakdown::fromGross(700, true, current), 700, 35, 665, 37.5, 627.5, 735},
             Case {"net 600, primary", SalaryBreakdown::fromNet(600, true, current), 667.83, 33.39, 634.44, 34.44, 600, 701.22},
             Case {"net 400, secondary", SalaryBreakdown::fromNet(400, false, current), 467.83, 23.39, 444.44, 44.44, 400, 491.22},
             Case {"net 200, primary: all in the free band", SalaryBreakdown::fromNet(200, true, current), 210.53, 10.53, 200, 0, 200, 221.06},
             Case {"net 600 under the older brackets", SalaryBreakdown::fromNet(600, true, older), 675.79, 33.79, 642, 42, 600, 709.58},
         }) {
        SCOPED_TRACE(c.name);
        expectFigures(c.breakdown, c.gross, c.pension, c.taxable, c.tax, c.net, c.cost);
    }
    // The answer is the least whole-cent gross: a cent less does not reach the net.
    EXPECT_NEAR(SalaryBreakdown::fromGross(667.82, true, current).net, 599.99, 0.005);
    // 210.52 has the same rounded pension of 10.53 as 210.53, so the cent taken off the gross
    // comes straight off the net.
    EXPECT_NEAR(SalaryBreakdown::fromGross(210.52, true, current).net, 199.99, 0.005);
}

TEST(SalaryBreakdown, AgreesWithThePayslipForWholeCents)
{
    // Two of these sit on bracket edges after pension: 263.16 leaves exactly 250.00 taxable and
    // 473.68 leaves exactly 450.00.
    for (const double gross : {0.01, 263.16, 350.0, 473.68, 987.65, 1500.0, 2345.6}) {
        for (const bool primary : {true, false}) {
            SCOPED_TRACE(gross);
            Employee employee;
            employee.grossSalary = gross;
            employee.isPrimaryEmployer = primary;
            const Payslip payslip = Payslip::compute(employee, QStringLiteral("p"), 1, 2026);
            // The payslip is taxed by the law in force on the last day of its month, so the
            // breakdown gets 31 January to match.
            const SalaryBreakdown b = SalaryBreakdown::fromGross(gross, primary, QDate(2026, 1, 31));
            EXPECT_DOUBLE_EQ(b.pensionEmployee, payslip.pensionEmployee);
            EXPECT_DOUBLE_EQ(b.incomeTax, payslip.incomeTax);
            EXPECT_DOUBLE_EQ(b.net, payslip.net);
        }
    }
}
