/*
 * Builds small PDF documents and judges the finished bytes from outside. A test fills a
 * PdfDocument with texts, tables, gaps and page breaks, calls render(), and hands the result to
 * PdfProbe, which reports page sizes, text, word positions, fonts or pixels. Positions are in
 * points from the top left corner of the page. Tests that use the probe begin by requiring the PDF
 * tools. The last test needs none: it replaces the font source shared by all documents and has to
 * put it back.
 */
#include "core/async/errors.h"
#include "core/pdf/pdf_document.h"
#include "support/pdf_probe.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace merivane;
using merivane::test::PdfProbe;

namespace {

const PdfTextStyle body{};

// Pads to three digits, so numbered("Rreshti ", 7) gives "Rreshti 007". The fixed width matters
// for searching: "Rreshti 1" would also be found inside "Rreshti 10". This holds up to 999.
QString numbered(const QString& prefix, int n) { return QStringLiteral("%1%2").arg(prefix).arg(n, 3, 10, QLatin1Char('0')); }

// The pages (1-based) whose text holds `needle`.
std::vector<int> pagesWith(const PdfProbe& probe, int pages, const QString& needle)
{
    // Pages are listed in ascending order. Comparing the whole list shows that the text is on the
    // expected page and also that it is on no other.
    std::vector<int> found;
    for (int p = 1; p <= pages; ++p)
        if (probe.text(p, p).contains(needle))
            found.push_back(p);
    return found;
}


PdfTableRow rowOf(std::vector<PdfCell> cells, std::optional<PdfLine> bottomRule = std::nullopt)
{
    PdfTableRow row;
    row.cells = std::move(cells);
    row.bottomRule = bottomRule;
    return row;
}

} // namespace

TEST(PdfDocumentTest, PageSetUpGivesThePageSize)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    // The sizes follow from the paper: 210 mm / 25.4 × 72 gives 595.28 points, and 8.5 inches × 72
    // gives 612. Passing true swaps the sides for landscape.
    const struct {
        PdfPageSetup setup;
        QString size;
    } cases[] = {
        {PdfPageSetup::a4(), QStringLiteral("595.28 x 841.89 pts (A4)")},
        {PdfPageSetup::a4(true), QStringLiteral("841.89 x 595.28 pts (A4)")},
        {PdfPageSetup::letter(), QStringLiteral("612 x 792 pts (letter)")},
        {PdfPageSetup::letter(true), QStringLiteral("792 x 612 pts (letter)")},
    };
    for (const auto& c : cases) {
        PdfDocument doc(c.setup);
        doc.add(pdfText(QStringLiteral("Faqe"), body));
        const PdfProbe probe(doc.render());
        EXPECT_EQ(probe.pageSize(), c.size);
        EXPECT_EQ(probe.pages(), 1);
    }
}

TEST(PdfDocumentTest, RollPageGrowsWithItsContent)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    auto roll = [](int lines) {
        // Only the width is given, 226.77 points or 80 mm; the height has to come from the
        // content.
        PdfDocument doc(PdfPageSetup::roll(226.77));
        for (int i = 1; i <= lines; ++i)
            doc.add(pdfText(numbered(QStringLiteral("Rreshti "), i), PdfTextStyle{PdfFamily::mono, 8}));
        return doc.render();
    };
    const PdfProbe shortRoll(roll(3)), longRoll(roll(40));
    // The width must match exactly, while the height is captured for comparison.
    const QRegularExpression size(QStringLiteral(R"(^226\.77 x ([0-9.]+) pts$)"));
    const auto shortSize = size.match(shortRoll.pageSize()), longSize = size.match(longRoll.pageSize());
    // An assertion that stops the test, because without a match the captured height would read as
    // 0 and the comparisons below would mean nothing.
    ASSERT_TRUE(shortSize.hasMatch()) << shortRoll.pageSize().toStdString();
    ASSERT_TRUE(longSize.hasMatch()) << longRoll.pageSize().toStdString();
    EXPECT_EQ(shortRoll.pages(), 1);
    EXPECT_EQ(longRoll.pages(), 1);
    EXPECT_LT(shortSize.captured(1).toDouble(), 80);
    // 37 more lines of about 10 points each.
    EXPECT_GT(longSize.captured(1).toDouble() - shortSize.captured(1).toDouble(), 37 * 8);
    // The last line must be present, so the page grew to hold the text and did not cut it off.
    EXPECT_TRUE(longRoll.text().contains(QStringLiteral("Rreshti 040")));
}

