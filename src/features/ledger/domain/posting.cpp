/*
 * Builds the journal lines and month dates that posting rules share, and stops an entry whose two
 * sides differ. debitOf and creditOf pick the side from the sign of the amount, while debitLine
 * and creditLine keep the side they are named for; all four pass the amount through cents() first.
 * requireBalanced hands the entry through or throws, and unbalancedEntryMessage turns that error
 * into translated text.
 */
#include "features/ledger/domain/posting.h"

#include "core/utils/formats.h"

namespace merivane {

// The base class is initialised first, so the message reads entryId before the member below moves
// it away.
UnbalancedEntryError::UnbalancedEntryError(QString entryId, double totalDebit, double totalCredit)
    : AppException(QStringLiteral("Entry %1 does not balance: debit %2, credit %3")
                       .arg(entryId, QString::number(totalDebit, 'f', 2), QString::number(totalCredit, 'f', 2)))
    , entryId_(std::move(entryId))
    , totalDebit_(totalDebit)
    , totalCredit_(totalCredit)
{
}

QString unbalancedEntryMessage(const UnbalancedEntryError& error, const AppL10n& l10n)
{
    return l10n
        .translate("Posting", "The journal entry was not saved: the debit %1 does not equal the credit %2. Check the document's amounts.")
        .arg(formatMoney(error.totalDebit()), formatMoney(error.totalCredit()));
}

JournalEntry requireBalanced(JournalEntry entry)
{
    if (!entry.isBalanced())
        throw UnbalancedEntryError(entry.id, entry.totalDebit(), entry.totalCredit());
    return entry;
}

namespace posting_lines {

std::optional<QString> partnerOf(const QString& partnerId)
{
    if (partnerId.isEmpty())
        return std::nullopt;
    return partnerId;
}

JournalLine debitOf(const QString& account, double amount, const QString& description, std::optional<QString> partnerId)
{
    JournalLine line;
    line.account = account;
    const double rounded = cents(amount);
    if (rounded >= 0)
        line.debit = rounded + 0.0; // never a negative zero
    else
        line.credit = -rounded;
    line.description = description;
    line.partnerId = std::move(partnerId);
    return line;
}

JournalLine creditOf(const QString& account, double amount, const QString& description, std::optional<QString> partnerId)
{
    // A credit of 50 becomes debitOf(-50), which stores credit 50; a credit of -50 ends as debit
    // 50.
    return debitOf(account, -amount, description, std::move(partnerId));
}

JournalLine debitLine(const QString& account, double amount, const QString& description)
{
    // A negative amount stays negative on the debit side here. Adding 0.0 turns a negative zero
    // into a plain one.
    return {account, cents(amount) + 0.0, 0, description, std::nullopt};
}

JournalLine creditLine(const QString& account, double amount, const QString& description, std::optional<QString> partnerId)
{
    return {account, 0, cents(amount) + 0.0, description, std::move(partnerId)};
}

QDateTime lastDayOf(QDate month)
{
    return localMidnight(endOfMonth(month));
}

QString monthText(QDate month)
{
    return QStringLiteral("%1/%2").arg(month.month(), 2, 10, QLatin1Char('0')).arg(month.year());
}

} // namespace posting_lines

} // namespace merivane
