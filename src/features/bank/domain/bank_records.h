#pragma once
// The stored records of the bank and the till: BankAccount (a bank account or the till, a record of
// the company), BankTransaction (a statement line with its match) and CashMovement (money put into
// or taken out of the till that is no invoice payment).
#include "features/bank_accounts/domain/bank_account.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace merivane {

// What a match changes on a statement line. Unset fields keep the line's value; `clearMatch`
// empties all three match fields whatever else is set.
struct MatchChange {
    std::optional<QString> matchedInvoiceId;
    std::optional<QString> matchedAccount;
    std::optional<QString> journalEntryId;
    bool clearMatch = false;
};

struct BankTransaction {
    QString id;
    QString companyId;
    QString bankAccountId;
    QDateTime date; // value date
    double amount = 0; // euros; positive is money in, negative money out
    QString description;
    QString counterparty;
    QString reference; // empty on lines made in the app
    std::optional<QString> matchedInvoiceId; // recorded as a payment of this invoice
    std::optional<QString> matchedAccount;   // posted against this chart account
    std::optional<QString> journalEntryId;   // the entry of an account match

    bool isMatched() const { return matchedInvoiceId.has_value() || matchedAccount.has_value(); }
    BankTransaction copyWith(const MatchChange& change) const;

    bool operator==(const BankTransaction&) const = default;
};

struct CashMovement {
    QString id;
    QString companyId;
    QDateTime date;
    QString kind = QStringLiteral("in"); // "in" into the till, "out" out of it
    qint64 amountCents = 0;              // always positive
    QString description;
    QString cashier;
    std::optional<QDateTime> createdAt; // set by the backend

    bool isIn() const { return kind == QLatin1String("in"); }

    bool operator==(const CashMovement&) const = default;
};

} // namespace merivane
