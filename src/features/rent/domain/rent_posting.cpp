/*
 * Turns one month of a lease into a journal entry: the rounded rent is debited to the lease's
 * account and credited to the withholding, if there is one, and to the landlord. The work is done
 * on a copy of the lease, so the caller's rent keeps its decimals.
 */
#include "features/rent/domain/rent_posting.h"

#include "core/utils/formats.h"

namespace merivane {

using namespace posting_lines;

namespace Posting {

// The rent is rounded to cents first and the withholding taken from the rounded rent, so that a
// rent of 450.125 posts 450.13 = 40.51 + 409.62.
JournalEntry forRent(const RentContract& lease, QDate month)
{
    RentContract contract = lease;
    contract.monthlyRent = cents(lease.monthlyRent);
    const double withholding = contract.withholding();
    JournalEntry entry;
    entry.id = JournalEntryIds::forRent(contract.id, month.year(), month.month());
    entry.companyId = contract.companyId;
    entry.date = lastDayOf(month);
    const QString what = contract.description.isEmpty() ? contract.partnerName : contract.description;
    entry.description = QStringLiteral("Qiraja ") + what + u' ' + monthText(month);
    entry.lines.append(debitLine(contract.account, contract.monthlyRent, contract.partnerName));
    if (withholding > 0)
        entry.lines.append(creditLine(QStringLiteral("2500"), withholding, QStringLiteral("Tatimi në burim 9 %")));
    // The net is what remains of the rounded rent, not a percentage of its own, so the credits add
    // up to the debit.
    entry.lines.append(creditLine(QStringLiteral("2000"), cents(contract.monthlyRent - withholding), contract.partnerName,
                                  partnerOf(contract.partnerId)));
    entry.source = JournalSource::rent;
    entry.sourceId = contract.id;
    return requireBalanced(std::move(entry));
}

} // namespace Posting

} // namespace merivane
