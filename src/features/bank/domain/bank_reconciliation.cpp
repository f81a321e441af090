/*
 * Compares an account's page balance with its ledger balance and lists what sets them apart. The
 * journal is read first, to learn what each entry moved on the ledger account; each statement line
 * is then paired with the entry it should have produced. Whatever is left over on either side goes
 * into one of the two lists. Sums are kept in whole cents and turned into euros only for the
 * result.
 */
#include "features/bank/domain/bank_reconciliation.h"

#include "core/utils/formats.h"
#include "features/bank/domain/bank_match.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace merivane {

namespace {

qint64 centsOf(double amount)
{
    return std::llround(amount * 100);
}

// The id of the entry that books the line, none while the line is not matched or its match has
// recorded no payment.
std::optional<QString> entryIdOf(const BankTransaction& line, const QHash<QString, const Invoice*>& invoices)
{
    // An account match is looked at before an invoice match. Without a stored entry id, the id
    // that forBankLine would give is used.
    if (line.matchedAccount)
        return line.journalEntryId.value_or(JournalEntryIds::forBankLine(line.id));
    if (!line.matchedInvoiceId)
        return std::nullopt;
    const Invoice* invoice = invoices.value(*line.matchedInvoiceId);
    if (!invoice)
        return std::nullopt;
    const std::optional<QString> payment = matchedPaymentOf(*invoice, line);
    return payment ? std::optional<QString>(JournalEntryIds::forPayment(*payment)) : std::nullopt;
}

} // namespace

double BankReconciliation::difference() const
{
    return cents(ledgerBalance - pageBalance);
}

// Example: the opening balance is 100 on both sides, a line of +50 is booked, a line of -20 is
// not, and a fee of -5 has no line. The page shows 130 and the ledger 145; the difference of 15
// equals -5 - (-20). A line of 50 whose entry moved only 45 is in neither list, so the result is
// then false.
bool BankReconciliation::isExplained() const
{
    qint64 listed = centsOf(openingDifference);
    for (const BookedWithoutLine& entry : bookedWithoutLine)
        listed += centsOf(entry.amount);
    for (const BankTransaction& line : linesNotBooked)
        listed -= centsOf(line.amount);
    return listed == centsOf(difference());
}

BankReconciliation bankReconciliationOf(const BankAccount& account, const QList<BankTransaction>& lines,
                                        const QList<Invoice>& invoices, const QList<JournalEntry>& journal)
{
    QHash<QString, const Invoice*> invoicesById;
    for (const Invoice& invoice : invoices)
        invoicesById.insert(invoice.id, &invoice);
    // What each entry moved on the ledger account, in cents.
    QHash<QString, qint64> booked;
    qint64 ledgerCents = 0;
    qint64 openingCents = 0;
    for (const JournalEntry& entry : journal) {
        // Year-closing entries are left out of the ledger balance as well as the lists, so the two
        // stay consistent.
        if (entry.companyId != account.companyId || entry.source == JournalSource::yearClose)
            continue;
        qint64 moved = 0;
        bool touches = false;
        for (const JournalLine& line : entry.lines) {
            if (line.account != account.ledgerAccount)
                continue;
            // Kept apart from the sum, since an entry can touch the account and still net to zero.
            touches = true;
            moved += centsOf(line.debit) - centsOf(line.credit);
        }
        if (!touches)
            continue;
        ledgerCents += moved;
        // Opening entries are set against the account's opening balance and never listed as
        // lacking a line.
        if (entry.source == JournalSource::opening)
            openingCents += moved;
        else
            booked.insert(entry.id, moved);
    }

    BankReconciliation result;
    qint64 pageCents = centsOf(account.openingBalance);
    QSet<QString> standFor;
    for (const BankTransaction& line : lines) {
        if (line.bankAccountId != account.id)
            continue;
        pageCents += centsOf(line.amount);
        const std::optional<QString> entryId = entryIdOf(line, invoicesById);
        // An entry that exists but does not touch this ledger account is not in `booked`, so its
        // line counts as not booked.
        if (entryId && booked.contains(*entryId))
            standFor.insert(*entryId);
        else
            result.linesNotBooked.append(line);
    }
    // Walks the journal and not the hash, whose order is arbitrary, so that entries of equal date
    // keep journal order through the stable sort.
    for (const JournalEntry& entry : journal)
        if (booked.contains(entry.id) && !standFor.contains(entry.id))
            result.bookedWithoutLine.append({entry.id, entry.date, entry.description, double(booked.value(entry.id)) / 100});
    result.pageBalance = double(pageCents) / 100;
    result.ledgerBalance = double(ledgerCents) / 100;
    result.openingDifference = double(openingCents - centsOf(account.openingBalance)) / 100;
    std::stable_sort(result.bookedWithoutLine.begin(), result.bookedWithoutLine.end(),
                     [](const BookedWithoutLine& a, const BookedWithoutLine& b) { return a.date < b.date; });
    std::stable_sort(result.linesNotBooked.begin(), result.linesNotBooked.end(),
                     [](const BankTransaction& a, const BankTransaction& b) { return a.date < b.date; });
    return result;
}

} // namespace merivane
