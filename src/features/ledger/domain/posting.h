#pragma once
// Posting: the rules that turn one business document (an invoice, a payment) into one journal
// entry under a composed id (invoices, payments, depreciation months, disposals of assets), and
// UnbalancedEntryError, the refusal of an entry whose debits and
// credits differ. Every rule is pure: the caller upserts the entry it returns.
#include "core/async/errors.h"
#include "core/l10n/app_l10n.h"
#include "features/assets/domain/fixed_asset.h"
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/account_mapping.h"
#include "features/ledger/domain/journal_entry.h"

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

class Posting {
public:
    // The entry "je-inv-<invoice id>" of an issued document; none for drafts, cancelled documents
    // and the types that do not post. Accounts come from `map` by purpose, after a line's own
    // account and the document type's default account. Throws UnbalancedEntryError when the
    // document's figures cannot give a balanced entry.
    static std::optional<JournalEntry> forInvoice(const Invoice& invoice,
                                                  const AccountMapping& map = AccountMapping::empty());

    // The entry "je-pay-<payment id>" of a payment on a sale (money in against the receivable) or on
    // a purchase (the payable against money out). The money account is the cash account for a
    // payment made in cash, else the bank account.
    static JournalEntry forPayment(const Invoice& invoice, const Payment& payment,
                                   const AccountMapping& map = AccountMapping::empty());

    // The month's depreciation of an asset ("je-dep-<asset>-<year>-<month>", dated the month's last
    // day): "5800" debited and "0900" credited by the schedule's amount, 0 included.
    static JournalEntry forDepreciation(const FixedAsset& asset, QDate month);
    // Takes a sold or scrapped asset off the books at its cost ("je-disp-<asset>"): the accumulated
    // depreciation and the remaining book value (an expense) against the asset's own account. The
    // sale price is invoiced separately.
    static JournalEntry forDisposal(const FixedAsset& asset, QDate date);
};

} // namespace merivane
