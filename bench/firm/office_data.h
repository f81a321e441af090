#pragma once
// A made-up office for the office benchmarks: numbered clients, a third of them outside VAT, with
// their invoices, employees (those of every fourth client no longer active), payslips, tax books,
// declarations (every fifth client's submitted) and the closings of every seventh client.
#include "features/firm/domain/closing_board.h"
#include "features/invoices/domain/invoice.h"

#include <QList>
#include <QStringList>

namespace merivane::bench {

struct Office {
    QList<Company> companies;
    QList<Invoice> invoices;
    QList<Employee> employees;
    QList<Payslip> payslips;
    QList<AtkBook> books;
    QList<Declaration> declarations;
    QList<PeriodClosing> closings;
};

struct OfficeShape {
    int clients = 0;
    int invoicesPerClient = 0; // a quarter of them till sales, a fifth drafts
    int employeesPerClient = 0;
    QList<int> payslipMonths;          // the months of 2025 each employee was paid
    bool everyOtherClientPaid = false; // payslips for the even clients only
    QStringList periods;               // the even clients' books, and every client's declarations
    PeriodClosing closing;             // June 2025's, for every seventh client
};

inline Office makeOffice(const OfficeShape& shape)
{
    Office o;
    for (int c = 0; c < shape.clients; ++c) {
        Company company;
        company.id = QStringLiteral("client-%1").arg(c);
        company.name = QStringLiteral("Klienti %1 Sh.p.k.").arg(shape.clients - c);
        company.nui = QStringLiteral("81%1").arg(c, 7, 10, QLatin1Char('0'));
        company.isVatRegistered = c % 3 != 0;
        o.companies.append(company);
        for (int i = 0; i < shape.invoicesPerClient; ++i) {
            Invoice invoice;
            invoice.id = QStringLiteral("inv-%1-%2").arg(c).arg(i);
            invoice.companyId = company.id;
            invoice.number = (i % 4 == 0 ? QStringLiteral("POS-%1") : QStringLiteral("F-%1")).arg(i);
            invoice.status = i % 5 == 0 ? InvoiceStatus::draft : InvoiceStatus::issued;
            o.invoices.append(invoice);
        }
        for (int e = 0; e < shape.employeesPerClient; ++e) {
            Employee employee;
            employee.id = QStringLiteral("emp-%1-%2").arg(c).arg(e);
            employee.companyId = company.id;
            employee.isActive = c % 4 != 0;
            o.employees.append(employee);
            if (shape.everyOtherClientPaid && c % 2 != 0)
                continue;
            for (int month : shape.payslipMonths) {
                Payslip payslip;
                payslip.companyId = company.id;
                payslip.year = 2025;
                payslip.month = month;
                o.payslips.append(payslip);
            }
        }
        for (const QString& period : shape.periods) {
            AtkBook book;
            book.companyId = company.id;
            book.period = period;
            if (c % 2 == 0)
                o.books.append(book);
            Declaration declaration;
            declaration.companyId = company.id;
            declaration.period = period;
            declaration.status = c % 5 == 0 ? DeclarationStatus::submitted : DeclarationStatus::draft;
            o.declarations.append(declaration);
        }
        if (c % 7 == 0) {
            PeriodClosing closing = shape.closing;
            closing.companyId = company.id;
            closing.period = QStringLiteral("2025-06");
            o.closings.append(closing);
        }
    }
    return o;
}

} // namespace merivane::bench
