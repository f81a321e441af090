#pragma once
// The workbook of invoice lines read from photos: one sheet "Artikujt" with a row per line of every
// recognised invoice, in Albanian whatever the language of the interface.
#include "core/utils/xlsx_writer.h"
#include "features/invoices/domain/invoice_draft.h"

#include <QDate>
#include <QList>
#include <QString>

namespace merivane {

// One photo or PDF read into a draft.
struct ReadPhoto {
    QString fileName;
    InvoiceDraft draft;
    bool operator==(const ReadPhoto&) const = default;
};

namespace PhotoSheet {

inline constexpr int columnCount = 13;

// The lines the page counts for a file: the draft's lines, or 1 without any.
int shownLines(const InvoiceDraft& draft);

// The sheet: the header row and one row per line that each draft gives as invoice lines (a draft
// without lines gives one line of its net, else gross, total; one with neither gives none).
// `chargesVat`: whether the company charges VAT; otherwise every line is without VAT.
XlsxSheet sheetOf(const QList<ReadPhoto>& files, bool chargesVat);

// "artikuj_<year>", the name the workbook is saved under (without its extension).
QString baseNameFor(const QDate& today);

} // namespace PhotoSheet

} // namespace merivane
