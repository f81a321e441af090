#pragma once
// DeclarationBuilder: prepares one of the seven tax forms for a client from the client's own data
// (invoices, payslips, employees, leases, ledger), and says which forms a client files at all.
// Pure: it reads only what it is given and stores nothing.
#include "features/companies/domain/company.h"
#include "features/declarations/domain/declaration.h"
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/balances.h"
#include "features/payroll/domain/employee.h"
#include "features/payroll/domain/payslip.h"
#include "features/rent/domain/rent_contract.h"

#include <QDateTime>
#include <QList>

namespace merivane {

// Everything one declaration is prepared from. The lists may hold other companies' records; the
// builder keeps those of `company`. `balances` are the company's own ledger.
struct DeclarationInputs {
    Balances balances;
    Company company;
    QList<Employee> employees;
    QList<Invoice> invoices;
    int month = 1; // 1 to 12; any month of the quarter for the quarterly forms; unused for the annual ones
    QList<Payslip> payslips;
    QList<RentContract> rents;
    DeclarationType type = DeclarationType::tv;
    int year = 0;
    bool zero = false;      // "declare with zero": one zero box, whatever the form
    bool zeroWages = false; // wages declared with zero: the head count only
    double presumptiveRate = 0.09; // the IL form's rate
    QDateTime now;                 // the creation time
};

namespace DeclarationBuilder {

// A new draft; its id is the same for the same company, form and period, so storing it replaces
// an earlier one.
Declaration build(const DeclarationInputs& inputs);
// Whether the company files the form: TV when registered for VAT, WM with employees, WR with a
// lease that withholds, QL and CD on the real regime, IL and PD on a presumptive one.
bool applies(DeclarationType type, const Company& company, bool hasEmployees, bool hasRent);
// "2025-03" for the monthly forms, "2025-T1" for the quarterly ones, "2025" for the annual ones.
QString periodOf(DeclarationType type, int year, int month);
// Whether the employee worked in the calendar month that `month` falls in: started by its last day
// and, unless active today, left on or after its first day (one gone with no known last day counts,
// as the wage return stays owed).
bool isEmployedIn(const Employee& employee, QDate month);

} // namespace DeclarationBuilder

} // namespace merivane
