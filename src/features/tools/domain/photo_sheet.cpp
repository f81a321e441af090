/*
 * Turns drafts read from photos into one worksheet. sheetOf writes the header, lets each draft
 * produce its invoice lines, and passes every line to rowOf, which works out the amounts. The
 * header, the rows and the width list share one column order, so a column added to one must be
 * added to all, and to columnCount.
 */
#include "features/tools/domain/photo_sheet.h"

#include "core/utils/formats.h"

namespace merivane::PhotoSheet {

namespace {

// A totals-only draft names its rate through its VAT total; a draft read with net and gross but
// no VAT total gives it as their difference, so 50.00 and 59.00 read as 18 %.
InvoiceDraft withVatTotal(InvoiceDraft draft)
{
    // A VAT total that was read is kept; the difference is taken only when both other totals are
    // present.
    if (!draft.vatTotal && draft.netTotal && draft.grossTotal)
        draft.vatTotal = cents(*draft.grossTotal - *draft.netTotal);
    return draft;
}

XlsxRow rowOf(const ReadPhoto& file, const InvoiceLine& line)
{
    const InvoiceDraft& draft = file.draft;
    // Three units at 10.00 with a 10 % discount give a net of 27.00; a rate of 0.18 adds 4.86 VAT,
    // for 31.86 in the last column. That column sums the net and VAT as already shown in the row.
    const double net = cents(line.quantity * line.unitPrice * (1 - line.discountPercent / 100));
    const double vat = cents(net * rateOf(line.vatRate));
    return XlsxRow {
        file.fileName,
        draft.partner ? draft.partner->name : QString(),
        draft.partner ? draft.partner->nui : QString(),
        draft.date ? draft.date->toString(QStringLiteral("dd.MM.yyyy")) : QString(),
        draft.number,
        line.description,
        line.quantity,
        line.unit,
        line.unitPrice,
        net,
        labelOf(line.vatRate),
        vat,
        cents(net + vat),
    };
}

} // namespace

int shownLines(const InvoiceDraft& draft)
{
    return draft.lines.isEmpty() ? 1 : int(draft.lines.size());
}

XlsxSheet sheetOf(const QList<ReadPhoto>& files, bool chargesVat)
{
    XlsxSheet sheet;
    sheet.name = QStringLiteral("Artikujt");
    sheet.headerRows = 1;
    sheet.rows.append(XlsxRow {QStringLiteral("Skedari"), QStringLiteral("Furnitori"), QStringLiteral("NUI"), QStringLiteral("Data"),
                               QString::fromUtf8("Nr. i faturës"), QStringLiteral("Artikulli"), QStringLiteral("Sasia"),
                               QString::fromUtf8("Njësia"), QString::fromUtf8("Çmimi"), QStringLiteral("Pa TVSH"), QStringLiteral("Norma"),
                               QStringLiteral("TVSH"), QStringLiteral("Me TVSH")});
    // withVatTotal works on a copy, so rowOf still takes the partner, date and number from the
    // draft as it was read.
    for (const ReadPhoto& file : files) {
        const QList<InvoiceLine> lines =
            withVatTotal(file.draft).toLines(QStringLiteral("5900"), QString::fromUtf8("Sipas faturës ") + file.draft.number, chargesVat);
        for (const InvoiceLine& line : lines)
            sheet.rows.append(rowOf(file, line));
    }
    const double widths[columnCount] {22, 28, 12, 11, 14, 36, 8, 8, 10, 11, 8, 10, 11};
    // Width keys count from 1 while the array counts from 0: the file name column is 1 with width
    // 22, the last is 13 with width 11.
    for (int column = 0; column < columnCount; ++column)
        sheet.colWidths.insert(column + 1, widths[column]);
    return sheet;
}

QString baseNameFor(const QDate& today)
{
    return QStringLiteral("artikuj_") + QString::number(today.year());
}

} // namespace merivane::PhotoSheet
