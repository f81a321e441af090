#pragma once
// The rules behind the VAT page: the month and quarter it opens on, the return's due date, the
// year's turnover of a company outside VAT and the invoices of a quarter's simple books.
#include "features/books/domain/atk_book.h"
#include "features/invoices/domain/invoice.h"

#include <QDate>
#include <QList>
#include <QString>

namespace merivane {

class VatPage {
public:
    // The 1st of the month before today's (December of the year before in January).
    static QDate openingMonth(QDate today);
    // The 1st of the last complete quarter: January to March on 15 May, October to December of the
    // year before on 15 January.
    static QDate lastQuarter(QDate today);
    // The day the return of `month` is due: the 20th of the following month, moved off a weekend
    // (filingDueDate).
    static QDate dueDate(QDate month);
    // "T1-2025" for a quarter starting on `first`.
    static QString quarterText(QDate first);
    // The last day of the quarter starting on `first`.
    static QDate quarterEnd(QDate first);
    // The net of the sales of `year` that count for tax: a delivery note or a summary invoice never
    // adds to the invoices it repeats.
    static double turnover(const QList<Invoice>& invoices, int year);
    // Whether a year's turnover obliges the company to register for VAT: strictly above 30,000.
    static bool mustRegister(double turnover);
    // The invoices of `kind` dated on any day of the quarter starting on `first` that count for
    // tax, in the list's order.
    static QList<Invoice> inQuarter(const QList<Invoice>& invoices, QDate first, InvoiceKind kind);
    // "Libri-i-Shitjes-2025-03" or "Libri-i-Blerjes-2025-03" for a month's book.
    static QString monthBookName(BookKind kind, QDate month);
    // "Libri-i-Shitjes-T1-2025" for a quarter's book.
    static QString quarterBookName(BookKind kind, QDate first);
};

} // namespace merivane