TEST(PdfDocumentTest, MarginsPlaceTheTextAndTheFooter)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    PdfPageSetup setup = PdfPageSetup::a4();
    // QMarginsF takes left, top, right, bottom. The four values differ, so a mix-up of two sides
    // moves a word by more than the tolerances below.
    setup.margins = QMarginsF(48, 44, 30, 40);
    PdfDocument doc(setup);
    doc.add(pdfText(QStringLiteral("Majtas"), body));
    doc.add(pdfText(QStringLiteral("Djathtas"), body, PdfAlign::right));
    doc.setFooter(QStringLiteral("Fundi"), body.withSize(7.5));
    const PdfProbe probe(doc.render());
    const auto words = probe.words(1);
    // Gives the first word with this text. A missing word is reported and an empty one returned,
    // so the remaining checks still run.
    auto word = [&](const QString& text) {
        for (const auto& w : words)
            if (w.text == text)
                return w;
        ADD_FAILURE() << "no word " << text.toStdString();
        return PdfProbe::Word{};
    };
    EXPECT_NEAR(word(QStringLiteral("Majtas")).xMin, 48, 1.0);
    EXPECT_NEAR(word(QStringLiteral("Majtas")).yMin, 44, 1.5);
    // Right-aligned text ends at the page width less the right margin: 595.28 - 30 = 565.28.
    EXPECT_NEAR(word(QStringLiteral("Djathtas")).xMax, 595.28 - 30, 1.0);
    EXPECT_NEAR(word(QStringLiteral("Fundi")).xMin, 48, 1.0);
    // The footer stands on the bottom margin, with its lower edge at 841.89 - 40 = 801.89.
    EXPECT_NEAR(word(QStringLiteral("Fundi")).yMax, 841.89 - 40, 1.5);
    // The document adds the page counter itself and puts it at the right end of the footer line.
    EXPECT_NEAR(word(QStringLiteral("1/1")).xMax, 595.28 - 30, 1.0);
}

