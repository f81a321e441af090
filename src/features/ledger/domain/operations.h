#pragma once
// Operations: the journal lines of the bookkeeping operations that have no document behind them
// (opening balances, offsetting a partner's receivable against its payable, moving money between
// cash and bank, advances, the year-end closing), and the numbering of manual entries. Fixed account
// codes; the account mapping is never consulted.
#include "features/ledger/domain/journal_entry.h"

#include <QList>

namespace merivane {

// One account's opening amounts as entered; both sides may be given.
struct OpeningBalance {
    QString account;
    double debit = 0;
    double credit = 0;

    bool operator==(const OpeningBalance&) const = default;
};

class Operations {
public:
    // One line per account with an amount (both sides kept, nothing netted), in the order given,
    // then "3100" (retained earnings) takes the difference. Empty when every amount is 0.
    static QList<JournalLine> opening(const QList<OpeningBalance>& balances);
    // The partner's payable ("2000") offsets its receivable ("1200").
    static QList<JournalLine> compensation(const QString& partnerId, const QString& description, double amount);
    // Money moves from one money account to another.
    static QList<JournalLine> transfer(const QString& fromAccount, const QString& toAccount, double amount);
    // A customer paid in advance: money in, a liability to the customer ("2050").
    static QList<JournalLine> advanceReceived(const QString& partnerId, const QString& description,
                                              const QString& moneyAccount, double amount);
    // A supplier was paid in advance: a prepayment ("1500"), money out.
    static QList<JournalLine> advanceGiven(const QString& partnerId, const QString& description,
                                           const QString& moneyAccount, double amount);
    // Closes the revenue and expense accounts of the calendar year `year` into "3200"; earlier
    // closings are ignored. Empty when there is nothing to close.
    static QList<JournalLine> yearClose(const QList<JournalEntry>& entries, int year);

    // Doing either again for the same year replaces the earlier entry.
    static QString openingId(const QString& companyId, int year);   // "opening-<company>-<year>"
    static QString yearCloseId(const QString& companyId, int year); // "close-<company>-<year>"
};

// The number of the next manual or operation entry of a company: one above the largest number in
// its journal (1 for an empty journal), so a deleted entry never makes a number repeat.
int nextEntryNumber(const QList<JournalEntry>& journal);

} // namespace merivane
