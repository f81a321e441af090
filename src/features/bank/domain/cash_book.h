#pragma once
// CashBook: the day-by-day record of the till: every cash payment of the company's invoices and
// every till movement, in time order, each with the till's balance after it.
#include "core/utils/report_table.h"
#include "features/bank/domain/bank_records.h"
#include "features/invoices/domain/invoice.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

class AppL10n;

// What a row of the book records.
enum class CashBookEntry {
    receipt,    // "Arkëtim": cash received for a sale
    payment,    // "Pagesë": cash paid for a purchase
    refund,     // "Kthim": cash given back on a sale or received back on a purchase
    deposit,    // "Depozitë": money put into the till by hand
    withdrawal, // "Tërheqje": money taken out of the till by hand
};

struct CashBookRow {
    QDateTime date;
    QString transaction; // the entry's word as the book is kept: "Arkëtim", "Pagesë", "Kthim", "Depozitë", "Tërheqje"
    QString subject;     // the invoice's partner, or the movement's description
    QString reference;   // the invoice number; empty for a movement
    QString paidVia = QStringLiteral("Arkë");
    QString cashier;
    double cashIn = 0;  // at most one of the two is above 0
    double cashOut = 0;
    double balance = 0; // the till after this row, rounded to cents
    std::optional<QString> invoiceId;  // set on a payment row
    std::optional<QString> movementId; // set on a movement row
    CashBookEntry entry = CashBookEntry::receipt;

    bool operator==(const CashBookRow&) const = default;
};

class CashBook {
public:
    // The rows of the book from the till's opening balance: the cash payments of every invoice
    // that is not cancelled (drafts included) and every movement, ordered by their moment, then
    // by the movement's creation (its date when it has none). A payment raises the till on a sale
    // and lowers it on a purchase; a negative payment does the reverse.
    static QList<CashBookRow> rows(const QList<Invoice>& invoices, const QList<CashMovement>& movements, double openingBalance);

    // The book as a report table for the export: nine columns, the rows and a total of the money
    // in, the money out and the closing balance, in the user's language.
    static ReportTable table(const QList<CashBookRow>& rows, double openingBalance, const AppL10n& l10n);

    // The entry's name in the user's language.
    static QString entryLabel(CashBookEntry entry, const AppL10n& l10n);
};

} // namespace merivane