TEST(PdfDocumentTest, EmbedsOnlyTheBundledFontsAndKeepsTextExtractable)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    PdfDocument doc;
    // Mixes Albanian and Serbian letters with the euro sign, a minus and number punctuation. A
    // letter missing from the font would make another font step in or break the extracted text.
    doc.add(pdfText(QStringLiteral("Përgatitur çdo ditë: čaša, žuto, đak, 1.234,56 € -3,00 € 10:00"), body));
    doc.add(pdfText(QStringLiteral("Totali"), body.bold()));
    doc.add(pdfText(QStringLiteral("0012-ABC €"), PdfTextStyle{PdfFamily::mono, 9}));
    doc.add(pdfText(QStringLiteral("FISKAL"), PdfTextStyle{PdfFamily::mono, 9, 600}));
    const PdfProbe probe(doc.render());

    // The font listing starts with two heading lines, which are skipped.
    const QStringList lines = probe.fonts().split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QStringList names;
    // Each font is embedded as a subset ("ABCDEF+Inter-Bold") with a map back to the characters:
    // the columns emb, sub and uni all say yes.
    const QRegularExpression subset(QStringLiteral(R"(^[A-Z]{6}\+(\S+) .* yes yes yes )"));
    for (const QString& line : lines) {
        // Simplifying removes the column padding that the pattern does not expect. The added blank
        // lets the pattern's last space match even when a line ends right after the third yes.
        const QRegularExpressionMatch match = subset.match(line.simplified() + QLatin1Char(' '));
        EXPECT_TRUE(match.hasMatch()) << "not an embedded subset: " << line.toStdString();
        names << match.captured(1);
    }
    names.sort();
    // The four texts use four faces, one each. Sorting makes the order in the file irrelevant, and
    // comparing the full list also catches a fifth font that came in as a fallback.
    EXPECT_EQ(names, (QStringList{"Inter-Bold", "Inter-Regular", "JetBrainsMono-Regular", "JetBrainsMono-SemiBold"}));

    const QString text = probe.text();
    EXPECT_TRUE(text.contains(QStringLiteral("Përgatitur çdo ditë: čaša, žuto, đak, 1.234,56 € -3,00 € 10:00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("0012-ABC €")));
    const QString check = probe.check();
    EXPECT_TRUE(check.contains(QStringLiteral("No syntax or stream encoding errors"))) << check.toStdString();
    EXPECT_TRUE(check.endsWith(QStringLiteral("status 0"))) << check.toStdString();
}

TEST(PdfDocumentTest, TableRowsAreNeverCutAndTheHeadRepeatsOnlyWhenAsked)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    for (const bool repeat : {false, true}) {
        PdfDocument doc;
        PdfTable table;
        table.repeatHead = repeat;
        table.columns = {{24}, {13, 0, PdfAlign::right}};
        table.head = rowOf({"Kolona", "Shuma"}, PdfLine{0.8});
        table.head->bold = true;
        table.head->fill = QColor(244, 244, 241);
        // 300 rows are enough for several page ends to fall at different places, some of them near
        // a three-line row.
        for (int i = 1; i <= 300; ++i) {
            // Every seventh row has three lines, which must stay on one page together.
            const QString name = i % 7 == 0 ? numbered(QStringLiteral("Rreshti "), i) + QStringLiteral("\nvazhdim ")
                    + numbered(QString(), i) + QStringLiteral("\nfund ") + numbered(QString(), i)
                                             : numbered(QStringLiteral("Rreshti "), i);
            table.rows.push_back(rowOf({name, QStringLiteral("%1,00 €").arg(i)}, PdfLine{0.4}));
        }
        doc.addTable(table);
        const QByteArray pdf = doc.render();
        const PdfProbe probe(pdf);
        const int pages = probe.pages();
        ASSERT_GT(pages, 3);
        // The document's own page count, read after rendering, has to agree with the file.
        EXPECT_EQ(pages, doc.pageCount());
        // The text of each page is extracted once and kept, since the loop below looks through the
        // pages for each of the 300 rows.
        std::vector<QString> texts;
        for (int p = 1; p <= pages; ++p)
            texts.push_back(probe.text(p, p));
        for (int i = 1; i <= 300; ++i) {
            // Counts the pages that hold the row. Exactly one rules out a row lost at a page end
            // (0) as well as one drawn on both sides of it (2).
            int holding = 0;
            for (const QString& text : texts) {
                if (!text.contains(numbered(QStringLiteral("Rreshti "), i)))
                    continue;
                ++holding;
                if (i % 7 == 0) {
                    // For row 7 the page that holds "Rreshti 007" must also hold "vazhdim 007" and
                    // "fund 007".
                    EXPECT_TRUE(text.contains(QStringLiteral("vazhdim ") + numbered(QString(), i))) << i;
                    EXPECT_TRUE(text.contains(QStringLiteral("fund ") + numbered(QString(), i))) << i;
                }
            }
            EXPECT_EQ(holding, 1) << "row " << i;
        }
        // The head word occurs in no row, so its count is the number of heads drawn: one per page
        // when repeated, otherwise one in the whole document.
        int heads = 0;
        for (const QString& text : texts)
            heads += text.count(QStringLiteral("Kolona"));
        EXPECT_EQ(heads, repeat ? pages : 1) << "repeat " << repeat;
    }
}

TEST(PdfDocumentTest, TableCellsWrapAndAlignInEachColumnWhateverTheTextBefore)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    // The same text in a column too narrow for it (two lines) and in wide columns aligned left,
    // right and centre, over two rows: a text laid out once is placed anew in every cell.
    PdfDocument doc; // margins 40
    PdfTable table;
    // The second number is a fixed width in points. The columns therefore begin at 40, 100, 300
    // and 420 behind the margin of 40, and the last one ends at 540.
    table.columns = {{0, 60}, {0, 200}, {0, 120, PdfAlign::right}, {0, 120, PdfAlign::center}};
    const QString text = QStringLiteral("Fatura shitjes");
    for (int r = 0; r < 2; ++r)
        table.rows.push_back(rowOf({text, text, text, text}));
    // The last cell ends in an E followed by a separate combining diaeresis. The extracted text is
    // expected to hold the single character Ë, and the upper-case style turns "fund" into "FUND".
    PdfTableRow upper = rowOf({"", "", "", QStringLiteral("fund E\u0308")});
    upper.cells[3].style = body.upper();
    table.rows.push_back(upper);
    doc.addTable(table);
    const PdfProbe probe(doc.render());
    std::vector<PdfProbe::Word> starts, ends;
    double lastTop = 0;
    for (const PdfProbe::Word& w : probe.words(1)) {
        if (w.text == QStringLiteral("Fatura"))
            starts.push_back(w);
        else if (w.text == QStringLiteral("shitjes"))
            ends.push_back(w);
        else if (w.text == QStringLiteral("FUND"))
            lastTop = w.yMin;
    }
    // Two rows of four cells give eight of each word. The test must stop here if one is missing,
    // because the indexes below rely on it.
    ASSERT_EQ(starts.size(), 8u);
    ASSERT_EQ(ends.size(), 8u);
    // In reading order: line by line, left to right.
    for (auto* words : {&starts, &ends})
        std::sort(words->begin(), words->end(), [](const PdfProbe::Word& a, const PdfProbe::Word& b) {
            // Tops less than a point apart count as one line, since small differences in the
            // reported positions would otherwise break the order from left to right.
            return std::abs(a.yMin - b.yMin) > 1 ? a.yMin < b.yMin : a.xMin < b.xMin;
        });
    EXPECT_TRUE(probe.text().contains(QStringLiteral("FUND \u00CB"))) << probe.text().toStdString();
    for (size_t r = 0; r < 2; ++r) {
        // Per row: the narrow cell's first line and the three wide cells, then its second line.
        const auto& narrowFirst = starts[r * 4];
        // The second word of the narrow cell wraps and so comes after those of the three wide
        // cells: in row 0, ends[0], ends[1] and ends[2] belong to the wide cells and ends[3] to
        // the narrow one.
        const auto& narrowSecond = ends[r * 4 + 3];
        // The text begins 3 points inside its cell, so at 43 here.
        EXPECT_NEAR(narrowFirst.xMin, 40 + 3, 1.0);
        EXPECT_NEAR(narrowSecond.xMin, 40 + 3, 1.0);
        EXPECT_GT(narrowSecond.yMin, narrowFirst.yMax - 1);
        EXPECT_NEAR(starts[r * 4 + 1].xMin, 40 + 60 + 3, 1.0);
        // The right-aligned column ends at 420, and its text 3 points before that, at 417.
        EXPECT_NEAR(ends[r * 4 + 1].xMax, 40 + 60 + 200 + 120 - 3, 1.0);
        // The middle of the fourth column: it runs from 420 to 540, so 480. The text is centred
        // when the middle between its first and last edge falls there.
        const double centre = 40 + 60 + 200 + 120 + 60;
        EXPECT_NEAR((starts[r * 4 + 3].xMin + ends[r * 4 + 2].xMax) / 2, centre, 1.0);
    }
    // Each row is as tall as its two-line cell.
    EXPECT_GT(starts[4].yMin, ends[3].yMax);
    // If the word was never found, lastTop is still 0 and this fails too.
    EXPECT_GT(lastTop, ends[7].yMax);
}

