#include "features/payroll/domain/salary_breakdown.h"

#include "core/utils/formats.h"
#include "features/law/domain/kosovo_tax.h"

#include <cmath>

namespace merivane {

double SalaryBreakdown::taxable() const { return cents(gross - pensionEmployee); }

double SalaryBreakdown::employerCost() const { return cents(gross + pensionEmployer); }

SalaryBreakdown SalaryBreakdown::fromGross(double gross, bool primary, QDate onDate)
{
    // As on the payslip: the pension from the amount itself, multiplied by the rate first; the
    // net from the unrounded remainder.
    const double pension = std::round(gross * 0.05 * 100) / 100;
    const double afterPension = gross - pension;
    const double taxable = cents(afterPension);
    const double tax = primary ? KosovoTax::incomeTax(taxable, onDate) : cents(taxable * 0.1);
    return {cents(gross), pension, tax, cents(afterPension - tax), pension};
}

// Bisection over the gross: the net grows with the gross, so 60 halvings of [0, 2n + 100] close in
// on the least gross that nets n; its upper end, rounded up to a whole cent, is the answer.
// Example: a net of 500 at the primary employer needs 558.83 (558.82 nets 499.99).
SalaryBreakdown SalaryBreakdown::fromNet(double net, bool primary, QDate onDate)
{
    double low = 0;
    double high = 2 * net + 100;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        if (net > fromGross(middle, primary, onDate).net)
            low = middle;
        else
            high = middle;
    }
    return fromGross(std::ceil(high * 100) / 100, primary, onDate);
}

} // namespace merivane
