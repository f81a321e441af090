/*
 * Reduces a company's employees, leases and registration to a few facts, then passes them to the
 * filing calendar for a given month. Only the wage fact depends on the month asked about.
 */
#include "features/declarations/domain/deadline_facts.h"
#include "features/law/domain/filing_calendar.h"

namespace merivane {

// With lastWageMonth at 1 March 2025, any day in April is still owed and May is not. There is no
// lower bound, so earlier months count as well.
bool ClientDeadlineFacts::owesWages(QDate month) const
{
    if (paysWages)
        return true;
    // Wages are declared in the month after they were earned.
    return lastWageMonth && QDate(month.year(), month.month(), 1) <= lastWageMonth->addMonths(1);
}

ClientDeadlineFacts deadlineFactsOf(const Company& company, const QList<Employee>& employees, const QList<RentContract>& leases)
{
    ClientDeadlineFacts facts;
    for (const Employee& employee : employees) {
        if (employee.companyId != company.id)
            continue;
        // Whether employed now or gone without a known last day, the return stays owed.
        if (employee.isActive || !employee.endDate || !employee.endDate->date().isValid()) {
            facts.paysWages = true;
            continue;
        }
        const QDate end = employee.endDate->date();
        const QDate lastMonth(end.year(), end.month(), 1);
        if (!facts.lastWageMonth || *facts.lastWageMonth < lastMonth)
            facts.lastWageMonth = lastMonth;
    }
    // owesWages ignores the month once paysWages is set; clearing it makes such facts compare
    // equal whoever has left.
    if (facts.paysWages)
        facts.lastWageMonth.reset();
    facts.withholdsRent = withholdsRent(company.id, leases);
    facts.realRegime = company.regime() == TaxRegime::real;
    facts.vatRegistered = company.isVatRegistered;
    return facts;
}

QList<Deadline> calendarDeadlines(QDate month, const ClientDeadlineFacts& facts)
{
    return KosovoCalendar::forMonth(month, facts.owesWages(month), facts.withholdsRent, facts.realRegime, facts.vatRegistered);
}

} // namespace merivane