TEST(PdfDocumentTest, BlocksMoveWholeAndForcedBreaksStartPages)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    PdfDocument doc; // content height 761.89
    doc.add(pdfText(QStringLiteral("Fillimi"), body));
    doc.addGap(720); // leaves room for two of the four lines below
    doc.add(pdfText(QStringLiteral("Paragrafi një\nParagrafi dy\nParagrafi tre\nParagrafi katër"), body));
    doc.add(pdfText(QStringLiteral("Pas paragrafit"), body));
    doc.pageBreak();
    doc.add(pdfText(QStringLiteral("Faqja e re"), body));
    doc.pageBreak(); // at the end: no blank page
    const PdfProbe probe(doc.render());
    ASSERT_EQ(probe.pages(), 3);
    // The first line of the paragraph would still fit on page 1. Finding it on page 2 only shows
    // that the block moved as a whole.
    EXPECT_EQ(pagesWith(probe, 3, QStringLiteral("Paragrafi një")), std::vector<int>{2});
    EXPECT_EQ(pagesWith(probe, 3, QStringLiteral("Paragrafi katër")), std::vector<int>{2});
    // Text after the moved block follows it and does not slip back into the space left on page 1.
    EXPECT_EQ(pagesWith(probe, 3, QStringLiteral("Pas paragrafit")), std::vector<int>{2});
    EXPECT_EQ(pagesWith(probe, 3, QStringLiteral("Faqja e re")), std::vector<int>{3});
}

