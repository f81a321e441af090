#pragma once
// What decides which of the calendar's returns a company owes, read from its own records, so the
// shell's bell and the deadlines page ask the calendar the same question.
#include "features/companies/domain/company.h"
#include "features/deadlines/domain/deadline.h"
#include "features/payroll/domain/employee.h"
#include "features/rent/domain/rent_contract.h"

#include <QList>

namespace merivane {

struct ClientDeadlineFacts {
    bool paysWages = false;
    bool withholdsRent = false;
    bool realRegime = false;
    bool vatRegistered = false;

    bool operator==(const ClientDeadlineFacts&) const = default;
};

// The company's facts: wages while one of its employees is active, rent withholding while one of
// its leases is active and withholds (whatever months it covers), the real regime by the effective
// regime, VAT by the registration. Records of other companies in the lists are left out.
ClientDeadlineFacts deadlineFactsOf(const Company& company, const QList<Employee>& employees, const QList<RentContract>& leases);

// The calendar's deadlines of the month of `month` for a company with these facts.
QList<Deadline> calendarDeadlines(QDate month, const ClientDeadlineFacts& facts);

} // namespace merivane
