/*
 * Lays out a financial statement as a PDF, from the company heading through the title and the
 * caption row to the lines. The caption row and the lines with amounts start from the same table
 * geometry, which is what keeps the amounts under their captions. Each line is turned into a
 * finished block according to its row kind and added in the order given.
 */
#include "features/reports/documents/statements_pdf.h"

#include "core/pdf/pdf_document.h"
#include "core/utils/formats.h"
#include "features/reports/documents/report_document_look.h"

namespace merivane {

namespace {

using namespace report_look;

constexpr double amountBox = 96;
constexpr double amountGap = 12;

// Only an exact zero becomes a dash; 0.001 still goes through formatMoney.
QString amountText(double value) { return value == 0 ? QStringLiteral("–") : formatMoney(value); }

// Caption, then the two amount boxes with the gap between them: the geometry of the caption
// row and of every line with amounts.
PdfTable lineTable()
{
    PdfTable table;
    // The boxes and the gap take 96 + 12 + 96 = 204 of the width, and the caption column has the
    // rest.
    table.columns = {{1}, {0, amountBox, PdfAlign::right}, {0, amountGap}, {0, amountBox, PdfAlign::right}};
    table.cellInsets = QMarginsF();
    return table;
}

PdfBlockPtr statementLine(const StatementPdfLine& line)
{
    // A blank line ignores its caption and amounts.
    if (line.rowKind == 4)
        return pdfGap(8);
    PdfTable table = lineTable();
    PdfTableRow row;
    if (line.rowKind == 3) {
        PdfTextStyle heading = text(7.5, true, muted).withLetterSpacing(0.6).upper();
        table.cellInsets = QMarginsF(0, 10, 0, 3);
        row.cells = {PdfCell(line.caption)};
        row.cells.front().style = heading;
        // The heading covers all four columns, so its amounts are never printed.
        row.cells.front().span = 4;
    } else {
        // Totals and subtotals are strong; any other kind that gets here is set as a plain line.
        const bool strong = line.rowKind == 0 || line.rowKind == 1;
        const PdfTextStyle style = text(9.5, strong);
        table.cellInsets = strong ? QMarginsF(0, 5, 0, 5) : QMarginsF(0, 3, 0, 3);
        PdfCell caption;
        if (strong) {
            caption.text = line.caption;
        } else {
            // The box indents the caption alone; a left inset on the table would apply to the
            // amount cells too.
            PdfBoxStyle indent;
            indent.padding = QMarginsF(10, 0, 0, 0);
            caption.block = std::make_shared<PdfBox>(pdfText(line.caption, style), indent);
        }
        // The empty third cell fills the gap column, so that the previous amount lands in the
        // fourth.
        row.cells = {caption, PdfCell(amountText(line.current)), PdfCell(), PdfCell(amountText(line.previous))};
        row.style = style;
        if (strong)
            row.topRule = PdfLine{line.rowKind == 0 ? 1.2 : 0.6, rule};
    }
    table.rows.push_back(std::move(row));
    // Insets belong to a table, not a row, so each line is its own table of exactly one row, and
    // front() has a row to return.
    return pdfTableBlocks(table).rows.front();
}

} // namespace

QCoro::Task<QByteArray> StatementsPdf::build(Company company, QString currentCaption, QString footer,
    QString comparisonCaption, QList<StatementPdfLine> lines, QString title)
{
    PdfPageSetup setup = PdfPageSetup::a4();
    setup.margins = QMarginsF(48, 44, 48, 40);
    PdfDocument doc(setup);
    doc.setTitle(title);
    doc.setFooter(footer, text(7.5, false, muted));

    doc.add(companyBlock(company, 13, 8.5));
    doc.addGap(18);
    doc.add(pdfText(title, text(12.5, true).withLetterSpacing(0.4).upper()));
    doc.addGap(10);
    PdfTable captions = lineTable();
    PdfTableRow head;
    head.cells = {PdfCell(), PdfCell(currentCaption), PdfCell(), PdfCell(comparisonCaption)};
    head.style = text(8, false, muted);
    captions.rows.push_back(head);
    doc.add(pdfTableBlocks(captions).rows.front());
    doc.addGap(4);
    for (const StatementPdfLine& line : lines)
        doc.add(statementLine(line));
    co_return doc.render();
}

} // namespace merivane
