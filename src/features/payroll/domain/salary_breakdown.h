#pragma once
// SalaryBreakdown: what a monthly gross salary gives under the payroll's rates (5 % pension each
// side, wage tax by brackets at the primary employer or a flat 10 % at a second one), and the
// gross a contract must state for an agreed net. The hiring talk's answer; nothing is stored.
#include <QDate>

namespace merivane {

struct SalaryBreakdown {
    double gross = 0; // cents
    double pensionEmployee = 0;
    double incomeTax = 0;
    double net = 0;
    double pensionEmployer = 0;

    double taxable() const;      // gross less the employee's pension, in cents
    double employerCost() const; // gross plus the employer's pension, in cents

    // The wage of `gross` paid for `onDate` (which decides the brackets). For an amount in whole
    // cents it gives the pension, tax and net of Payslip::compute.
    static SalaryBreakdown fromGross(double gross, bool primary, QDate onDate);
    // The least gross in whole cents whose net reaches `net`.
    static SalaryBreakdown fromNet(double net, bool primary, QDate onDate);

    bool operator==(const SalaryBreakdown&) const = default;
};

} // namespace merivane
