#pragma once
// What every posting rule shares: UnbalancedEntryError, the refusal of an entry whose debits and
// credits differ, and the builders of journal lines the rules compose their entries from. The rule
// that turns one business document into its journal entry lives with the document's feature, under
// the namespace Posting (invoices and payments, payroll months, depreciation and disposals of
// assets, lease months, bank statement lines and till movements). Every rule is pure: the caller
// upserts the entry it returns.
#include "core/async/errors.h"
#include "core/l10n/app_l10n.h"
#include "features/ledger/domain/journal_entry.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace merivane {

// A rule built an entry whose totals differ by half a cent or more. Nothing may write such an
// entry; message() is an English description for the log, unbalancedEntryMessage the user's text.
class UnbalancedEntryError : public AppException {
public:
    UnbalancedEntryError(QString entryId, double totalDebit, double totalCredit);
    QString entryId() const { return entryId_; }
    double totalDebit() const { return totalDebit_; }
    double totalCredit() const { return totalCredit_; }

private:
    QString entryId_;
    double totalDebit_;
    double totalCredit_;
};

QString unbalancedEntryMessage(const UnbalancedEntryError& error, const AppL10n& l10n);

// The entry itself when it balances; else throws UnbalancedEntryError.
JournalEntry requireBalanced(JournalEntry entry);

// The lines and dates the posting rules build their entries from.
namespace posting_lines {

// The partner a line names; none for an empty id.
std::optional<QString> partnerOf(const QString& partnerId);

// A debit of `amount` in cents; a negative amount lands on the credit side as a positive value,
// which is how credit notes and returns (negative quantities) post as the mirror image of their
// originals.
JournalLine debitOf(const QString& account, double amount, const QString& description = {},
                    std::optional<QString> partnerId = std::nullopt);
// The mirror of debitOf: a credit of `amount`, a negative amount on the debit side.
JournalLine creditOf(const QString& account, double amount, const QString& description = {},
                     std::optional<QString> partnerId = std::nullopt);

// The rules of periods, assets, leases and bank lines set each line's side themselves, without the
// sign flip of debitOf and creditOf. Every amount is stored in cents: sums of doubles such as
// 0.10 + 0.20 + 0.30 would otherwise reach the journal as 0.6000000000000001.
JournalLine debitLine(const QString& account, double amount, const QString& description = {});
JournalLine creditLine(const QString& account, double amount, const QString& description = {},
                       std::optional<QString> partnerId = std::nullopt);

// Entries of a month are dated its last day at local midnight.
QDateTime lastDayOf(QDate month);

// "03/2025"
QString monthText(QDate month);

} // namespace posting_lines

} // namespace merivane
