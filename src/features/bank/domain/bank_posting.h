#pragma once
// The posting rules of bank statement lines and of the till's movements to and from the bank.
#include "features/bank/domain/bank_records.h"
#include "features/ledger/domain/account_mapping.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/ledger/domain/posting.h"

namespace merivane::Posting {

// A statement line matched to a chart account ("je-bank-<line id>"): money in debits the bank
// account's ledger account, money out credits it. The line must carry its matched account.
JournalEntry forBankLine(const BankTransaction& line, const BankAccount& bankAccount);
// Money put into the till from the bank ("in": cash debited, bank credited) or taken from it
// to the bank ("out": the reverse), "je-cash-<movement id>", between the mapping's cash and
// bank accounts.
JournalEntry forCashMovement(const CashMovement& movement, const AccountMapping& map = AccountMapping::empty());

} // namespace merivane::Posting
