#pragma once
// Cards: the movements of one ledger account or one customer or supplier over a period, with the
// balance brought forward, a running balance and the period's totals; and the general ledger, the
// card of every account the journal uses. Pure computations over the lists the caller holds.
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/account.h"
#include "features/ledger/domain/journal_entry.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace merivane {

// One movement of a card.
struct CardLine {
    QDateTime date;      // of the journal entry, invoice or payment
    QString document;    // "#12", a source code, or the invoice number
    QString description;
    double debit = 0;    // 0 or positive
    double credit = 0;   // 0 or positive
    double balance = 0;  // running balance after this line; set by CardStatement::run
    std::optional<QString> invoiceId; // the invoice behind the line, when it can be opened
    std::optional<InvoiceKind> invoiceKind; // set together with invoiceId
    QString account;        // partner cards: "1200" for a customer's movements, "2000" for a supplier's
    QString supplierNumber; // partner cards: the supplier's own number of a purchase
    QString reference;      // a payment's reference
    QString paymentMethod;  // a payment's method code ("cash", "card", "bank", ...)

    // Both the invoice id and its kind are known.
    bool opensInvoice() const { return invoiceId.has_value() && invoiceKind.has_value(); }

    bool operator==(const CardLine&) const = default;
};

// The card of one account or partner.
struct CardStatement {
    double opening = 0; // brought forward, rounded to cents
    QList<CardLine> lines; // in display order, each with its running balance
    double closing = 0; // the last line's balance, or the opening

    // The sums of the lines' sides, each rounded to cents once at the end.
    double totalDebit() const;
    double totalCredit() const;

    // Sorts the lines by date, then by document in plain character order (stably), rounds the
    // opening once and each running balance: previous + sign × (debit − credit).
    static CardStatement run(QList<CardLine> lines, double opening, int sign = 1);

    bool operator==(const CardStatement&) const = default;
};

// One account of the general ledger with its card, in ascending code order.
using LedgerAccount = std::pair<Account, CardStatement>;

// Periods are calendar days, both ends included: a movement on the last day belongs to the period
// at any hour, one before `from` goes into the opening and one after `to` is left out.
class Cards {
public:
    // The card of one account: signed by its class (an account outside the chart is debit-normal),
    // each journal line on the code one movement.
    static CardStatement account(const QList<JournalEntry>& journal, const QString& code, QDate from, QDate to);
    // The card of one customer or supplier: its live invoices and their payments, positive when
    // the partner owes the company.
    static CardStatement partner(const QList<Invoice>& invoices, const QString& partnerId, QDate from, QDate to);
    // The card of every code the journal uses, in plain character order of the codes, leaving out
    // accounts with neither a line in the period nor an opening. A code outside the chart is keyed
    // by an asset account named by its code.
    static QList<LedgerAccount> generalLedger(const QList<JournalEntry>& journal, QDate from, QDate to);

    // The document code of an entry without a number, by its source ("M", "F", ..., "PG", ...).
    static QString sourceCode(JournalSource source);
};

} // namespace merivane
