#include "features/deadlines/domain/deadline_facts.h"

#include <algorithm>

namespace merivane {

ClientDeadlineFacts deadlineFactsOf(const Company& company, const QList<Employee>& employees, const QList<RentContract>& leases)
{
    ClientDeadlineFacts facts;
    facts.paysWages = std::any_of(employees.cbegin(), employees.cend(),
                                  [&company](const Employee& e) { return e.companyId == company.id && e.isActive; });
    facts.withholdsRent = std::any_of(leases.cbegin(), leases.cend(), [&company](const RentContract& lease) {
        return lease.companyId == company.id && lease.isActive && lease.withholds;
    });
    facts.realRegime = company.regime() == TaxRegime::real;
    facts.vatRegistered = company.isVatRegistered;
    return facts;
}

QList<Deadline> calendarDeadlines(QDate month, const ClientDeadlineFacts& facts)
{
    return KosovoCalendar::forMonth(month, facts.paysWages, facts.withholdsRent, facts.realRegime, facts.vatRegistered);
}

} // namespace merivane
