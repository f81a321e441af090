/*
 * Checks how payrollMonthOf combines employees, payslips and a month into the rows, totals and key
 * figures of that month. The tests call it directly with lists built in memory, so no repository
 * or event loop takes part. Stored payslips of the month come out first, followed by computed
 * previews for active employees who have none.
 */
#include "features/payroll/domain/payroll_month.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

Employee worker(const char* id, const char* name, double gross, bool active = true)
{
    Employee e;
    e.id = QString::fromLatin1(id);
    e.companyId = QStringLiteral("k2");
    e.name = QString::fromUtf8(name);
    e.grossSalary = gross;
    e.isActive = active;
    return e;
}

// Out of name order on purpose, and the inactive fourth must stay out of the rows and totals.
const QList<Employee> three {worker("c", "Cena", 1500), worker("a", "Arta", 700), worker("b", "Besa", 350), worker("x", "Xhemë", 900, false)};

} // namespace

TEST(PayrollMonth, PreviewsBeforeTheRunCountInTheTotals)
{
    struct Case {
        const char* name;
        QDate month;
        PayrollTotals totals;
        PayrollKeyFigures card;
    };
    // In October 2025 the net is 2550 - 127.5 - 157.6 = 2264.9 and the cost 2550 + 127.5 = 2677.5.
    // The card joins both pension shares to 255.
    for (const Case& c : {Case {"October 2025", QDate(2025, 10, 1), {2550, 127.5, 157.6, 2264.9, 127.5, 2677.5}, {2550, 157.6, 255, 2264.9}},
                          Case {"May 2024, the older brackets", QDate(2024, 5, 1), {2550, 127.5, 178, 2244.5, 127.5, 2677.5}, {2550, 178, 255, 2244.5}}}) {
        SCOPED_TRACE(c.name);
        const PayrollMonth view = payrollMonthOf(three, {}, c.month);
        ASSERT_EQ(view.rows.size(), 3);
        EXPECT_EQ(view.rows[0].payslip.employeeName, "Arta");
        EXPECT_TRUE(view.rows[0].isPreview);
        EXPECT_TRUE(view.rows[0].payslip.id.isEmpty());
        EXPECT_TRUE(view.missingEmployees.isEmpty()) << "nobody is missing from a month not run";
        EXPECT_EQ(view.totals, c.totals);
        EXPECT_EQ(view.keyFigures, c.card);
    }
}

TEST(PayrollMonth, StoredPayslipsComeFirstThenThoseMissing)
{
    Payslip stored = Payslip::compute(worker("b", "Besa", 350), Payslip::idFor("b", 2025, 10), 10, 2025);
    // The bonus raises gross() to 350 + 50 = 400 but carries no pension: the employer's cost is
    // 400 + 17.5, and 17.5 is 5 % of 350.
    stored.bonus = 50;
    Payslip otherMonth = Payslip::compute(worker("a", "Arta", 700), Payslip::idFor("a", 2025, 9), 9, 2025);
    // The September payslip must not count for October, so its employee is still previewed and the
    // gross is 400 + 700 + 1500 = 2600.
    const PayrollMonth view = payrollMonthOf(three, {otherMonth, stored}, QDate(2025, 10, 1));
    ASSERT_EQ(view.rows.size(), 3);
    EXPECT_FALSE(view.rows[0].isPreview);
    EXPECT_EQ(view.rows[0].payslip.employeeName, "Besa");
    EXPECT_DOUBLE_EQ(view.rows[0].gross(), 400);
    EXPECT_DOUBLE_EQ(view.rows[0].employerCost(), 417.5);
    EXPECT_TRUE(view.rows[1].isPreview);
    EXPECT_EQ(view.rows[1].payslip.employeeName, "Arta");
    EXPECT_EQ(view.rows[2].payslip.employeeName, "Cena");
    EXPECT_EQ(view.missingEmployees.size(), 2);
    EXPECT_NEAR(view.totals.gross, 2600, 0.005);

    const PayrollMonth leftOnly = payrollMonthOf({worker("b", "Besa", 350, false)}, {stored}, QDate(2025, 10, 1));
    EXPECT_TRUE(leftOnly.activeEmployees.isEmpty());
    EXPECT_EQ(leftOnly.rows.size(), 1) << "a payslip of someone who has left still shows";
}

TEST(PayrollMonth, NamesSortByCodeUnits)
{
    // By UTF-16 unit B (0x42) comes before a (0x61), z (0x7A) and Ë (0xCB).
    const PayrollMonth view = payrollMonthOf({worker("1", "anna", 500), worker("2", "Ëra", 500), worker("3", "Bora", 500),
                                              worker("4", "zef", 500)},
                                             {}, QDate(2025, 10, 1));
    QStringList names;
    for (const Employee& e : view.activeEmployees)
        names << e.name;
    EXPECT_EQ(names, (QStringList {"Bora", "anna", "zef", QStringLiteral("Ëra")}));
}
