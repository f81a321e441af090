#pragma once
// BankAccount: one of a company's bank accounts, or its till. A new company starts with one of each;
// the bank page keeps their statement lines and movements.
#include <QString>

namespace merivane {

struct BankAccount {
    QString id;
    QString companyId;
    QString name;
    QString bankName; // from the built-in list of banks, or empty
    QString iban;
    bool isCash = false;                           // the till; the cash book uses the first one
    QString ledgerAccount = QStringLiteral("1100"); // stands for this account in its postings
    double openingBalance = 0;                     // euros, before the first line

    bool operator==(const BankAccount&) const = default;
};

} // namespace merivane
