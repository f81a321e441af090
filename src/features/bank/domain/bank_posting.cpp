/*
 * Builds the journal entries for matched statement lines and till movements. Each entry has two
 * lines of the same positive amount, with the direction expressed by which account is debited, and
 * passes through requireBalanced before it is returned. Entry ids are derived from the source
 * record's id, so posting the same record again yields the same entry id.
 */
#include "features/bank/domain/bank_posting.h"

#include "core/async/errors.h"
#include "core/utils/formats.h"

namespace merivane {

using namespace posting_lines;

namespace Posting {

JournalEntry forBankLine(const BankTransaction& line, const BankAccount& bankAccount)
{
    // Checked first because the next statement dereferences the matched account.
    if (!line.matchedAccount || line.matchedAccount->isEmpty())
        fail(QStringLiteral("The statement line %1 has no matched account to post against").arg(line.id));
    const QString& matched = *line.matchedAccount;
    // An account stored without its ledger account still posts to the chart's bank or cash account.
    const QString money = !bankAccount.ledgerAccount.isEmpty() ? bankAccount.ledgerAccount
        : bankAccount.isCash                                  ? QStringLiteral("1000")
                                                              : QStringLiteral("1100");
    JournalEntry entry;
    entry.id = JournalEntryIds::forBankLine(line.id);
    entry.companyId = line.companyId;
    entry.date = line.date;
    entry.description = line.description.isEmpty() ? line.counterparty : line.description;
    // The sign picks the sides and is then dropped: -45.50 debits the matched account 45.50 and
    // credits the money account 45.50.
    const double amount = cents(line.amount);
    if (amount >= 0)
        entry.lines = {debitLine(money, amount), creditLine(matched, amount)};
    else
        entry.lines = {debitLine(matched, -amount), creditLine(money, -amount)};
    entry.source = JournalSource::payment;
    entry.sourceId = line.id;
    return requireBalanced(std::move(entry));
}

JournalEntry forCashMovement(const CashMovement& movement, const AccountMapping& map)
{
    const QString cash = map.of(AccountPurpose::cash);
    const QString bank = map.of(AccountPurpose::bank);
    // Stored cents become euros here: 1250 gives 12.50.
    const double amount = cents(double(movement.amountCents) / 100);
    JournalEntry entry;
    entry.id = JournalEntryIds::forCashMovement(movement.id);
    entry.companyId = movement.companyId;
    entry.date = movement.date;
    // Any kind other than "in" is treated as money out, both in this text and in the choice of
    // sides below.
    entry.description = movement.isIn() ? QStringLiteral("Depozitë në arkë") : QStringLiteral("Tërheqje nga arka");
    if (!movement.description.isEmpty())
        entry.description += QStringLiteral(" · ") + movement.description;
    // The amount needs no negating, as a movement's direction lies in its kind and not in a sign.
    if (movement.isIn())
        entry.lines = {debitLine(cash, amount), creditLine(bank, amount)};
    else
        entry.lines = {debitLine(bank, amount), creditLine(cash, amount)};
    entry.source = JournalSource::payment;
    entry.sourceId = movement.id;
    return requireBalanced(std::move(entry));
}

} // namespace Posting

} // namespace merivane
