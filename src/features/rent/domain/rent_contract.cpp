/*
 * Decides which months of a lease are still to be posted and how much tax is held back. Whether a
 * month is booked is read from the journal entry ids passed in, not from postedThrough.
 * monthsToPost walks the calendar and tests each month with covers and isPosted; isDue answers the
 * same question for a single month.
 */
#include "features/rent/domain/rent_contract.h"

#include "core/utils/formats.h"
#include "features/ledger/domain/journal_entry.h"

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
    // The argument must be a first day: 5 June would fall past an end in June, which compares as 1
    // June.
    return !endsOn || day <= monthOf(*endsOn);
}

bool RentContract::isPosted(const QDateTime& month, const QSet<QString>& booked) const
{
    const QDate day = month.date();
    return booked.contains(JournalEntryIds::forRent(id, day.year(), day.month()));
}

bool RentContract::isDue(const QDateTime& month, const QSet<QString>& booked) const
{
    return isActive && covers(month) && !isPosted(month, booked);
}

QList<QDateTime> RentContract::monthsToPost(const QDateTime& month, const QSet<QString>& booked) const
{
    QList<QDateTime> months;
    if (!isActive || !startsOn.isValid())
        return months;
    const QDate last = startOfMonth(month.date());
    // Starting on a first day keeps every step on one: from 20 March up to May it visits 1 March,
    // 1 April and 1 May.
    for (QDate day = monthOf(startsOn); day <= last; day = day.addMonths(1)) {
        const QDateTime start = localMidnight(day);
        if (covers(start) && !isPosted(start, booked))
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
