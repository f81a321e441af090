#pragma once
// ImportKind: what a file handed to the import hub holds, and `detect`, which tells it from the
// file's name and the headers of its table.
#include "core/utils/table_reader.h"

#include <QList>
#include <QString>

namespace merivane {

// In dispatch order, which is also the order of the kind menu.
enum class ImportKind {
    items,
    partners,
    employees,
    assets,
    bankStatement,
    purchaseInvoice,
    salesInvoice,
    salesBook,
    purchaseBook,
    unknown,
};

QString toName(ImportKind kind);
ImportKind importKindFromName(const QString& name);

// The nine kinds a user can choose, in menu order (`unknown` left out).
QList<ImportKind> chosenImportKinds();

// The file names the hub takes: spreadsheets, delimited text, PDFs and photos.
QList<QString> importHubExtensions();

// Whether the hub reads the file into a table: names ending ".xlsx", ".csv" or ".txt" (any case).
bool readsAsTable(const QString& fileName);

// The two tax-authority books, whose import asks whether their amounts carry VAT.
bool isBookKind(ImportKind kind);
// The supplier and sales invoices, which the invoice reader turns into drafts.
bool isInvoiceKind(ImportKind kind);

// Recognises a file; the first rule that holds decides:
//  1. a PDF or photo: a sales invoice when its name speaks of a sale ("shit", "sale", "profatur"),
//     else a purchase invoice;
//  2. a name or header row of the authority's sales or purchase book;
//  3. no table: unknown;
//  4-8. the table's headers: a bank statement (a balance or debit/credit column and a description),
//     employees (gross pay or personal number), fixed assets (a purchase/cost/life column and an
//     asset name), items (an item list without identification numbers), partners;
//  9. words of the name ("stok" items, "paga" employees, "aset" assets, "ekstrakt" bank statement);
// 10. otherwise unknown.
// `table` is null for a file that was not or could not be read as a table.
ImportKind detect(const QString& name, const ImportedTable* table);

} // namespace merivane
