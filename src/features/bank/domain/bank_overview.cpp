/*
 * Turns the accounts, statement lines and open invoices it is given into what a page can show
 * directly. One pass over the lines gathers the balance, the unmatched count and the visible lines
 * together; the candidates for a match are worked out separately for one line. Nothing is stored
 * between calls.
 */
#include "features/bank/domain/bank_overview.h"

#include "core/utils/formats.h"

#include <algorithm>
#include <cmath>

namespace merivane {

BankOverview bankOverviewOf(const QList<BankAccount>& accounts, const QList<BankTransaction>& lines,
                            const std::optional<QString>& selectedId, bool unmatchedOnly)
{
    BankOverview overview;
    if (accounts.isEmpty())
        return overview;
    // With no selection, or an id that is no longer in the list, nothing is found and the first
    // account is taken.
    const auto selected = std::find_if(accounts.cbegin(), accounts.cend(), [&](const BankAccount& a) { return a.id == selectedId; });
    overview.account = selected != accounts.cend() ? *selected : accounts.first();
    const QString& accountId = overview.account->id;
    // Summed in cents, so that many lines add up exactly before the one rounding.
    qint64 sumCents = 0;
    for (const BankTransaction& line : lines) {
        if (line.bankAccountId != accountId)
            continue;
        // Rounded for each line, since a product such as 19.99 * 100 can land just beside 1999.
        sumCents += qint64(std::llround(line.amount * 100));
        if (!line.isMatched())
            ++overview.unmatchedCount;
        // The filter comes after the sum and the count, so hiding matched lines changes neither of
        // them.
        if (!unmatchedOnly || !line.isMatched())
            overview.lines.append(line);
    }
    overview.balance = cents(overview.account->openingBalance + double(sumCents) / 100);
    // Stable, so lines of the same moment keep the order they came in.
    std::stable_sort(overview.lines.begin(), overview.lines.end(),
                     [](const BankTransaction& a, const BankTransaction& b) { return a.date > b.date; });
    return overview;
}

QList<MatchCandidate> matchCandidatesOf(const QList<Invoice>& openInvoices, const BankTransaction& line)
{
    const InvoiceKind kind = line.amount >= 0 ? InvoiceKind::sale : InvoiceKind::purchase;
    const double amount = std::abs(line.amount);
    QList<MatchCandidate> candidates;
    for (const Invoice& invoice : openInvoices) {
        if (invoice.kind != kind)
            continue;
        const double outstanding = cents(invoice.outstanding());
        // Both are whole cents: less than a cent apart is the same amount.
        candidates.append({invoice, outstanding, std::llround(outstanding * 100) == std::llround(amount * 100)});
    }
    return candidates;
}

QList<Account> matchableAccounts()
{
    QList<Account> matchable;
    for (const Account& account : KosovoChart::accounts())
        if (!account.isHeader && account.accountClass != AccountClass::asset)
            matchable.append(account);
    return matchable;
}

} // namespace merivane
