#pragma once
// Balances: account balances computed from a company's journal on demand (nothing is stored), with
// the year-end closing entries left out.
#include "features/ledger/domain/account.h"
#include "features/ledger/domain/journal_entry.h"

#include <QDate>
#include <QHash>

#include <memory>
#include <optional>
#include <utility>

namespace merivane {

// Amounts by account code, in the order in which the accounts were first met.
class AccountAmounts {
public:
    using Item = std::pair<QString, double>;

    // The amount of the code, 0 when it is absent.
    double value(const QString& code) const;
    bool contains(const QString& code) const { return index_.contains(code); }
    qsizetype size() const { return items_.size(); }
    bool isEmpty() const { return items_.isEmpty(); }
    const QList<Item>& items() const { return items_; }
    QList<Item>::const_iterator begin() const { return items_.begin(); }
    QList<Item>::const_iterator end() const { return items_.end(); }

    // The code's amount becomes cents(amount + debit - credit); a new code is added at the end.
    void add(const QString& code, double debit, double credit);
    // The code's amount becomes `amount` as it stands; a new code is added at the end.
    void set(const QString& code, double amount);

private:
    QList<Item> items_;
    QHash<QString, qsizetype> index_;
};

// Balances share the journal they are made from (QList shares its storage), so making them after
// each change of the journal copies nothing; sums go into one amount per account, found by the
// account's place in the order first met.
class Balances {
public:
    Balances() = default;
    // Keeps the entries in their order; those of source yearClose are left out of everything.
    explicit Balances(QList<JournalEntry> entries);

    // The entries without those of source yearClose.
    const QList<JournalEntry>& entries() const;

    // Debit minus credit by account, over the entries booked from `from` to `to` (both optional and
    // inclusive, compared by the calendar day of the booking date). Each account's running amount
    // is rounded to cents after every line.
    AccountAmounts net(std::optional<QDate> from = std::nullopt, std::optional<QDate> to = std::nullopt) const;
    // The account's balance over the whole journal in its normal direction; a code outside the
    // chart counts as an asset.
    double balance(const QString& code) const;
    // The total of one class from `from` to `to` (inclusive) in the class's normal direction; codes
    // outside the chart are left out.
    double classTotal(AccountClass accountClass, QDate from, QDate to) const;

private:
    QList<JournalEntry> journal_; // as given, year-end closing entries included
    bool hasYearClose_ = false;
    // entries(), made on first use when the journal holds closing entries; else the journal itself.
    mutable std::optional<QList<JournalEntry>> withoutYearClose_;
    // net() over the whole journal, made on first use by balance(); the entries never change.
    mutable std::shared_ptr<const AccountAmounts> wholeJournal_;
};

// The day on which an entry is booked: the calendar day of its date in local time, so an entry of
// the last day of a period falls in the period at any time of that day.
QDate bookingDay(const JournalEntry& entry);

} // namespace merivane
