#pragma once
// What the bank page shows of one account: its balance, its statement lines newest first (all or
// only the unmatched ones), and, for a line about to be matched, the open invoices of its
// direction and the chart accounts it may be posted against.
#include "features/bank/domain/bank_records.h"
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/account.h"

#include <QList>

#include <optional>

namespace merivane {

struct BankOverview {
    std::optional<BankAccount> account; // the selected one; none without accounts
    QList<BankTransaction> lines;       // the account's lines shown, newest first
    double balance = 0;                 // opening balance plus every line of the account, rounded
    int unmatchedCount = 0;             // of all the account's lines
};

// The account with `selectedId`, else the first account, and its lines.
BankOverview bankOverviewOf(const QList<BankAccount>& accounts, const QList<BankTransaction>& lines,
                            const std::optional<QString>& selectedId, bool unmatchedOnly);

// An open invoice a line may pay, with what is left of it to pay.
struct MatchCandidate {
    Invoice invoice;
    double outstanding = 0; // gross minus paid, rounded
    bool fitsAmount = false; // the outstanding amount is the line's to the cent
};

// The open invoices of the line's direction, in the given order: sales for money in (0 included),
// purchases for money out.
QList<MatchCandidate> matchCandidatesOf(const QList<Invoice>& openInvoices, const BankTransaction& line);

// The chart accounts a line may be posted against: every account that is neither a section
// header nor an asset, in chart order.
QList<Account> matchableAccounts();

} // namespace merivane
