#pragma once
// What decides which of the calendar's returns a company owes, read from its own records, so the
// shell's bell and the deadlines page ask the calendar the same question.
#include "features/companies/domain/company.h"
#include "features/deadlines/domain/deadline.h"
#include "features/payroll/domain/employee.h"
#include "features/rent/domain/rent_contract.h"

#include <QList>

#include <optional>

namespace merivane {

struct ClientDeadlineFacts {
    bool paysWages = false; // the wage return is owed every month
    bool withholdsRent = false;
    bool realRegime = false;
    bool vatRegistered = false;
    // Without paysWages: the first day of the last month an employee who left was employed; the
    // wage return for that month is still owed in the month after it.
    std::optional<QDate> lastWageMonth;

    // Whether the wage return falls due in the month of `month`.
    bool owesWages(QDate month) const;

    bool operator==(const ClientDeadlineFacts&) const = default;
};

// The company's facts: wages every month while it has an employee, whatever the employee's state,
// except that an employee who left with an end date stops counting after the month following
// that date's month (lastWageMonth); rent withholding while one of
// its leases is active and withholds (whatever months it covers), the real regime by the effective
// regime, VAT by the registration. Records of other companies in the lists are left out.
ClientDeadlineFacts deadlineFactsOf(const Company& company, const QList<Employee>& employees, const QList<RentContract>& leases);

// The calendar's deadlines of the month of `month` for a company with these facts.
QList<Deadline> calendarDeadlines(QDate month, const ClientDeadlineFacts& facts);

} // namespace merivane
