#pragma once
// The bank list of a payroll month: the workbook the bank is given to pay every net salary, one row
// per payroll row with the employee's personal number and IBAN, and a total row.
#include "core/utils/xlsx_writer.h"
#include "features/payroll/domain/payroll_month.h"

namespace merivane {

// The heads and words of the list in the user's language; "Nr." and "IBAN" are the same in all.
struct BankListTexts {
    QString fullName;
    QString personalNumber;
    QString net;
    QString noteHead;
    QString note;  // the note of every row: "Payroll November 2025"
    QString total; // the total row's label
};

// Sheet "Pagat": heads, one row per payroll row in order (numbered from 1), then the total of the
// nets. Personal number and IBAN are looked up among all `employees` of the company, so a payslip
// of someone who has since left can still be paid; they stay empty for an unknown employee.
XlsxSheet bankListSheet(const QList<PayrollRow>& rows, const QList<Employee>& employees, const BankListTexts& texts);

// "Pagat-banke-2025-03" for March 2025: the file's name without its extension.
QString bankListName(QDate month);

} // namespace merivane
