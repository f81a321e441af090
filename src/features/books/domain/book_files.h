#pragma once
// The rules behind the books page: which stored books a search shows and in what order, the
// workbook and file name a stored book is downloaded as, the periods one production run covers,
// and the invoices that an uploaded list of documents stands for.
#include "core/utils/table_reader.h"
#include "core/utils/xlsx_writer.h"
#include "features/books/domain/atk_book.h"
#include "features/books/domain/atk_books.h"
#include "features/companies/domain/company.h"

#include <optional>

namespace merivane {

class BookFiles {
public:
    // The books of `kind` (all when none) whose company name or period holds the search text (any
    // case), newest first; a book without a creation time counts as the earliest.
    static QList<AtkBook> shown(const QList<AtkBook>& books, const QString& search, std::optional<BookKind> kind);
    // The sheet a stored book is downloaded as: its rows; a VAT-layout book with its three header
    // rows and merges, a simple one with one header row.
    static XlsxSheet sheetOf(const AtkBook& book);
    // "Libri-i-Shitjes-Alfa_Sh_p_k-2025-03": the company name with each run of characters other
    // than ASCII letters, digits and "_" as one "_".
    static QString baseNameOf(const AtkBook& book);
    // The first months of the periods a run produces: each chosen month's quarter once, in the
    // order chosen, when quarterly; the chosen months in ascending order otherwise.
    static QList<int> periodMonths(const QList<int>& chosen, bool quarterly);
};

// An uploaded list of documents (date, number, partner, NUI, VAT number and the bases by rate, or
// a total) as invoices and partners held in memory only.
struct UploadedDocuments {
    QList<Invoice> invoices;
    PartnersById partners;
};

class BookUpload {
public:
    // Every row whose date cell reads as a date; a column not found by its title takes its fixed
    // place (date, number, name, NUI: the first four columns).
    static UploadedDocuments documentsOf(const ImportedTable& table, const Company& company, BookKind kind);
    // The documents dated within [start, end).
    static UploadedDocuments within(const UploadedDocuments& documents, const QDateTime& start, const QDateTime& end);
};

} // namespace merivane
