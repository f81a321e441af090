/*
 * Builds tax books from invoices and stores them. prepare loads a company's invoices, partners and
 * items, keeps the period's taxable invoices and passes them to sheetFor, which picks the layout,
 * and then to bookFrom, which counts and totals the sheet. produce stores what prepare returns.
 * run repeats this for several periods, or builds from an uploaded list, which skips the loading.
 */
#include "features/books/data/book_service.h"

#include "core/async/stream.h"
#include "core/config/clock.h"
#include "core/utils/formats.h"
#include "features/books/domain/book_files.h"
#include "features/books/data/book_repositories.h"
#include "features/companies/data/firm_rows.h"
#include "features/invoices/data/firm_invoices.h"
#include "features/books/domain/periods.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "features/items/data/item_repositories.h"

namespace merivane {

namespace {

// The 0-based column of the layout's total: the VAT books' box [30] or [67], the simple books'
// sales or purchases in total.
int totalColumnOf(bool vat, BookKind kind)
{
    // These positions must follow the column order that AtkBooks writes. A column inserted there
    // before the total would make bookFrom add up the wrong one without any error.
    if (vat)
        return kind == BookKind::sales ? 23 : 28;
    return kind == BookKind::sales ? 8 : 11;
}

// A row that is too short, an empty cell and a text cell all give 0, so they leave a sum
// unchanged. Reals and whole numbers are separate alternatives of the cell, so both are tried.
double numberIn(const XlsxRow& row, int column)
{
    if (column >= row.size())
        return 0;
    if (const auto* real = std::get_if<double>(&row.at(column)))
        return *real;
    if (const auto* whole = std::get_if<qint64>(&row.at(column)))
        return double(*whole);
    return 0;
}

// Only an empty cell and an empty text count as not set; a number 0 or a false is set.
bool isSet(const XlsxCell& cell)
{
    if (std::holds_alternative<std::monostate>(cell))
        return false;
    if (const auto* text = std::get_if<QString>(&cell))
        return !text->isEmpty();
    return true;
}

// The size test comes first so that at(1) is not reached on a shorter row.
bool isInvoiceRow(const XlsxRow& row) { return row.size() >= 2 && isSet(row.at(1)); }

// The company's invoices once they have arrived. The office's list serves when it has settled over
// a set of clients that holds the company; while it still loads (or follows a client list that has
// not arrived yet, when it holds no rows for anyone) the company's own rows are read instead, the
// same rows the office's list holds for it, so a book is never made from a list still loading.
QCoro::Task<QList<Invoice>> loadedInvoicesOf(Ref read, QString companyId)
{
    const AsyncValue<QList<Invoice>> office = read.read(firmInvoicesProvider);
    // An office list that ended in an error also falls through to the company's own rows below.
    if (office.hasValue() && !office.isLoading() && !office.hasError()
        && read.read(firmCompanyIdsProvider).contains(companyId)) {
        QList<Invoice> own;
        for (const Invoice& invoice : *office.value())
            if (invoice.companyId == companyId)
                own.append(invoice);
        co_return own;
    }
    // Only the first list is awaited, so invoices changed later do not reach a book already being
    // made.
    auto rows = read.read(invoicesRepositoryProvider)->watch(companyId);
    auto first = firstValueOf(std::move(rows));
    co_return co_await first;
}

// If two values share an id, the later one replaces the earlier in the map.
template <class T>
QHash<QString, T> byId(const QList<T>& values)
{
    QHash<QString, T> map;
    map.reserve(values.size());
    for (const T& value : values)
        map.insert(value.id, value);
    return map;
}

} // namespace

// The layouts take different inputs: the VAT sales book is also given the purchases, so both lists
// are filled whatever the kind. An invoice of any kind other than sale lands among the purchases.
XlsxSheet BookService::sheetFor(const Company& company, const QList<Invoice>& invoices, const ItemsById& items,
                                BookKind kind, const PartnersById& partners)
{
    QList<Invoice> sales;
    QList<Invoice> purchases;
    for (const Invoice& invoice : invoices)
        (invoice.kind == InvoiceKind::sale ? sales : purchases).append(invoice);
    if (company.isVatRegistered)
        return kind == BookKind::sales ? AtkBooks::salesBook(items, partners, purchases, sales)
                                       : AtkBooks::purchaseBook(partners, purchases);
    return kind == BookKind::sales ? AtkBooks::salesBookSimple(items, partners, sales)
                                   : AtkBooks::purchaseBookSimple(items, partners, purchases);
}

int BookService::invoiceRowsOf(const QList<XlsxRow>& rows)
{
    int count = 0;
    // Starts at the same row and uses the same test as the total in bookFrom, so the count and the
    // total cover the same rows; change them together.
    for (qsizetype i = 3; i < rows.size(); ++i)
        count += isInvoiceRow(rows.at(i)) ? 1 : 0;
    return count;
}

AtkBook BookService::bookFrom(const Company& company, BookKind kind, const QString& period, const XlsxSheet& sheet,
                              const QDateTime& now, const QString& source)
{
    AtkBook book;
    book.id = AtkBook::idFor(company.id, kind, period);
    book.companyId = company.id;
    book.companyName = company.name;
    book.kind = kind;
    book.period = period;
    book.rows = sheet.rows;
    book.rowsCount = invoiceRowsOf(sheet.rows);
    // The company's VAT registration picks the column here and the layout in sheetFor, so the
    // sheet must have been made with the same registration.
    const int totalColumn = totalColumnOf(company.isVatRegistered, kind);
    double total = 0;
    for (qsizetype i = 3; i < sheet.rows.size(); ++i)
        if (isInvoiceRow(sheet.rows.at(i)))
            total += numberIn(sheet.rows.at(i), totalColumn);
    // Brought to cents once, after adding up, because doubles drift: 0.1 + 0.2 gives
    // 0.30000000000000004.
    book.total = cents(total);
    book.source = source;
    book.vat = company.isVatRegistered;
    book.createdAt = now;
    return book;
}

BookPeriod BookService::periodOf(int year, int month, bool quarterly)
{
    // Integer division finds the quarter's first month: for month 8, (8 - 1) / 3 is 2, and 2 * 3 +
    // 1 gives 7, July.
    const int first = quarterly ? (month - 1) / 3 * 3 + 1 : month;
    const QDate firstDay(year, first, 1);
    BookPeriod period;
    period.start = localMidnight(firstDay);
    // addMonths carries over the end of the year, so a period starting on 1 December ends on 1
    // January of the next year.
    period.end = localMidnight(firstDay.addMonths(quarterly ? 3 : 1));
    period.key = quarterly ? Periods::quarterKey(firstDay) : Periods::monthKey(firstDay);
    return period;
}

QCoro::Task<QList<AtkBook>> BookService::prepare(Ref read, Company company, QList<BookKind> kinds, int month,
                                                 bool quarterly, int year)
{
    // The date test also refuses a year that QDate does not have, such as 0, the default of
    // BookRun::year. As this is a coroutine, the exception reaches the caller when the task is
    // awaited.
    if (month < 1 || month > 12 || !QDate(year, month, 1).isValid())
        throw std::invalid_argument("no such month");
    auto loading = loadedInvoicesOf(read, company.id);
    const QList<Invoice> companyInvoices = co_await loading;
    auto partnersStream = read.read(partnersRepositoryProvider)->watch(company.id);
    auto partnersLoading = firstValueOf(std::move(partnersStream));
    const PartnersById partners = byId(co_await partnersLoading);
    auto itemsStream = read.read(itemsRepositoryProvider)->watch(company.id);
    auto itemsLoading = firstValueOf(std::move(itemsStream));
    const ItemsById items = byId(co_await itemsLoading);

    const BookPeriod period = periodOf(year, month, quarterly);
    QList<Invoice> invoices;
    // An invoice dated exactly 00:00 on 1 April belongs to April's book and not to March's, as
    // contains leaves the end out.
    for (const Invoice& invoice : companyInvoices)
        if (invoice.companyId == company.id && countsForTax(invoice) && period.contains(invoice.date))
            invoices.append(invoice);

    // Read once, so all books of this call carry the same creation time.
    const QDateTime now = read.read(clockProvider)->now();
    QList<AtkBook> books;
    for (BookKind kind : kinds)
        books.append(bookFrom(company, kind, period.key, sheetFor(company, invoices, items, kind, partners), now));
    co_return books;
}

QCoro::Task<> BookService::run(Ref read, BookRun run, std::shared_ptr<int> stored)
{
    const auto repository = read.read(booksRepositoryProvider);
    // The list's documents are read once per kind: a sales book takes them as sales, a purchase
    // book as purchases.
    QList<UploadedDocuments> uploaded;
    // Filled in the order of run.kinds, so that uploaded.at(k) below belongs to run.kinds.at(k).
    if (run.upload)
        for (BookKind kind : run.kinds)
            uploaded.append(BookUpload::documentsOf(*run.upload, run.company, kind));
    // Each month here stands for one period. Two months of one quarter would give the same book id
    // in a quarterly run, so the book would be written and counted twice.
    for (int month : BookFiles::periodMonths(run.months, run.quarterly)) {
        QList<AtkBook> books;
        if (run.upload) {
            const BookPeriod period = periodOf(run.year, month, run.quarterly);
            const QDateTime now = read.read(clockProvider)->now();
            for (qsizetype k = 0; k < run.kinds.size(); ++k) {
                const UploadedDocuments documents = BookUpload::within(uploaded.at(k), period.start, period.end);
                // The uploaded documents come with partners but no items, so the layout gets an
                // empty item lookup.
                const XlsxSheet sheet = sheetFor(run.company, documents.invoices, {}, run.kinds.at(k), documents.partners);
                books.append(bookFrom(run.company, run.kinds.at(k), period.key, sheet, now, QStringLiteral("upload")));
            }
        } else {
            auto preparing = prepare(read, run.company, run.kinds, month, run.quarterly, run.year);
            books = co_await preparing;
        }
        for (const AtkBook& book : books) {
            auto writing = repository->upsert(book);
            co_await writing;
            // Raised only after the write has finished, so a write that throws is not counted. The
            // count is shared with the caller, who can still read it after a failure.
            ++*stored;
        }
    }
}

QCoro::Task<> BookService::store(Ref read, QList<AtkBook> books)
{
    const auto repository = read.read(booksRepositoryProvider);
    for (const AtkBook& book : books) {
        auto writing = repository->upsert(book);
        co_await writing;
    }
}

QCoro::Task<QList<AtkBook>> BookService::produce(Ref read, Company company, QList<BookKind> kinds, int month,
                                                 bool quarterly, int year)
{
    auto preparing = prepare(read, company, kinds, month, quarterly, year);
    const QList<AtkBook> books = co_await preparing;
    // Writing starts only once all the books are made, so an error while loading or building
    // leaves nothing stored.
    auto storing = store(read, books);
    co_await storing;
    co_return books;
}

} // namespace merivane
