/*
 * Checks KosovoTax's static functions against tables of worked amounts: the tax on a wage, the
 * minimum wage, and a person's yearly tax. The first two depend on the day passed in, so their
 * tables put rows on both sides of a change of rates; the yearly tax takes only the amount.
 */
#include "core/async/errors.h"
#include "features/law/domain/kosovo_tax.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(KosovoTax, IncomeTaxFollowsTheBracketsInForceOnTheDay)
{
    const QDate oldLaw(2024, 6, 1);
    const QDate current(2026, 12, 1);
    struct Case {
        const char* name;
        double taxable;
        QDate on;
        double tax;
    };
    for (const Case& c : {
             // The old brackets take 0 % up to 80, 4 % to 250, 8 % to 450 and 10 % above, so 1000
             // gives 6.80 + 16.00 + 55.00 = 77.80. The reform drops the 4 % step, leaving 16.00 +
             // 55.00 = 71.00.
             Case {"old: nothing up to 80", 80, oldLaw, 0},
             Case {"old: 0.0004 rounds away", 80.01, oldLaw, 0},
             Case {"old: 4 % above 80", 100, oldLaw, 0.80},
             Case {"old: 250", 250, oldLaw, 6.80},
             Case {"old: 450", 450, oldLaw, 22.80},
             Case {"old: 1000", 1000, oldLaw, 77.80},
             Case {"old: last day before the reform", 1000, QDate(2024, 8, 22), 77.80},
             Case {"current: from the reform's first day", 1000, QDate(2024, 8, 23), 71.00},
             Case {"current: 100 is tax free", 100, current, 0},
             Case {"current: 250 is tax free", 250, current, 0},
             Case {"current: 8 % above 250", 250.01, current, 0.00},
             Case {"current: 450", 450, current, 16.00},
             Case {"current: 807.50", 807.50, current, 51.75},
             Case {"current: 1000", 1000, current, 71.00},
             Case {"nothing owed on zero", 0, current, 0},
             Case {"nothing owed on a negative wage", -50, oldLaw, 0},
         }) {
        SCOPED_TRACE(c.name);
        // The tolerance is smaller than 0.0004, the unrounded tax on 80.01, so that row passes
        // only if the result is rounded to cents.
        EXPECT_NEAR(KosovoTax::incomeTax(c.taxable, c.on), c.tax, 0.0001);
    }
}

// An invalid day once compared below the reform's first day and silently taxed by the old brackets.
TEST(KosovoTax, IncomeTaxRefusesAWageWithoutADay)
{
    EXPECT_THROW(KosovoTax::incomeTax(1000, QDate()), AppException);
}

TEST(KosovoTax, MinimumWageByDate)
{
    struct Case {
        QDate on;
        double wage;
    };
    // A new wage holds from its first day on: the rows pair the last day of one rate with the
    // first day of the next.
    for (const Case& c : {Case {QDate(2024, 9, 30), 250}, Case {QDate(2024, 10, 1), 350}, Case {QDate(2025, 12, 31), 350},
                          Case {QDate(2026, 1, 1), 425}, Case {QDate(2026, 6, 30), 425}, Case {QDate(2026, 7, 1), 500}}) {
        SCOPED_TRACE(c.on.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(KosovoTax::minimumWageOn(c.on), c.wage);
    }
}

// A person's yearly income is taxed 0 % up to 3,000.00, 8 % to 5,400.00 and 10 % above, not a flat
// 10 % as a company's profit.
TEST(KosovoTax, PersonalIncomeTaxUsesTheAnnualBrackets)
{
    struct Case {
        double profit;
        double tax;
    };
    // 20000 pays 8 % on 2400 (192.00) and 10 % on 14600 (1460.00), together 1652.00. A loss owes
    // nothing and gives no negative tax.
    for (const Case& c : {Case {20000, 1652.00}, Case {4000, 80.00}, Case {2500, 0.00}, Case {-1200, 0.00},
                          Case {3000, 0.00}, Case {5400, 192.00}, Case {3000.07, 0.01}}) {
        SCOPED_TRACE(c.profit);
        EXPECT_NEAR(KosovoTax::annualIncomeTax(c.profit), c.tax, 0.005);
    }
}
