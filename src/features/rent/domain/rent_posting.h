#pragma once
// The posting rule of a lease's month.
#include "features/ledger/domain/journal_entry.h"
#include "features/ledger/domain/posting.h"
#include "features/rent/domain/rent_contract.h"

#include <QDate>

namespace merivane::Posting {

// A month's rent of a lease ("je-rent-<lease>-<year>-<month>", dated the month's last day): the
// lease's expense account against the landlord ("2000") and, when the lease withholds, the 9 %
// withholding tax ("2500").
JournalEntry forRent(const RentContract& contract, QDate month);

} // namespace merivane::Posting
