/*
 * Builds statement PDFs and reads them back through a probe, which gives the text, the word
 * positions and a rendered page. The last number of each statement line is its kind and decides
 * how the line is printed: 3 is a heading, 2 an indented line, 1 a subtotal, 0 a total, and 4 is
 * not printed. The tests cover this look, a statement without comparison, paging over a long list,
 * and what happens when no font can be loaded.
 */
#include "core/async/errors.h"
#include "core/pdf/pdf_fonts.h"
#include "features/reports/documents/statements_pdf.h"
#include "support/pdf_probe.h"
#include "support/test_support.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace merivane;
using merivane::test::PdfProbe;

namespace {

Company sampleCompany()
{
    Company c;
    c.name = QStringLiteral("Dardania Tregti SH.P.K.");
    c.nui = QStringLiteral("810000123");
    c.city = QStringLiteral("Prizren");
    return c;
}

const QString footer = QStringLiteral("Përgatitur sipas formatit të Standardit, në EUR, nga ditari.");

// Waits for the build to finish and lets its failure through as an exception, which the font check
// at the end relies on. An empty comparison stands for a statement without a second period.
QByteArray statementPdf(const QList<StatementPdfLine>& lines, const QString& comparison = QStringLiteral("2025"))
{
    return merivane::testing::await(StatementsPdf::build(
        sampleCompany(), QStringLiteral("2026"), footer, comparison, lines, QStringLiteral("Pasqyra e të ardhurave")));
}

// The non-empty lines of a page's text with runs of spaces squeezed to one.
QStringList linesOf(const QString& text)
{
    // The text output pads columns with spaces, so rows can be compared only after squeezing.
    // QString::simplified also turns a non-breaking space into a plain one.
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    return lines;
}

// Whether the word's glyphs are bold: the fonts of a page are told apart by the PDF's own words
// in the XHTML of pdftotext, which has no font; so this looks at the ink of the rendered word.
double inkOf(const PdfProbe& probe, const QImage& page, const PdfProbe::Word& word)
{
    // Word boxes are in points and the image is in pixels. Taking the scale from the image width
    // keeps this right at other resolutions: a page about 1786 pixels wide gives a scale of about
    // 3.
    const double scale = page.width() / 595.28;
    double dark = 0;
    // White paper adds nothing and a black pixel adds 255.
    for (int y = int(word.yMin * scale); y < int(word.yMax * scale); ++y)
        for (int x = int(word.xMin * scale); x < int(word.xMax * scale); ++x)
            dark += 255 - qGray(page.pixel(x, y));
    // Dividing by the word's area in pixels makes long and short words comparable. The lower bound
    // of 1 avoids a division by zero for an empty box.
    return dark / std::max(1.0, (word.xMax - word.xMin) * (word.yMax - word.yMin) * scale * scale);
}

} // namespace

TEST(StatementsPdf, PrintsEachRowKindAsItShould)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    // The values serve as markers: 999 belongs to a heading, which prints no amounts, so it must
    // not appear anywhere. The zeros must turn into dashes, and the line of kind 4 must vanish
    // with its caption.
    const QList<StatementPdfLine> lines{
        {QStringLiteral("Të ardhurat"), 999, 999, 3},
        {QStringLiteral("Shitjet e mallrave"), 12345.67, 10000, 2},
        {QStringLiteral("Të ardhura të tjera"), 0, -250.5, 2},
        {QStringLiteral("Gjithsej të ardhurat"), 12345.67, 9749.5, 1},
        {QStringLiteral("nuk duhet të shfaqet"), 1, 1, 4},
        {QStringLiteral("Fitimi neto"), -1234.5, 0, 0},
    };
    const PdfProbe probe(statementPdf(lines));
    EXPECT_EQ(probe.pageSize(), QStringLiteral("595.28 x 841.89 pts (A4)"));
    const QStringList text = linesOf(probe.text(1, 1));
    // Gives the first line with this beginning, and case matters: that is how the heading in
    // capitals is told apart from the line that starts with the same word. Without a match the
    // result is empty and the comparison fails.
    auto lineWith = [&](const QString& start) {
        for (const QString& line : text)
            if (line.startsWith(start))
                return line;
        return QString();
    };
    EXPECT_EQ(lineWith(QStringLiteral("Dardania")), QStringLiteral("Dardania Tregti SH.P.K. Merivane"));
    EXPECT_EQ(lineWith(QStringLiteral("NUI")), QStringLiteral("NUI 810000123 · Prizren"));
    EXPECT_EQ(lineWith(QStringLiteral("PASQYRA")), QStringLiteral("PASQYRA E TË ARDHURAVE"));
    EXPECT_EQ(lineWith(QStringLiteral("2026")), QStringLiteral("2026 2025"));
    // A section heading in capitals and without its amounts.
    EXPECT_EQ(lineWith(QStringLiteral("TË ARDHURAT")), QStringLiteral("TË ARDHURAT"));
    EXPECT_FALSE(probe.text().contains(QStringLiteral("999")));
    EXPECT_EQ(lineWith(QStringLiteral("Shitjet")), QStringLiteral("Shitjet e mallrave 12.345,67 € 10.000,00 €"));
    EXPECT_EQ(lineWith(QStringLiteral("Të ardhura të tjera")), QStringLiteral("Të ardhura të tjera – -250,50 €"));
    EXPECT_EQ(lineWith(QStringLiteral("Gjithsej")), QStringLiteral("Gjithsej të ardhurat 12.345,67 € 9.749,50 €"));
    EXPECT_EQ(lineWith(QStringLiteral("Fitimi")), QStringLiteral("Fitimi neto -1.234,50 € –"));
    EXPECT_FALSE(probe.text().contains(QStringLiteral("nuk duhet")));
    // The document title keeps the case it was given, although the printed one is in capitals.
    EXPECT_TRUE(probe.info().contains(QStringLiteral("Title:           Pasqyra e të ardhurave")));

    // Margins: left 48 and top 44; amounts end at the right margin; a line is indented 10 points.
    const auto words = probe.words(1);
    // A missing word is recorded as a failure and replaced by a zeroed box, so the remaining
    // positions are still checked.
    auto word = [&](const QString& t) {
        for (const auto& w : words)
            if (w.text == t)
                return w;
        ADD_FAILURE() << "no word " << t.toStdString();
        return PdfProbe::Word{};
    };
    EXPECT_NEAR(word(QStringLiteral("Dardania")).xMin, 48, 1);
    EXPECT_NEAR(word(QStringLiteral("Dardania")).yMin, 44, 2);
    EXPECT_NEAR(word(QStringLiteral("Shitjet")).xMin, 58, 1);
    EXPECT_NEAR(word(QStringLiteral("Gjithsej")).xMin, 48, 1);
    EXPECT_NEAR(word(QStringLiteral("2025")).xMax, 595.28 - 48, 1);
    // The column of the current year ends at 439.28, which is 108 points left of the comparison
    // column's edge at 547.28.
    EXPECT_NEAR(word(QStringLiteral("2026")).xMax, 595.28 - 48 - 96 - 12, 1);

    // The current and the previous amount of a line take the same weight: bold on the total,
    // regular on a line.
    const QImage page = probe.page(1, 216);
    std::vector<PdfProbe::Word> amounts;
    // The pairs below rely on the words coming in page order: the two amounts of the line first,
    // then the two of the subtotal.
    for (const auto& w : words)
        if (QStringList{"12.345,67", "10.000,00", "9.749,50"}.contains(w.text))
            amounts.push_back(w);
    // "12.345,67" twice (a line and the subtotal), "10.000,00" and "9.749,50".
    ASSERT_EQ(amounts.size(), 4u);
    const double lineInk = (inkOf(probe, page, amounts[0]) + inkOf(probe, page, amounts[1])) / 2;
    const double subtotalInk = (inkOf(probe, page, amounts[2]) + inkOf(probe, page, amounts[3])) / 2;
    // Different digits carry different amounts of ink, hence a tolerance of 12 percent within a
    // row. The subtotal must exceed the line by more than 15 percent, so that spread alone does
    // not pass for bold.
    EXPECT_NEAR(inkOf(probe, page, amounts[0]), inkOf(probe, page, amounts[1]), lineInk * 0.12);
    EXPECT_NEAR(inkOf(probe, page, amounts[2]), inkOf(probe, page, amounts[3]), subtotalInk * 0.12);
    EXPECT_GT(subtotalInk, lineInk * 1.15);
}

