#include "features/rent/domain/rent_contract.h"

#include "core/utils/formats.h"

#include <algorithm>

namespace merivane {

namespace {

QDate monthOf(const QDateTime& moment)
{
    return startOfMonth(moment.date());
}

} // namespace

double RentContract::withholding() const
{
    return withholds ? cents(monthlyRent * rentWithholdingRate) : 0;
}

// Months compare by their first day, so a lease from 20 March to 5 June covers March to June.
bool RentContract::covers(const QDateTime& month) const
{
    const QDate day = month.date();
    if (day < monthOf(startsOn))
        return false;
    return !endsOn || day <= monthOf(*endsOn);
}

bool RentContract::isDue(const QDateTime& month) const
{
    return isActive && covers(month) && (!postedThrough || monthOf(*postedThrough) < month.date());
}

QList<QDateTime> RentContract::monthsToPost(const QDateTime& month) const
{
    if (!isDue(month))
        return {};
    if (!postedThrough)
        return {month};
    QList<QDateTime> months;
    for (QDate day = monthOf(*postedThrough).addMonths(1); day <= month.date(); day = day.addMonths(1)) {
        const QDateTime start = day.startOfDay();
        if (covers(start))
            months.append(start);
    }
    return months;
}

bool withholdsRent(const QString& companyId, const QList<RentContract>& leases)
{
    return std::any_of(leases.cbegin(), leases.cend(), [&companyId](const RentContract& lease) {
        return lease.companyId == companyId && lease.isActive && lease.withholds;
    });
}

} // namespace merivane
