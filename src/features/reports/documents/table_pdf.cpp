/*
 * Prints any report table as a PDF by turning its typed cells into text and its column widths into
 * shares. Data rows and the optional total pass through the same row builder, so both follow the
 * column list. The page is set up first, then heading, title and subtitle are added, and the table
 * goes in last as a whole.
 */
#include "features/reports/documents/table_pdf.h"

#include "core/pdf/pdf_document.h"
#include "core/utils/formats.h"
#include "features/reports/documents/report_document_look.h"

#include <cmath>

namespace merivane {

namespace {

using namespace report_look;

PdfTableRow rowOf(const ReportRow& values, const QList<ReportColumn>& columns)
{
    PdfTableRow row;
    // The columns decide the cell count: with 3 columns, a row of 2 values gets a default cell at
    // the end, and a row of 5 loses its last two.
    for (qsizetype i = 0; i < columns.size(); ++i)
        row.cells.push_back(PdfCell(TablePdf::cellText(i < values.size() ? values[i] : ReportCell(), columns[i].kind)));
    return row;
}

} // namespace

// Tries the cell's types in turn; only a double looks at the column kind. A whole number 0 in a
// money column therefore prints "0", not a dash.
QString TablePdf::cellText(const ReportCell& cell, ColumnKind kind)
{
    if (const auto* text = std::get_if<QString>(&cell))
        return *text;
    if (const auto* whole = std::get_if<qint64>(&cell))
        return QString::number(*whole);
    if (const auto* amount = std::get_if<double>(&cell)) {
        if (kind == ColumnKind::money)
            return *amount == 0 ? QStringLiteral("–") : formatMoney(*amount);
        // 3.0 equals its truncated value and gets no decimals, while 2.5 does not and gets two.
        return formatNumber(*amount, std::trunc(*amount) == *amount ? 0 : 2);
    }
    if (const auto* date = std::get_if<QDate>(&cell))
        return formatDate(*date);
    if (const auto* moment = std::get_if<QDateTime>(&cell))
        return formatDate(*moment);
    return QString();
}

int TablePdf::columnShare(const ReportColumn& column) { return int(std::lround(column.effectiveWidth() * 10)); }

QCoro::Task<QByteArray> TablePdf::build(ReportTable table, Company company, QString footer)
{
    PdfPageSetup setup = PdfPageSetup::a4(table.columns.size() >= 7);
    setup.margins = QMarginsF(40, 40, 40, 36);
    PdfDocument doc(setup);
    doc.setTitle(table.title);
    doc.setFooter(footer, text(7.5, false, muted));

    doc.add(companyBlock(company, 12, 8));
    doc.addGap(14);
    doc.add(pdfText(table.title, text(12, true).withLetterSpacing(0.4).upper()));
    if (!table.subtitle.isEmpty())
        doc.add(pdfText(table.subtitle, text(8.5, false, muted)));
    doc.addGap(8);

    PdfTable body;
    body.style = text(8.5);
    body.cellInsets = QMarginsF(3, 3, 3, 3);
    for (const ReportColumn& column : table.columns)
        body.columns.push_back(PdfColumn{double(columnShare(column)), 0, isFigureColumn(column.kind) ? PdfAlign::right : PdfAlign::left});
    PdfTableRow head;
    for (const ReportColumn& column : table.columns)
        head.cells.push_back(PdfCell(column.label));
    head.style = text(7.5, true, muted);
    head.fill = headFill;
    head.bottomRule = PdfLine{0.8, rule};
    body.head = head;
    // One more than the data rows, to leave room for the total.
    body.rows.reserve(size_t(table.rows.size()) + 1);
    for (const ReportRow& values : table.rows) {
        PdfTableRow row = rowOf(values, table.columns);
        row.bottomRule = PdfLine{0.4, rule};
        body.rows.push_back(std::move(row));
    }
    // The total is an ordinary last body row, set apart by bold text and a heavier rule above it.
    if (table.total) {
        PdfTableRow total = rowOf(*table.total, table.columns);
        total.bold = true;
        total.topRule = PdfLine{1, ink};
        body.rows.push_back(std::move(total));
    }
    doc.addTable(body);
    co_return doc.render();
}

} // namespace merivane
