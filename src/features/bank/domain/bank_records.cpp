/*
 * Applies a match change to a copy of a statement line, leaving the original untouched.
 */
#include "features/bank/domain/bank_records.h"

namespace merivane {

BankTransaction BankTransaction::copyWith(const MatchChange& change) const
{
    BankTransaction copy = *this;
    if (change.clearMatch) {
        copy.matchedInvoiceId.reset();
        copy.matchedAccount.reset();
        copy.journalEntryId.reset();
        return copy;
    }
    // Setting one kind of match does not remove the other; a line can end up carrying both.
    if (change.matchedInvoiceId)
        copy.matchedInvoiceId = change.matchedInvoiceId;
    if (change.matchedAccount)
        copy.matchedAccount = change.matchedAccount;
    if (change.journalEntryId)
        copy.journalEntryId = change.journalEntryId;
    return copy;
}

} // namespace merivane
