/*
 * Builds the log from top to bottom in one document, where the order of the add calls is the order
 * on paper. Each table gets its title first, then either a grid or, when it has no rows, a
 * sentence saying so. The grid takes its columns from the report table and turns each value into
 * text through cellText.
 */
#include "features/fiscal/documents/fiscal_log_pdf.h"

#include "core/pdf/pdf_document.h"

namespace merivane {

namespace {

const QColor logInk(0x1A, 0x1A, 0x1A);
const QColor grey(0x66, 0x66, 0x66);
const QColor band(0xF2, 0xEB, 0xDD);
const QColor ruleGrey(0xBF, 0xBF, 0xBF);

PdfTextStyle inter(double size, bool bold = false, QColor colour = logInk)
{
    PdfTextStyle style;
    style.family = PdfFamily::inter;
    style.size = size;
    style.weight = bold ? 700 : 400;
    style.color = colour;
    return style;
}

void addTitle(PdfDocument& doc, const ReportTable& table)
{
    doc.add(pdfText(table.title, inter(14, true)));
    if (!table.subtitle.isEmpty()) {
        doc.addGap(2);
        doc.add(pdfText(table.subtitle, inter(9, false, grey)));
    }
}

// Widths in proportion to the columns' own, a beige head band, rules between rows and a heavier
// one under the last.
PdfTable grid(const ReportTable& table)
{
    PdfTable grid;
    grid.style = inter(7);
    grid.cellInsets = QMarginsF(4, 3, 4, 3);
    grid.repeatHead = true;
    PdfTableRow head;
    head.bold = true;
    head.fill = band;
    head.style = inter(7, true);
    for (const ReportColumn& column : table.columns) {
        // Widths are shares, not points: a column without one counts as 12, so beside a column of
        // 24 it takes a third of the two. Figures stand at the right so that their digits line up.
        grid.columns.push_back(PdfColumn {column.width.value_or(12), 0, isFigureColumn(column.kind) ? PdfAlign::right : PdfAlign::left});
        head.cells.push_back(PdfCell(column.label));
    }
    grid.head = head;
    const PdfLine between {0.4, ruleGrey};
    const PdfLine last {0.6, ruleGrey};
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        const ReportRow& values = table.rows[r];
        PdfTableRow row;
        // Runs over the columns, not the row's values: a row that is too short is filled up with
        // default cells, and values beyond the last column are not drawn.
        for (qsizetype i = 0; i < table.columns.size(); ++i)
            row.cells.push_back(PdfCell(FiscalLogPdf::cellText(i < values.size() ? values[i] : ReportCell())));
        // With three rows, r = 2 is the last and gets the heavier line.
        row.bottomRule = r + 1 == table.rows.size() ? last : between;
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

} // namespace

QString FiscalLogPdf::cellText(const ReportCell& cell)
{
    // A cell holds one alternative at a time and get_if gives null for the others, so at most one
    // of these tests succeeds.
    if (const auto* text = std::get_if<QString>(&cell))
        return *text;
    if (const auto* whole = std::get_if<qint64>(&cell))
        return QString::number(*whole);
    if (const auto* real = std::get_if<double>(&cell))
        return twoDecimals(*real);
    if (const auto* day = std::get_if<QDate>(&cell))
        return day->toString(QStringLiteral("dd.MM.yyyy"));
    // Only the day is printed; the time of day is dropped, and the day is the one in the moment's
    // own time zone.
    if (const auto* moment = std::get_if<QDateTime>(&cell))
        return moment->date().toString(QStringLiteral("dd.MM.yyyy"));
    return QString();
}

QByteArray FiscalLogPdf::log(const ReportTable& coupons, const ReportTable& changes)
{
    PdfPageSetup setup = PdfPageSetup::a4(true);
    setup.margins = QMarginsF(30, 30, 30, 30);
    PdfDocument doc(setup);
    doc.setTitle(coupons.title);
    addTitle(doc, coupons);
    doc.addGap(6);
    doc.add(pdfText(QStringLiteral("Kërkesat teknike për SEF, neni 25; ndryshimi i 22.06.2026, neni 3: log-u i kuponëve dhe i "
                                   "ndryshimeve të konfigurimit, i eksportueshëm për ATK-në me kërkesë. Shumat në euro."),
                    inter(8.5, false, grey)));
    doc.addGap(8);
    // Without this test an empty period would print a head band with nothing below it.
    if (coupons.rows.isEmpty())
        doc.add(pdfText(QStringLiteral("Nuk ka kuponë në këtë periudhë."), inter(9)));
    else
        doc.addTable(grid(coupons));
    doc.addGap(18);
    addTitle(doc, changes);
    doc.addGap(8);
    if (changes.rows.isEmpty())
        doc.add(pdfText(QStringLiteral("Nuk ka ndryshime të regjistruara."), inter(9)));
    else
        doc.addTable(grid(changes));
    return doc.render();
}

} // namespace merivane