TEST(PdfDocumentTest, BlockTallerThanAPageSplitsWithoutLosingALine)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    QStringList paragraph, cell;
    for (int i = 1; i <= 150; ++i) {
        paragraph << numbered(QStringLiteral("Rreshti "), i);
        cell << numbered(QStringLiteral("Qeliza "), i);
    }
    PdfDocument doc;
    doc.add(pdfText(QStringLiteral("Hyrja"), body));
    doc.add(pdfText(paragraph.join(QLatin1Char('\n')), body));
    PdfTable table;
    table.columns = {{1}, {1}};
    // This single row is taller than a page, so keeping it whole is impossible and it has to be
    // split, unlike the rows in the table test above.
    table.rows.push_back(rowOf({cell.join(QLatin1Char('\n')), QStringLiteral("Shkurt")}));
    table.rows.push_back(rowOf({"Pas tabelës", ""}));
    doc.addTable(table);
    const QByteArray pdf = doc.render();
    const PdfProbe probe(pdf);
    const int pages = probe.pages();
    ASSERT_GE(pages, 4);
    const QString all = probe.text(0, 0, false);
    for (int i = 1; i <= 150; ++i) {
        // Counted over the whole document, because it does not matter which page a line lands on.
        // A count of 0 would mean a line lost at a split, 2 a line drawn on both pages.
        EXPECT_EQ(all.count(numbered(QStringLiteral("Rreshti "), i)), 1) << i;
        EXPECT_EQ(all.count(numbered(QStringLiteral("Qeliza "), i)), 1) << i;
    }
    EXPECT_EQ(pagesWith(probe, pages, QStringLiteral("Hyrja")), std::vector<int>{1});
    // The paragraph starts right under the first line, not on a page of its own.
    EXPECT_EQ(pagesWith(probe, pages, QStringLiteral("Rreshti 001")), std::vector<int>{1});
    EXPECT_EQ(all.count(QStringLiteral("Pas tabelës")), 1);
}

TEST(PdfDocumentTest, FootersCountPagesAndTitleIsInTheMetadata)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    PdfDocument doc;
    doc.setTitle(QStringLiteral("Pasqyra e të ardhurave"));
    doc.setFooter(QStringLiteral("Përgatitur nga ditari"), body.withSize(7.5));
    for (int i = 1; i <= 3; ++i) {
        doc.add(pdfText(QStringLiteral("Faqja %1").arg(i), body));
        // The break after the third text adds no page, so the total stays at 3.
        doc.pageBreak();
    }
    const PdfProbe probe(doc.render());
    ASSERT_EQ(probe.pages(), 3);
    for (int p = 1; p <= 3; ++p) {
        const QStringList lines = probe.text(p, p).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QString last;
        // The footer is the last line with text. The extracted text marks a page end with a form
        // feed, and a line starting with one must not be taken for the footer.
        for (const QString& line : lines)
            if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('\f')))
                last = line;
        const QRegularExpression footer(QStringLiteral(R"(^\s*Përgatitur nga ditari\s+(\S+)\s*$)"));
        const auto match = footer.match(last);
        ASSERT_TRUE(match.hasMatch()) << last.toStdString();
        // Page 2 must read 2/3, so a footer depends on the final number of pages and not just on
        // those laid out so far.
        EXPECT_EQ(match.captured(1), QStringLiteral("%1/3").arg(p));
    }
    // The blanks after "Title:" are the column padding of the info output and belong to the match.
    EXPECT_TRUE(probe.info().contains(QStringLiteral("Title:           Pasqyra e të ardhurave")));
}

