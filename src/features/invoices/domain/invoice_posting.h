#pragma once
// The posting rules of invoices and of the payments made on them: an issued document and each of
// its payments is one journal entry.
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/account_mapping.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/ledger/domain/posting.h"

#include <QString>

#include <optional>

namespace merivane::Posting {

// The entry "je-inv-<invoice id>" of an issued document; none for drafts, cancelled documents
// and the types that do not post. Accounts come from `map` by purpose, after a line's own
// account and the document type's default account. Throws UnbalancedEntryError when the
// document's figures cannot give a balanced entry.
std::optional<JournalEntry> forInvoice(const Invoice& invoice, const AccountMapping& map = AccountMapping::empty());

// The entry "je-pay-<payment id>" of a payment on a sale (money in against the receivable) or on
// a purchase (the payable against money out). The money account is `moneyAccount`, the ledger
// account of the bank or till account the money went through, when one is given; else the cash
// account for a payment made in cash and the bank account for any other.
JournalEntry forPayment(const Invoice& invoice, const Payment& payment,
                        const AccountMapping& map = AccountMapping::empty(), const QString& moneyAccount = {});

} // namespace merivane::Posting
