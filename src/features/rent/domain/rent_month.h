#pragma once
// A month on the rent page: the leases in force, how many cover the month and are still to be
// posted, and the month's figures for the WR return.
#include "features/rent/domain/rent_contract.h"

#include <QDate>

namespace merivane {

struct RentMonth {
    QList<RentContract> active; // every active lease, whatever months it covers, in list order
    int covering = 0;           // active leases running in the month
    int due = 0;                // of those, the ones not yet posted through it
    double agreed = 0;          // the covering leases' rent, in cents
    double withheld = 0;        // their 9 % withholding, in cents
    double net = 0;             // what the landlords receive
    QDate wrDay;                // the 15th of the following month, when WR is due (not moved off weekends)
};

RentMonth rentMonthOf(const QList<RentContract>& leases, QDate month);

} // namespace merivane
