#pragma once
// The payslips a payroll action stores for a month, and the payslips the month's journal entry
// must cover so that the ledger and the stored payslips never disagree.
#include "features/payroll/domain/payslip.h"

#include <QList>

namespace merivane {

// The month's payslips of the employees, marked posted, in the order given, one per employee: an
// employee listed twice keeps the place of his first listing and the figures of his last.
QList<Payslip> postedPayslipsOf(const QList<Employee>& employees, int month, int year);

// What the month's entry sums: the month's stored payslips that `fresh` does not replace, in their
// stored order, then `fresh`. A stored payslip of an employee who has left meanwhile stays covered.
QList<Payslip> payslipsOfEntry(const QList<Payslip>& stored, const QList<Payslip>& fresh, int month, int year);

} // namespace merivane
