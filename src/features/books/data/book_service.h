#pragma once
// BookService: produces a company's sales and purchase books of one month or quarter, in the layout
// that its VAT registration calls for, and stores them as AtkBooks (one per company, kind and
// period, so producing a book again replaces it).
#include "core/state/providers.h"
#include "core/utils/table_reader.h"
#include "features/books/domain/atk_book.h"
#include "features/books/domain/atk_books.h"
#include "features/companies/domain/company.h"

#include <QCoro/QCoroTask>

namespace merivane {

// The stretch of time one book covers and its period key ("2025-05" or "2025-T2").
struct BookPeriod {
    QDateTime start; // the first day's 00:00, local time
    QDateTime end;   // the following month's first day at 00:00: not part of the period
    QString key;

    bool contains(const QDateTime& date) const { return date >= start && date < end; }
};

// One run of the produce dialog: the company's books of each chosen month or quarter, each kind
// in turn, made from its registered invoices or from an uploaded list of documents.
struct BookRun {
    Company company;
    QList<BookKind> kinds;
    QList<int> months; // the months chosen, 1 to 12
    bool quarterly = false;
    int year = 0;
    std::optional<ImportedTable> upload; // the uploaded list; none: the registered invoices
};

class BookService {
public:
    // The book of `kind` over these invoices: sales and purchases are split by kind (keeping their
    // order) and handed to the VAT or the simple layout as the company is VAT-registered or not.
    static XlsxSheet sheetFor(const Company& company, const QList<Invoice>& invoices, const ItemsById& items,
                              BookKind kind, const PartnersById& partners);
    // The stored form of a sheet: invoice rows counted, the layout's total column summed to cents,
    // created at `now`. Stores nothing.
    static AtkBook bookFrom(const Company& company, BookKind kind, const QString& period, const XlsxSheet& sheet,
                            const QDateTime& now, const QString& source = QStringLiteral("registered"));
    // The month of `year` and `month` or, when quarterly, the quarter that holds that month.
    static BookPeriod periodOf(int year, int month, bool quarterly);
    // The rows of a book that stand for invoices: after the three header rows, with a date.
    static int invoiceRowsOf(const QList<XlsxRow>& rows);

    // The books of `kinds`, in that order, for the company's invoices of the period that count for
    // tax, read only: nothing is stored. It never builds from a list still loading: while the
    // office's invoice list loads, it waits for the company's own rows.
    static QCoro::Task<QList<AtkBook>> prepare(Ref read, Company company, QList<BookKind> kinds, int month,
                                               bool quarterly, int year);
    // prepare, then each book upserted in turn; a failing write ends it with that error, and the
    // books already written stay stored.
    static QCoro::Task<QList<AtkBook>> produce(Ref read, Company company, QList<BookKind> kinds, int month,
                                               bool quarterly, int year);
    // Produces and stores the books of a run, one period after another, each period's kinds in
    // turn; each book is written before the next is made. A book made from an uploaded list holds
    // only the list's rows dated in its period. `stored` counts the books written, so a run that
    // fails still tells how many books it left stored.
    static QCoro::Task<> run(Ref read, BookRun run, std::shared_ptr<int> stored);
    // Upserts the books in order.
    static QCoro::Task<> store(Ref read, QList<AtkBook> books);
};

} // namespace merivane
