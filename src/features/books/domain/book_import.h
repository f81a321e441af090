#pragma once
// BookImport: reads a sales or purchase book (the authority's layouts, or a list with like column
// titles) back into issued invoices of one company, with the partners it does not have yet. It
// stores nothing; the caller writes the partners, then the invoices.
#include "core/utils/table_reader.h"
#include "features/books/domain/atk_book.h"
#include "features/invoices/domain/invoice.h"
#include "features/partners/domain/partner.h"

#include <QDateTime>
#include <QSet>

#include <optional>

namespace merivane {

struct BookImportResult {
    QList<Invoice> invoices; // one per book row, in the order of the rows
    QList<Partner> partners; // created by this import, each once
    int skipped = 0;         // rows after the header row that gave no invoice
};

// The row that holds the column titles: -1 for the table's own header row, else its index among
// the rows; with its cells.
struct BookHeaderRow {
    int index = -1;
    QList<QString> cells;
};

// What the number column of a book row says of a new partner: nine digits are a business number
// (NUI, beginning with 8) or a fiscal number; the one- and two-digit codes the books write in place
// of a number name no one (on a sale, 1 stands for a private person); any other identifier is a
// private person's personal number, as written.
struct PartnerNumber {
    QString nui;
    QString fiscalNumber;
    QString personalNumber;
    bool individual = false;
};
PartnerNumber partnerNumberOf(const QString& cell, BookKind kind);

class BookImport {
public:
    // Sales or purchases by the file's name ("LSH mars.xlsx", "libri i blerjeve"), else by the
    // titles of its header row; none when neither tells.
    static std::optional<BookKind> kindOf(const QString& fileName, const ImportedTable* table = nullptr);
    // The first row holding an invoice-number title: the table's header row, or one of its rows.
    static std::optional<BookHeaderRow> headerRow(const ImportedTable& table);
    // One issued invoice per row that has a date, a number not yet on file, a name and an amount.
    // `knownNumbers` are the numbers on file (sales' numbers, purchases' supplier numbers); `vat`
    // says whether a book with a single total column holds amounts with 18 % VAT.
    static BookImportResult parse(const ImportedTable& table, const QString& companyId, QSet<QString> knownNumbers,
                                  const QList<Partner>& partners, BookKind kind, bool vat, const QDateTime& now);
    // A name as compared across rows and partners: lower case, ë and ç folded, letters and digits only.
    static QString norm(const QString& text);
};

} // namespace merivane
