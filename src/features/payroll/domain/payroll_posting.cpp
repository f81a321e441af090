#include "features/payroll/domain/payroll_posting.h"

#include "core/async/errors.h"
#include "core/utils/formats.h"

namespace merivane {

using namespace posting_lines;

namespace Posting {

// Each payslip's net is its gross and bonus less the employee's pension, the wage tax and its
// deductions; the deductions (loan repayments, garnishments) are owed on to others, so they are
// credited to the payroll liability on their own line and the entry balances.
JournalEntry forPayroll(const QList<Payslip>& payslips, const QString& companyId, const AccountMapping& map)
{
    if (payslips.isEmpty())
        fail(QStringLiteral("A payroll entry needs at least one payslip"));
    double grossPay = 0;
    double employerPension = 0;
    double employeePension = 0;
    double incomeTax = 0;
    double netPay = 0;
    double deductions = 0;
    for (const Payslip& payslip : payslips) {
        grossPay += payslip.gross + payslip.bonus;
        employerPension += payslip.pensionEmployer;
        employeePension += payslip.pensionEmployee;
        incomeTax += payslip.incomeTax;
        netPay += payslip.net;
        deductions += payslip.deductions;
    }
    // Each sum is rounded once it is complete; the payslips' own figures are already in cents, so the
    // rounded sums balance exactly when every payslip does.
    grossPay = cents(grossPay);
    employerPension = cents(employerPension);
    employeePension = cents(employeePension);
    incomeTax = cents(incomeTax);
    netPay = cents(netPay);
    deductions = cents(deductions);
    const int year = payslips.first().year;
    const int month = payslips.first().month;

    JournalEntry entry;
    entry.id = JournalEntryIds::forPayroll(year, month, companyId);
    entry.companyId = companyId;
    entry.date = lastDayOf(QDate(year, month, 1));
    entry.description = QStringLiteral("Pagat ") + monthText(QDate(year, month, 1));
    entry.lines = {
        debitLine(map.of(AccountPurpose::salaryExpense), grossPay, QStringLiteral("Pagat bruto")),
        debitLine(map.of(AccountPurpose::contributionExpense), employerPension, QStringLiteral("Kontributi i punëdhënësit")),
        creditLine(map.of(AccountPurpose::payrollLiability), netPay, QStringLiteral("Neto për pagesë")),
        creditLine(map.of(AccountPurpose::payrollTax), incomeTax, QStringLiteral("Tatimi në paga")),
        creditLine(map.of(AccountPurpose::contributions), cents(employeePension + employerPension),
                   QStringLiteral("Trusti 5 % + 5 %")),
    };
    if (deductions != 0)
        entry.lines.append(creditLine(map.of(AccountPurpose::payrollLiability), deductions, QStringLiteral("Ndalesat nga paga")));
    entry.source = JournalSource::payroll;
    entry.sourceId = JournalEntryIds::payrollSourceId(year, month);
    return requireBalanced(std::move(entry));
}

} // namespace Posting

} // namespace merivane
