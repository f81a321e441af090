/*
 * Checks how a report table becomes a PDF, from the text of a single cell up to the flow of rows
 * over pages. The tests on cell texts, column shares and the company line call the functions
 * directly and need no document. The others build a table, render it and read the result back
 * through a probe for positions, page counts, fonts and text. The captions in the generated tables
 * are numbered, so each row can be followed to the page it lands on.
 */
#include "core/async/errors.h"
#include "core/pdf/pdf_fonts.h"
#include "features/reports/documents/report_document_look.h"
#include "features/reports/documents/table_pdf.h"
#include "support/pdf_probe.h"
#include "support/test_support.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace merivane;
using merivane::test::PdfProbe;

namespace {

// All the fields that the company line prints are filled, so a test can clear some of them and see
// what remains.
Company tableCompany()
{
    Company c;
    c.name = QStringLiteral("Dardania Tregti SH.P.K.");
    c.nui = QStringLiteral("810000123");
    c.fiscalNumber = QStringLiteral("601000456");
    c.vatNumber = QStringLiteral("330000789");
    c.address = QStringLiteral("Rr. Nëna Terezë 12");
    c.city = QStringLiteral("Prizren");
    return c;
}

// Builds a table with dates in the first column, numbered captions in the second and amounts in
// the rest; row 2 has 6 in column index 3, from 2 * 1.5 + 3. The second column is declared as
// money but holds text, so the printed form has to follow the value as well. At least one column
// is expected, since each row starts with a date.
ReportTable tableOf(int columns, int rows)
{
    ReportTable t;
    t.title = QStringLiteral("Kartela e llogarisë");
    t.subtitle = QStringLiteral("01.01.2026 – 31.03.2026");
    for (int c = 0; c < columns; ++c)
        t.columns.push_back(ReportColumn{QStringLiteral("Kol%1").arg(c + 1), c == 0 ? ColumnKind::date : ColumnKind::money, {}});
    for (int r = 0; r < rows; ++r) {
        ReportRow row{QDate(2026, 1, 1).addDays(r)};
        for (int c = 1; c < columns; ++c)
            row.push_back(c == 1 ? ReportCell(QStringLiteral("Rreshti %1").arg(r + 1, 3, 10, QLatin1Char('0'))) : ReportCell(r * 1.5 + c));
        t.rows.push_back(row);
    }
    return t;
}

QByteArray build(const ReportTable& table, const QString& footer = QStringLiteral("Merivane · gjeneruar më 14.12.2026 10:00"))
{
    return merivane::testing::await(TablePdf::build(table, tableCompany(), footer));
}

// The pointer leads into the vector passed in, so callers keep that vector in a variable for as
// long as they use the result. It is null when the word is missing, which callers check first.
const PdfProbe::Word* wordOf(const std::vector<PdfProbe::Word>& words, const QString& text)
{
    for (const auto& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

} // namespace

TEST(TablePdf, CellTextsFollowTheValueAndTheColumnKind)
{
    // The stored type matters as much as the column kind. In a money column a floating-point zero
    // prints as a dash, but a whole zero prints as 0. An amount in a text column keeps its two
    // decimals and loses the euro sign. The space before the euro sign is a non-breaking one, so a
    // comparison with a plain space would fail.
    const struct {
        const char* name;
        ReportCell cell;
        ColumnKind kind;
        QString printed;
    } cases[] = {
        {"money", 7.5, ColumnKind::money, QStringLiteral("7,50\u00a0€")},
        {"negative money has a leading minus", -3.0, ColumnKind::money, QStringLiteral("-3,00\u00a0€")},
        {"grouped money", 12345.67, ColumnKind::money, QStringLiteral("12.345,67\u00a0€")},
        {"exact money zero is a dash", 0.0, ColumnKind::money, QStringLiteral("–")},
        {"whole zero in a money column", qint64(0), ColumnKind::money, QStringLiteral("0")},
        {"number without a fraction", 40.0, ColumnKind::number, QStringLiteral("40")},
        {"number with a fraction", 7.25, ColumnKind::number, QStringLiteral("7,25")},
        {"amount in a text column", 12.5, ColumnKind::text, QStringLiteral("12,50")},
        {"whole number without grouping", qint64(98765), ColumnKind::number, QStringLiteral("98765")},
        {"date", QDate(2026, 3, 5), ColumnKind::date, QStringLiteral("05.03.2026")},
        {"date-time shows its day", QDateTime(QDate(2026, 11, 9), QTime(23, 59)), ColumnKind::text, QStringLiteral("09.11.2026")},
        {"text", QStringLiteral("Shitje me pakicë"), ColumnKind::text, QStringLiteral("Shitje me pakicë")},
        {"empty", ReportCell(), ColumnKind::money, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TablePdf::cellText(c.cell, c.kind), c.printed);
    }
}

TEST(TablePdf, ColumnSharesAreWidthTimesTen)
{
    // Without a width of its own, a column takes one from its kind: 13 for numbers and money, 24
    // for dates. Multiplying by ten keeps one decimal in a whole number, so 4.2 and 2.5 become 42
    // and 25.
    EXPECT_EQ(TablePdf::columnShare(ReportColumn{"N", ColumnKind::number, {}}), 130);
    EXPECT_EQ(TablePdf::columnShare(ReportColumn{"D", ColumnKind::date, {}}), 240);
    EXPECT_EQ(TablePdf::columnShare(ReportColumn{"M", ColumnKind::money, {}}), 130);
    EXPECT_EQ(TablePdf::columnShare(ReportColumn{"T", ColumnKind::text, 4.2}), 42);
    EXPECT_EQ(TablePdf::columnShare(ReportColumn{"T", ColumnKind::text, 2.5}), 25);
}

TEST(TablePdf, CompanyInfoLineLeavesOutEmptyParts)
{
    Company full = tableCompany();
    EXPECT_EQ(report_look::companyInfoLine(full),
        QStringLiteral("NUI 810000123 · NF 601000456 · TVSH 330000789 · Rr. Nëna Terezë 12, Prizren"));
    // With the fiscal number gone, its separator must go too, and the city stands without the
    // comma that joined it to the address.
    Company some = full;
    some.fiscalNumber.clear();
    some.address.clear();
    EXPECT_EQ(report_look::companyInfoLine(some), QStringLiteral("NUI 810000123 · TVSH 330000789 · Prizren"));
    Company addressOnly;
    addressOnly.address = QStringLiteral("Rr. Nëna Terezë 12");
    EXPECT_EQ(report_look::companyInfoLine(addressOnly), QStringLiteral("Rr. Nëna Terezë 12"));
    EXPECT_EQ(report_look::companyInfoLine(Company{}), QString());
}

TEST(TablePdf, OrientationFollowsTheColumnCountWithTheSameMargins)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    // Six and seven columns are the two sides of the limit: six still print upright and the
    // seventh turns the page.
    for (const auto& [columns, size] : {std::pair{6, QStringLiteral("595.28 x 841.89 pts (A4)")},
             std::pair{7, QStringLiteral("841.89 x 595.28 pts (A4)")}}) {
        SCOPED_TRACE(columns);
        const PdfProbe probe(build(tableOf(columns, 3)));
        EXPECT_EQ(probe.pageSize(), size);
        const auto words = probe.words(1);
        const auto* company = wordOf(words, QStringLiteral("Dardania"));
        ASSERT_NE(company, nullptr);
        EXPECT_NEAR(company->xMin, 40, 1);
        EXPECT_NEAR(company->yMin, 40, 2);
        const auto* product = wordOf(words, QStringLiteral("Merivane"));
        ASSERT_NE(product, nullptr);
        // The expectations at the right edge follow the turned page: the last heading ends at
        // 552.28 with six columns and at 798.89 with seven, while the left edge stays the same.
        const double pageWidth = columns == 6 ? 595.28 : 841.89;
        EXPECT_NEAR(product->xMax, pageWidth - 40, 1);
        // The last column's figures end at the right margin, less the cell's inset.
        const auto* last = wordOf(words, QStringLiteral("Kol%1").arg(columns));
        ASSERT_NE(last, nullptr);
        EXPECT_NEAR(last->xMax, pageWidth - 40 - 3, 1);
        // The first column starts at the left margin plus the inset.
        const auto* first = wordOf(words, QStringLiteral("Kol1"));
        ASSERT_NE(first, nullptr);
        EXPECT_NEAR(first->xMin, 40 + 3, 1);
    }
}

TEST(TablePdf, FlowsOverPagesWithTheHeadOnceAndFootersCounted)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    ReportTable table = tableOf(5, 150);
    // One cell for each of the five columns; the empty text leaves the caption column blank.
    table.total = ReportRow{QStringLiteral("Totali"), QString(), 12345.67, 0.0, qint64(0)};
    const QByteArray pdf = build(table, QStringLiteral("Merivane · gjeneruar më 14.12.2026 10:00"));
    const PdfProbe probe(pdf);
    const int pages = probe.pages();
    // Fatal and exact, because the footer check below expects 4 as the total on each page.
    ASSERT_EQ(pages, 4);
    std::vector<QString> texts;
    for (int p = 1; p <= pages; ++p)
        texts.push_back(probe.text(p, p));
    for (int p = 1; p <= pages; ++p) {
        const QString& t = texts[size_t(p - 1)];
        // The column heads are printed on the first page and are not repeated on the following
        // ones.
        EXPECT_EQ(t.count(QStringLiteral("Kol1")), p == 1 ? 1 : 0) << "page " << p;
        EXPECT_EQ(t.count(QStringLiteral("KARTELA E LLOGARISË")), p == 1 ? 1 : 0);
        // The pattern is anchored at the end of the page text, so the footer must be the last
        // thing there, with the counter after it. The counter is captured to compare it with the
        // page number.
        const QRegularExpression footer(QStringLiteral(R"(Merivane · gjeneruar më 14\.12\.2026 10:00\s+(\d+/\d+)\s*$)"));
        const auto match = footer.match(t.trimmed());
        ASSERT_TRUE(match.hasMatch()) << t.right(200).toStdString();
        EXPECT_EQ(match.captured(1), QStringLiteral("%1/4").arg(p));
    }
    for (int r = 1; r <= 150; ++r) {
        const QString name = QStringLiteral("Rreshti %1").arg(r, 3, 10, QLatin1Char('0'));
        // Counted over all the pages together: 0 would mean a row lost at a page break, and 2 a
        // row printed on both sides of it.
        int holding = 0;
        for (const QString& t : texts)
            holding += t.count(name);
        EXPECT_EQ(holding, 1) << name.toStdString();
    }
    // The total row comes after the rows, so it has to be on the last page.
    const QString last = texts.back();
    EXPECT_TRUE(last.contains(QStringLiteral("Totali")));
    EXPECT_TRUE(last.contains(QStringLiteral("12.345,67 €")));
    EXPECT_TRUE(probe.info().contains(QStringLiteral("Title:           Kartela e llogarisë")));
    const QString fonts = probe.fonts();
    EXPECT_TRUE(fonts.contains(QStringLiteral("Inter-Regular")));
    EXPECT_TRUE(fonts.contains(QStringLiteral("Inter-Bold")));
    // A third font in the document would make this 5.
    EXPECT_EQ(fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 4); // two heads, two fonts
    EXPECT_TRUE(probe.check().contains(QStringLiteral("No syntax or stream encoding errors")));
}

