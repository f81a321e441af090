/*
 * Sums up one month in a single pass over the leases and collects the entry ids that tell which
 * rents are booked. The leases are not filtered by company here, so the caller must pass those of
 * one company.
 */
#include "features/rent/domain/rent_month.h"

#include "core/utils/formats.h"
#include "features/law/domain/filing_calendar.h"

namespace merivane {

RentMonth rentMonthOf(const QList<RentContract>& leases, QDate month, const QSet<QString>& booked)
{
    const QDate first = startOfMonth(month);
    const QDateTime start = localMidnight(first);
    RentMonth m;
    double agreed = 0;
    double withheld = 0;
    for (const RentContract& lease : leases) {
        if (!lease.isActive)
            continue;
        m.active.append(lease);
        if (!lease.covers(start))
            continue;
        ++m.covering;
        m.due += lease.isDue(start, booked) ? 1 : 0;
        agreed += lease.monthlyRent;
        withheld += lease.withholding();
    }
    m.agreed = cents(agreed);
    m.withheld = cents(withheld);
    // Taken from the rounded totals so that the three figures agree: 1000.00 less 90.00 leaves
    // 910.00.
    m.net = cents(m.agreed - m.withheld);
    // Any day in December gives 15 January of the next year as the date handed to filingDueDate.
    m.wrDay = filingDueDate(QDate(first.year(), first.month(), 15).addMonths(1));
    return m;
}

QSet<QString> rentEntryIdsOf(const QList<JournalEntry>& journal)
{
    QSet<QString> ids;
    for (const JournalEntry& entry : journal)
        if (entry.source == JournalSource::rent)
            ids.insert(entry.id);
    return ids;
}

} // namespace merivane
