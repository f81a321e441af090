#pragma once
// How a bank account's balance on the bank page (its opening balance and every statement line) and
// the balance of its ledger account meet: the entries booked on the ledger account that no statement
// line stands for, and the statement lines that are not booked, each listed, so that the difference
// of the two balances is explained item by item.
#include "features/bank/domain/bank_records.h"
#include "features/bank_accounts/domain/bank_account.h"
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/journal_entry.h"

#include <QList>

namespace merivane {

// An entry on the account's ledger account that no statement line of the account stands for.
struct BookedWithoutLine {
    QString entryId;
    QDateTime date;
    QString description;
    double amount = 0; // debit less credit on the ledger account: money in is positive
    bool operator==(const BookedWithoutLine&) const = default;
};

struct BankReconciliation {
    double pageBalance = 0;   // the opening balance and every statement line of the account
    double ledgerBalance = 0; // debits less credits on the account's ledger account
    // The opening entries on the ledger account less the account's opening balance.
    double openingDifference = 0;
    QList<BookedWithoutLine> bookedWithoutLine; // oldest first
    QList<BankTransaction> linesNotBooked;      // oldest first

    double difference() const; // ledger less page
    // The listed items account for the whole difference, to the cent.
    bool isExplained() const;
};

// A statement line stands for the entry of its account match, or the payment entry of the invoice
// payment its match recorded; the opening entries stand for the opening balance. `journal` and
// `invoices` are the company's.
BankReconciliation bankReconciliationOf(const BankAccount& account, const QList<BankTransaction>& lines,
                                        const QList<Invoice>& invoices, const QList<JournalEntry>& journal);

} // namespace merivane
