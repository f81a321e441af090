#include "features/law/domain/kosovo_tax.h"

#include "core/async/errors.h"
#include "core/utils/formats.h"

#include <algorithm>
#include <limits>
#include <span>

namespace merivane {

namespace {

struct Bracket {
    double upTo; // euros, inclusive
    double rate;
};

constexpr double unbounded = std::numeric_limits<double>::infinity();

constexpr Bracket bracketsBefore2024Reform[] = {{80, 0}, {250, 0.04}, {450, 0.08}, {unbounded, 0.10}};
constexpr Bracket currentBrackets[] = {{250, 0}, {450, 0.08}, {unbounded, 0.10}};

struct MinimumWage {
    int year;
    int month;
    double wage;
};

// Newest first.
constexpr MinimumWage minimumWages[] = {{2026, 7, 500}, {2026, 1, 425}, {2024, 10, 350}};

} // namespace

QDate KosovoTax::currentBracketsFrom()
{
    return {2024, 8, 23};
}

// Each band taxes the part of the wage between the previous band's bound and its own; the sum is
// rounded once. Example under the current brackets: 1000 € → 8 % of 200 + 10 % of 550 = 71.00 €.
double KosovoTax::incomeTax(double taxable, QDate onDate)
{
    // Without a day the brackets in force are unknown; guessing would silently apply the wrong law.
    if (!onDate.isValid())
        fail(QStringLiteral("The income tax needs the day the wage is paid for."));
    const std::span<const Bracket> brackets = onDate < currentBracketsFrom() ? std::span<const Bracket>(bracketsBefore2024Reform)
                                                                             : std::span<const Bracket>(currentBrackets);
    double lower = 0;
    double tax = 0;
    for (const Bracket& bracket : brackets) {
        if (taxable <= lower)
            break;
        tax += (std::min(taxable, bracket.upTo) - lower) * bracket.rate;
        lower = bracket.upTo;
    }
    return cents(tax);
}

double KosovoTax::annualIncomeTax(double taxableProfit)
{
    constexpr double freeUpTo = 3000.0;
    constexpr double lowUpTo = 5400.0;
    if (taxableProfit <= freeUpTo)
        return 0.0;
    // 20,000.00: nothing on the first 3,000.00, 8 % of 2,400.00 = 192.00, 10 % of 14,600.00 = 1,460.00.
    const double low = cents((std::min(taxableProfit, lowUpTo) - freeUpTo) * 0.08);
    const double high = taxableProfit > lowUpTo ? cents((taxableProfit - lowUpTo) * 0.10) : 0.0;
    return cents(low + high);
}

double KosovoTax::minimumWageOn(QDate today)
{
    for (const MinimumWage& row : minimumWages)
        if (today.year() > row.year || (today.year() == row.year && today.month() >= row.month))
            return row.wage;
    return 250;
}

} // namespace merivane