TEST(StatementsPdf, WithoutComparisonTheSecondColumnIsEmptyAndDashed)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    const PdfProbe probe(statementPdf({{QStringLiteral("Arka"), 500, 0, 2}, {QStringLiteral("Gjithsej"), 500, 0, 0}}, QString()));
    const QStringList text = linesOf(probe.text(1, 1));
    // Matches a complete line, so nothing may stand beside the year. The amounts column is still
    // there and shows a dash for zero.
    EXPECT_TRUE(text.contains(QStringLiteral("2026")));
    EXPECT_TRUE(text.contains(QStringLiteral("Arka 500,00 € –")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gjithsej 500,00 € –")));
}

TEST(StatementsPdf, LongStatementsCountTheirPagesAndEmptyOnesKeepTheHeader)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    QList<StatementPdfLine> lines;
    // The numbers are padded to three digits so that no caption is the beginning of another;
    // unpadded, a search for 1 would also find 12. Each tenth row is a subtotal, which mixes row
    // kinds across the page breaks.
    for (int i = 1; i <= 120; ++i)
        lines.push_back({QStringLiteral("Llogaria %1").arg(i, 3, 10, QLatin1Char('0')), i * 10.0, i * 9.0, i % 10 == 0 ? 1 : 2});
    const PdfProbe probe(statementPdf(lines));
    const int pages = probe.pages();
    ASSERT_GE(pages, 3);
    for (int p = 1; p <= pages; ++p) {
        const QString t = probe.text(p, p).trimmed();
        // The page counter is the last text on the page and carries the final total, so the number
        // of pages must be known when the footers are written.
        EXPECT_TRUE(t.endsWith(QStringLiteral("%1/%2").arg(p).arg(pages))) << t.right(120).toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Përgatitur sipas formatit")));
        EXPECT_EQ(t.count(QStringLiteral("PASQYRA E TË ARDHURAVE")), p == 1 ? 1 : 0);
    }
    const QString all = probe.text();
    // Finding each caption exactly once shows that no row is lost or repeated at a page break.
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(all.count(QStringLiteral("Llogaria %1").arg(i, 3, 10, QLatin1Char('0'))), 1) << i;

    const PdfProbe empty(statementPdf({}));
    EXPECT_EQ(empty.pages(), 1);
    EXPECT_TRUE(empty.text().contains(QStringLiteral("PASQYRA E TË ARDHURAVE")));

    // The font source is shared by the whole process. Resetting it in a destructor works even when
    // a check below throws; otherwise later tests would find a source that gives no bytes.
    struct Restore {
        ~Restore() { setPdfFontSource({}); }
    } restore;
    setPdfFontSource([](const QString&) { return QByteArray(); });
    // Empty font bytes must end in an AppException and not in a document without readable text.
    EXPECT_THROW(statementPdf({}), AppException);
}
