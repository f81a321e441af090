/*
 * Turns invoice payments made in cash and manual till movements into one time-ordered list with a
 * running balance, and that list into a report table. Each source record first becomes a pending
 * entry with a signed amount, positive for money into the till. The entries are then sorted, and
 * their sign is split into the in and out columns while the balance runs through them. The table
 * relies on the finished rows' order for its closing balance.
 */
#include "features/bank/domain/cash_book.h"

#include "core/l10n/app_l10n.h"
#include "core/utils/formats.h"

#include <algorithm>

namespace merivane {

namespace {

// One payment or movement before the balance runs through it.
struct Pending {
    // Milliseconds since the epoch, taken once: comparing local date-times converts them on every
    // comparison, which dominates sorting a large book.
    qint64 moment = 0;
    qint64 created = 0; // orders entries of one moment
    double signedAmount = 0;
    CashBookRow row;
};

// The signed amount follows the till, while the entry kind looks at the payment's own sign first.
// A purchase payment of 50 gives -50 and the kind payment; one of -20 on the same purchase gives
// +20 and the kind refund.
Pending paymentEntry(const Invoice& invoice, const Payment& payment)
{
    const bool isSale = invoice.kind == InvoiceKind::sale;
    Pending pending;
    pending.moment = payment.date.toMSecsSinceEpoch();
    pending.created = pending.moment;
    pending.signedAmount = isSale ? payment.amount : -payment.amount;
    CashBookRow& row = pending.row;
    row.date = payment.date;
    row.entry = payment.amount < 0 ? CashBookEntry::refund : isSale ? CashBookEntry::receipt : CashBookEntry::payment;
    row.subject = invoice.partnerName;
    row.reference = invoice.number;
    row.cashier = invoice.cashier;
    row.invoiceId = invoice.id;
    return pending;
}

Pending movementEntry(const CashMovement& movement)
{
    Pending pending;
    pending.moment = movement.date.toMSecsSinceEpoch();
    // A movement dated 10:00 but created at 10:05 sorts after a payment of 10:00, whose created
    // value is its own date. Without a creation time the movement's date stands in and the two
    // tie.
    pending.created = movement.createdAt ? movement.createdAt->toMSecsSinceEpoch() : pending.moment;
    const double amount = double(movement.amountCents) / 100;
    pending.signedAmount = movement.isIn() ? amount : -amount;
    CashBookRow& row = pending.row;
    row.date = movement.date;
    row.entry = movement.isIn() ? CashBookEntry::deposit : CashBookEntry::withdrawal;
    row.subject = movement.description;
    row.cashier = movement.cashier;
    row.movementId = movement.id;
    return pending;
}

// These words stay the same whatever the user's language, unlike those of entryLabel. A new
// enumerator needs its case in both functions, or its rows get an empty word.
QString wordOf(CashBookEntry entry)
{
    switch (entry) {
    case CashBookEntry::receipt: return QStringLiteral("Arkëtim");
    case CashBookEntry::payment: return QStringLiteral("Pagesë");
    case CashBookEntry::refund: return QStringLiteral("Kthim");
    case CashBookEntry::deposit: return QStringLiteral("Depozitë");
    case CashBookEntry::withdrawal: return QStringLiteral("Tërheqje");
    }
    return {};
}

ReportCell moneyOrEmpty(double amount)
{
    return amount > 0 ? ReportCell(amount) : ReportCell();
}

} // namespace

QList<CashBookRow> CashBook::rows(const QList<Invoice>& invoices, const QList<CashMovement>& movements, double openingBalance)
{
    QList<Pending> pending;
    for (const Invoice& invoice : invoices) {
        // A summary invoice gathers till sales whose cash is already in the book with each sale.
        if (invoice.status == InvoiceStatus::cancelled || invoice.type() == DocType::summaryInvoice)
            continue;
        for (const Payment& payment : invoice.payments)
            if (payment.isCash())
                pending.append(paymentEntry(invoice, payment));
    }
    for (const CashMovement& movement : movements)
        pending.append(movementEntry(movement));
    // The sort is stable, so entries equal in both moments keep the order they were added in:
    // invoice payments before movements, each in its own list's order.
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
        if (a.moment != b.moment)
            return a.moment < b.moment;
        return a.created < b.created;
    });

    QList<CashBookRow> rows;
    rows.reserve(pending.size());
    double balance = openingBalance;
    for (Pending& entry : pending) {
        CashBookRow& row = entry.row;
        row.cashIn = entry.signedAmount > 0 ? entry.signedAmount : 0;
        row.cashOut = entry.signedAmount < 0 ? -entry.signedAmount : 0;
        // Rounding at every step keeps binary fractions from adding up over a long book. From an
        // opening balance of 100, a receipt of 50 and then a purchase of 30 give 150 and 120.
        balance = cents(balance + row.cashIn - row.cashOut);
        row.balance = balance;
        row.transaction = wordOf(row.entry);
        rows.append(std::move(row));
    }
    return rows;
}

QString CashBook::entryLabel(CashBookEntry entry, const AppL10n& l10n)
{
    switch (entry) {
    case CashBookEntry::receipt: return l10n.translate("CashBook", "Receipt");
    case CashBookEntry::payment: return l10n.translate("CashBook", "Payment");
    case CashBookEntry::refund: return l10n.translate("CashBook", "Refund");
    case CashBookEntry::deposit: return l10n.translate("CashBook", "Deposit");
    case CashBookEntry::withdrawal: return l10n.translate("CashBook", "Withdrawal");
    }
    return {};
}

ReportTable CashBook::table(const QList<CashBookRow>& rows, double openingBalance, const AppL10n& l10n)
{
    ReportTable table;
    table.title = l10n.translate("CashBook", "Cash book");
    table.columns = {
        {l10n.translate("CashBook", "Date"), ColumnKind::date, 12},
        {l10n.translate("CashBook", "Transaction"), ColumnKind::text, 14},
        {l10n.translate("CashBook", "Subject"), ColumnKind::text, 28},
        {l10n.translate("CashBook", "Reference"), ColumnKind::text, 14},
        {l10n.translate("CashBook", "Paid via"), ColumnKind::text, 10},
        {l10n.translate("CashBook", "Cashier"), ColumnKind::text, 14},
        {l10n.translate("CashBook", "In"), ColumnKind::money, std::nullopt},
        {l10n.translate("CashBook", "Out"), ColumnKind::money, std::nullopt},
        {l10n.translate("CashBook", "Balance"), ColumnKind::money, std::nullopt},
    };
    // The column is in the user's language, so it takes this word and not the row's paidVia, whose
    // default is the Albanian one.
    const QString paidVia = l10n.translate("CashBook", "Cash");
    double totalIn = 0;
    double totalOut = 0;
    table.rows.reserve(rows.size());
    for (const CashBookRow& row : rows) {
        table.rows.append({row.date, entryLabel(row.entry, l10n), row.subject, row.reference, paidVia, row.cashier,
                           moneyOrEmpty(row.cashIn), moneyOrEmpty(row.cashOut), row.balance});
        totalIn += row.cashIn;
        totalOut += row.cashOut;
    }
    // An empty book closes at its opening balance. Otherwise the last row decides, so the rows
    // must still be in the order in which the balance ran through them.
    const double closing = rows.isEmpty() ? openingBalance : rows.last().balance;
    // Nine cells to match the nine columns: the label, five blanks, then in, out and balance.
    table.total = ReportRow {l10n.translate("CashBook", "Total"), {}, {}, {}, {}, {}, cents(totalIn), cents(totalOut), closing};
    return table;
}

} // namespace merivane