// A row that does not fit the space left on a page starts the next page whole: the rows are
// made tall (wrapped text) so that the boundary falls inside a row.
TEST(TablePdf, RowThatDoesNotFitMovesWholeToTheNextPage)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    ReportTable table;
    table.title = QStringLiteral("Libri");
    table.columns = {ReportColumn{QStringLiteral("Përshkrimi"), ColumnKind::text, 6.0}, ReportColumn{QStringLiteral("Shuma"), ColumnKind::money, {}}};
    // Each caption carries its row number at both ends, so the pages holding the beginning and the
    // end of a row can be found separately.
    for (int r = 1; r <= 40; ++r)
        table.rows.push_back(ReportRow{QStringLiteral("Fillimi-%1 fjalë të gjata që mbështillen në disa rreshta fundi-%1").arg(r), r * 10.0});
    const PdfProbe probe(build(table));
    const int pages = probe.pages();
    // With a single page there would be no boundary, and the checks below would prove nothing.
    ASSERT_GE(pages, 2);
    for (int r = 1; r <= 40; ++r) {
        int start = 0, end = 0;
        for (int p = 1; p <= pages; ++p) {
            const QString t = probe.text(p, p, false);
            // The space after the number is part of the search; without it, row 1 would also be
            // found in row 12. The end marker can be followed by a line break or a space, so both
            // are tried.
            if (t.contains(QStringLiteral("Fillimi-%1 ").arg(r)))
                start = p;
            if (t.contains(QStringLiteral("fundi-%1\n").arg(r)) || t.contains(QStringLiteral("fundi-%1 ").arg(r)))
                end = p;
        }
        EXPECT_NE(start, 0) << r;
        // The page variables start at 0, which is no page. A start that was found together with an
        // equal end therefore also proves that the end was found.
        EXPECT_EQ(start, end) << "row " << r << " is cut";
    }
}

TEST(TablePdf, EmptyTableGivesItsHeadAndTotalAndAFailingFontGivesNoBytes)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    // No rows at all, yet the column heads and the total must still be printed on one page.
    ReportTable table = tableOf(3, 0);
    table.total = ReportRow{QStringLiteral("Totali"), QString(), 0.0};
    const PdfProbe probe(build(table));
    EXPECT_EQ(probe.pages(), 1);
    const QString text = probe.text();
    EXPECT_TRUE(text.contains(QStringLiteral("Kol1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Totali")));

    // Resets the shared font source when the test ends, also when it ends by an exception, so that
    // the failing source below does not reach other tests.
    struct Restore {
        ~Restore() { setPdfFontSource({}); }
    } restore;
    setPdfFontSource([](const QString& asset) -> QByteArray { throw AppException(QStringLiteral("no ") + asset); });
    // The same table was built successfully above, so the failure can come only from the fonts.
    // The exception thrown inside the source must reach the caller through the wait in build.
    EXPECT_THROW(build(table), AppException);
}
