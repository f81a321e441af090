#pragma once
// KosovoTax: the Kosovo income-tax rules that payroll, the returns and the checks use: the monthly
// wage income-tax brackets in force on a day, a person's yearly brackets, the rates of the
// presumptive regimes and the minimum monthly wage by date.
#include <QDate>

namespace merivane {

class KosovoTax {
public:
    // The day from which monthly wages are taxed by the brackets of Law No. 08/L-142 (0 % to 250 €,
    // 8 % to 450 €, 10 % above); before it the older brackets (0 % to 80 €, 4 % to 250 €, 8 % to
    // 450 €, 10 % above) apply.
    static QDate currentBracketsFrom();

    // The income tax withheld from a taxable monthly wage paid for `onDate` (the last day of the
    // pay month), rounded to cents. A wage of 0 or less owes nothing. An invalid day throws
    // AppException.
    static double incomeTax(double taxable, QDate onDate);

    // A person's yearly income tax by the brackets of the income-tax law: nothing up to 3,000.00,
    // 8 % from there to 5,400.00 and 10 % above, each step in cents.
    static double annualIncomeTax(double taxableProfit);

    // The presumptive regimes' income tax, as a share of the turnover: trade and services.
    static constexpr double presumptiveTradeRate = 0.03;
    static constexpr double presumptiveServicesRate = 0.09;

    // The minimum monthly wage in force on `today`.
    static double minimumWageOn(QDate today);
};

} // namespace merivane
