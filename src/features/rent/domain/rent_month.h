#pragma once
// A month on the rent page: the leases in force, how many cover the month and are still to be
// posted, and the month's figures for the WR return.
#include "features/ledger/domain/journal_entry.h"
#include "features/rent/domain/rent_contract.h"

#include <QDate>

namespace merivane {

struct RentMonth {
    QList<RentContract> active; // every active lease, whatever months it covers, in list order
    int covering = 0;           // active leases running in the month
    int due = 0;                // of those, the ones whose rent of the month is not booked
    double agreed = 0;          // the covering leases' rent, in cents
    double withheld = 0;        // their 9 % withholding, in cents
    double net = 0;             // what the landlords receive
    QDate wrDay;                // when WR is due: the 15th of the following month, moved off a weekend
};

// `booked`: the rent entries of the company's journal (rentEntryIdsOf).
RentMonth rentMonthOf(const QList<RentContract>& leases, QDate month, const QSet<QString>& booked);

// The ids of the journal's rent entries, one per lease and month booked.
QSet<QString> rentEntryIdsOf(const QList<JournalEntry>& journal);

} // namespace merivane
