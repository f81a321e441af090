/*
 * Builds the bank's payment sheet from the payroll rows, taking name and net from the payslip but
 * personal number and IBAN from the employee record. The rows are written in the order given and
 * the total is gathered along the way, so it covers exactly the rows listed.
 */
#include "features/payroll/domain/payroll_bank_list.h"

#include "core/utils/formats.h"

#include <QHash>

namespace merivane {

XlsxSheet bankListSheet(const QList<PayrollRow>& rows, const QList<Employee>& employees, const BankListTexts& texts)
{
    // Holds pointers into the caller's list, which must stay unchanged while this runs. If an id
    // occurs twice, the later employee wins.
    QHash<QString, const Employee*> byId;
    byId.reserve(employees.size());
    for (const Employee& employee : employees)
        byId.insert(employee.id, &employee);

    XlsxSheet sheet;
    sheet.name = QStringLiteral("Pagat");
    sheet.headerRows = 1;
    sheet.colWidths = {{1, 6}, {2, 28}, {3, 14}, {4, 26}, {5, 12}, {6, 22}};
    // The two extra rows are the heads and the total.
    sheet.rows.reserve(rows.size() + 2);
    sheet.rows.append(
        XlsxRow {QStringLiteral("Nr."), texts.fullName, texts.personalNumber, QStringLiteral("IBAN"), texts.net, texts.noteHead});
    double total = 0;
    qint64 number = 0;
    for (const PayrollRow& row : rows) {
        const Employee* employee = byId.value(row.payslip.employeeId);
        sheet.rows.append(XlsxRow {++number, row.payslip.employeeName, employee ? employee->personalNumber : QString(),
                                   employee ? employee->iban : QString(), row.payslip.net, texts.note});
        total += row.payslip.net;
    }
    // Six cells like the other rows, which keeps the total under the net column.
    sheet.rows.append(XlsxRow {std::monostate(), texts.total, QString(), QString(), cents(total), QString()});
    return sheet;
}

QString bankListName(QDate month)
{
    return QStringLiteral("Pagat-banke-%1-%2").arg(month.year()).arg(month.month(), 2, 10, QLatin1Char('0'));
}

} // namespace merivane
