/*
 * Builds a month's payslips from the employees and merges them with stored ones by payslip id, the
 * key that lets a recomputed payslip take the place of an earlier one.
 */
#include "features/payroll/domain/payroll_run.h"

#include <QHash>
#include <QSet>

namespace merivane {

QList<Payslip> postedPayslipsOf(const QList<Employee>& employees, int month, int year)
{
    QList<Payslip> payslips;
    // Maps an id to its index in `payslips`. Entries are only appended or overwritten in place, so
    // an index stays valid: listing e1, e2, e1 gives e1's last figures, then e2.
    QHash<QString, qsizetype> placeOf;
    for (const Employee& employee : employees) {
        Payslip payslip = Payslip::compute(employee, Payslip::idFor(employee.id, year, month), month, year);
        payslip.isPosted = true;
        if (const auto place = placeOf.constFind(payslip.id); place != placeOf.cend()) {
            payslips[*place] = payslip;
            continue;
        }
        placeOf.insert(payslip.id, payslips.size());
        payslips.append(payslip);
    }
    return payslips;
}

QList<Payslip> payslipsOfEntry(const QList<Payslip>& stored, const QList<Payslip>& fresh, int month, int year)
{
    QSet<QString> replaced;
    for (const Payslip& payslip : fresh)
        replaced.insert(payslip.id);
    QList<Payslip> covered;
    for (const Payslip& payslip : stored)
        if (payslip.year == year && payslip.month == month && !replaced.contains(payslip.id))
            covered.append(payslip);
    covered.append(fresh);
    return covered;
}

} // namespace merivane