TEST(PdfDocumentTest, QrCodeDecodesAndImagesKeepTheirAspectRatio)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    // A transparent picture 300 × 100 with an opaque bar over its whole width.
    QImage picture(300, 100, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels, so it has to be filled before something is
    // painted on it.
    picture.fill(Qt::transparent);
    // The painter is a temporary and ends with this statement, so the picture is finished before
    // it is saved.
    QPainter(&picture).fillRect(QRect(0, 0, 300, 100), QColor(0, 0, 200, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    PdfPageSetup setup = PdfPageSetup::a4();
    setup.margins = QMarginsF(50, 50, 50, 50);
    PdfDocument doc(setup);
    doc.add(std::make_shared<PdfImage>(png, QSizeF(400, 60))); // the height decides: 180 × 60
    doc.addGap(40);
    doc.add(std::make_shared<PdfQrCode>(QStringLiteral("https://example.com/verify?x=1"), 140, QrLevel::medium));
    const PdfProbe probe(doc.render());
    EXPECT_EQ(probe.qrCodes(1), QStringLiteral("https://example.com/verify?x=1"));

    // At 72 dots per inch one pixel is one point, so pixel positions compare directly with the
    // margins.
    const QImage page = probe.page(1, 72);
    QRect blue;
    // The picture lies between 50 and 110 from the top, so the first 200 rows are enough.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // White paper fails on red and the black of the code fails on blue, which leaves the
            // bar. Each hit widens the rectangle, which ends as the bar's bounding box.
            if (c.blue() > 150 && c.red() < 80)
                blue |= QRect(x, y, 1, 1);
        }
    EXPECT_NEAR(blue.left(), 50, 1);
    EXPECT_NEAR(blue.top(), 50, 1);
    EXPECT_NEAR(blue.width(), 180, 2);
    EXPECT_NEAR(blue.height(), 60, 2);
}

TEST(PdfDocumentTest, FontThatCannotBeLoadedFailsWithoutBytes)
{
    struct Restore {
        // A destructor puts the default fonts back however the test ends. The source is shared, so
        // a broken one left behind would make later tests fail.
        ~Restore() { setPdfFontSource({}); }
    } restore;
    const struct {
        PdfFontSource source;
        QString message;
    } cases[] = {
        {[](const QString& asset) -> QByteArray {
             // In the first case the regular font gives no bytes and the bold one throws, and the
             // error names the regular font: it is the first problem met.
             if (asset.endsWith(QStringLiteral("Inter-700.ttf")))
                 throw AppException(QStringLiteral("asset missing"));
             return QByteArray();
         },
            QStringLiteral("assets/fonts/Inter-400.ttf")},
        {[](const QString& asset) -> QByteArray {
             if (asset.endsWith(QStringLiteral("Inter-700.ttf")))
                 throw AppException(QStringLiteral("asset missing"));
             // Here the regular font loads, so the bold one is reached and its error is passed on
             // inside the message. The text below uses no bold, so one font that cannot be loaded
             // stops the rendering even when the text does not need it.
             QFile file(QStringLiteral(":/fonts/Inter-Regular.otf"));
             file.open(QIODevice::ReadOnly);
             return file.readAll();
         },
            QStringLiteral("Font assets/fonts/Inter-700.ttf could not be loaded: asset missing")},
        {[](const QString&) { return QByteArray("not a font at all"); }, QStringLiteral("not a font")},
    };
    for (const auto& c : cases) {
        setPdfFontSource(c.source);
        PdfDocument doc;
        doc.add(pdfText(QStringLiteral("Tekst"), body));
        // Declared outside the try block so it can be checked afterwards: render() has to throw
        // before the assignment, which leaves it empty.
        QByteArray bytes;
        try {
            bytes = doc.render();
            ADD_FAILURE() << "rendered without fonts";
        } catch (const AppException& e) {
            EXPECT_TRUE(e.message().contains(c.message)) << e.message().toStdString();
        }
        EXPECT_TRUE(bytes.isEmpty());
    }
}
