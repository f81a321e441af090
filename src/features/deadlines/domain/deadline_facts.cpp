/*
 * Reads four yes-or-no facts from a company's records and passes them to the calendar, which picks
 * the month's deadlines.
 */
#include "features/deadlines/domain/deadline_facts.h"

namespace merivane {

ClientDeadlineFacts deadlineFactsOf(const Company& company, const QList<Employee>& employees, const QList<RentContract>& leases)
{
    ClientDeadlineFacts facts;
    facts.paysWages = paysWages(company.id, employees);
    facts.withholdsRent = withholdsRent(company.id, leases);
    facts.realRegime = company.regime() == TaxRegime::real;
    facts.vatRegistered = company.isVatRegistered;
    return facts;
}

QList<Deadline> calendarDeadlines(QDate month, const ClientDeadlineFacts& facts)
{
    // The four booleans go by position, so their order must match the parameters of forMonth.
    return KosovoCalendar::forMonth(month, facts.paysWages, facts.withholdsRent, facts.realRegime, facts.vatRegistered);
}

} // namespace merivane
