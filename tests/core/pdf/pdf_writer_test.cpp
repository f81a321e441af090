// The kit's PDF writer read back by other readers: the file is clean, text comes back out in every
// face, glyphs land where the text layout put them, and shapes, clips, transforms and images with
// alpha are drawn where they must be.
#include "core/pdf/pdf_document.h"
#include "core/pdf/pdf_writer.h"
#include "support/pdf_probe.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace merivane;
using merivane::test::PdfProbe;

namespace {

const PdfTextStyle bodyStyle{};

void expectClean(const PdfProbe& probe)
{
    const QString check = probe.check();
    EXPECT_TRUE(check.contains(QStringLiteral("No syntax or stream encoding errors"))) << check.toStdString();
    EXPECT_TRUE(check.endsWith(QStringLiteral("status 0"))) << check.toStdString();
}

// The box of the dark pixels of `image` inside `area`.
QRect inkOf(const QImage& image, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Draws shapes the writer has to carry over exactly: a fill cut by a clip, a bar turned by a
// transform, a half-transparent fill and a picture whose right half is transparent over a
// yellow ground.
class Sketch : public PdfBlock {
public:
    double height(const PdfContext&, double) const override { return 100; }
    void draw(const PdfContext&, QPainter& painter, const QRectF& rect) const override
    {
        const QPointF o = rect.topLeft();
        painter.save();
        painter.setClipRect(QRectF(o, QSizeF(100, 50)));
        painter.fillRect(QRectF(o, QSizeF(200, 50)), QColor(220, 0, 0));
        painter.restore();

        painter.save();
        painter.translate(o + QPointF(300, 0));
        painter.rotate(90); // the 80 × 20 bar stands upright, left of the translated origin
        QPainterPath bar;
        bar.addRect(0, 0, 80, 20);
        painter.fillPath(bar, QColor(0, 160, 0));
        painter.restore();

        painter.fillRect(QRectF(o + QPointF(0, 60), QSizeF(40, 40)), QColor(0, 0, 0, 128));

        painter.fillRect(QRectF(o + QPointF(350, 0), QSizeF(40, 40)), QColor(255, 220, 0));
        QImage picture(20, 20, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter(&picture).fillRect(QRect(0, 0, 10, 20), QColor(0, 0, 200));
        painter.drawImage(QRectF(o + QPointF(350, 0), QSizeF(40, 40)), picture);
    }
};

// A block drawn turned a quarter to the right about its top-left corner, moved right by its
// height so it stays in its rectangle.
class Turned : public PdfBlock {
public:
    Turned(PdfBlockPtr child, double length) : child_(std::move(child)), length_(length) {}
    double height(const PdfContext&, double) const override { return length_; }
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override
    {
        const double h = child_->height(context, length_);
        painter.save();
        painter.translate(rect.left() + h, rect.top());
        painter.rotate(90);
        child_->draw(context, painter, QRectF(0, 0, length_, h));
        painter.restore();
    }

private:
    PdfBlockPtr child_;
    double length_;
};

} // namespace

TEST(PdfWriterTest, ShapesClipsTransformsAndImagesLandWhereDrawn)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    PdfPageSetup setup = PdfPageSetup::a4();
    setup.margins = QMarginsF(50, 50, 50, 50);
    PdfDocument doc(setup);
    doc.add(std::make_shared<Sketch>());
    const PdfProbe probe(doc.render());
    expectClean(probe);
    const QImage page = probe.page(1, 72);
    ASSERT_FALSE(page.isNull());
    auto color = [&](int x, int y) { return page.pixelColor(50 + x, 50 + y); };

    const struct {
        const char* what;
        int x, y;
        QColor expected;
    } cases[] = {
        {"fill inside the clip", 50, 25, QColor(220, 0, 0)},
        {"fill cut by the clip", 150, 25, Qt::white},
        {"turned bar", 290, 40, QColor(0, 160, 0)},
        {"where the bar lies unturned", 340, 10, Qt::white},
        {"below the turned bar", 290, 90, Qt::white},
        {"half-transparent black over white", 20, 80, QColor(127, 127, 127)},
        {"opaque half of the picture", 360, 20, QColor(0, 0, 200)},
        {"transparent half of the picture", 380, 20, QColor(255, 220, 0)},
    };
    for (const auto& c : cases) {
        const QColor got = color(c.x, c.y);
        EXPECT_NEAR(got.red(), c.expected.red(), 6) << c.what;
        EXPECT_NEAR(got.green(), c.expected.green(), 6) << c.what;
        EXPECT_NEAR(got.blue(), c.expected.blue(), 6) << c.what;
    }
}

TEST(PdfWriterTest, GlyphsLandWhereTheTextLayoutPutsThemInEveryFace)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    const struct {
        const char* what;
        PdfTextStyle style;
        PdfAlign align;
    } cases[] = {
        {"Inter", bodyStyle.withSize(14), PdfAlign::left},
        {"Inter bold, spaced", bodyStyle.withSize(14).bold().withLetterSpacing(1.5), PdfAlign::right},
        {"mono", PdfTextStyle{PdfFamily::mono, 14}, PdfAlign::center},
        {"mono semibold", PdfTextStyle{PdfFamily::mono, 14, 600}, PdfAlign::left},
    };
    const QString line = QStringLiteral("Totali 1.234,56 € — Wqj");
    PdfPageSetup setup = PdfPageSetup::a4();
    setup.margins = QMarginsF(40, 40, 40, 40);
    PdfDocument doc(setup);
    std::vector<PdfBlockPtr> blocks;
    for (const auto& c : cases) {
        blocks.push_back(pdfText(line, c.style, c.align));
        doc.add(blocks.back());
        doc.addGap(20);
    }
    // A line turned upright: its glyphs follow the painter's matrix.
    blocks.push_back(std::make_shared<Turned>(pdfText(QStringLiteral("Nga 1.234,56 € — Wqj"), bodyStyle.withSize(14)), 260));
    doc.add(blocks.back());
    const PdfProbe probe(doc.render());
    expectClean(probe);
    const QImage printed = probe.page(1, 72).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(printed.isNull());

    // The same blocks painted on a picture of the page, laid out at 72 dots per inch too.
    QImage painted(printed.size(), QImage::Format_RGB32);
    painted.setDotsPerMeterX(2835);
    painted.setDotsPerMeterY(2835);
    painted.fill(Qt::white);
    PdfContext context;
    context.fonts = loadPdfFonts();
    context.device = &painted;
    QPainter painter(&painted);
    double y = 40;
    std::vector<QRect> bands;
    for (const PdfBlockPtr& block : blocks) {
        const double h = block->height(context, doc.contentWidth());
        block->draw(context, painter, QRectF(40, y, doc.contentWidth(), h));
        bands.emplace_back(0, int(y), printed.width(), int(std::ceil(h)) + 1);
        y += h + 20;
    }
    painter.end();

    for (size_t i = 0; i < bands.size(); ++i) {
        const QRect want = inkOf(painted, bands[i]), got = inkOf(printed, bands[i]);
        const char* what = i < std::size(cases) ? cases[i].what : "turned";
        ASSERT_FALSE(want.isEmpty()) << what;
        EXPECT_NEAR(got.left(), want.left(), 1) << what;
        EXPECT_NEAR(got.right(), want.right(), 1) << what;
        EXPECT_NEAR(got.top(), want.top(), 1) << what;
        EXPECT_NEAR(got.bottom(), want.bottom(), 1) << what;
    }

    // Every face is embedded once, as a subset, with a map back to its characters.
    const QStringList fonts = probe.fonts().split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    EXPECT_EQ(fonts.size(), 4) << probe.fonts().toStdString();
    for (const QString& font : fonts)
        EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^[A-Z]{6}\+\S+ .* yes yes yes )")).match(font.simplified() + QLatin1Char(' ')).hasMatch())
            << font.toStdString();
    EXPECT_EQ(probe.text().count(line), 4) << probe.text().toStdString();
}

TEST(PdfWriterTest, AlbanianAndSerbianTextComesBack)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    const QString texts[] = {
        QStringLiteral("Çmimi i çelësit: ë ç Ç Ë, Përgjegjës"),
        QStringLiteral("Рачун: шећер, ђак, ћуприја, Ђорђе, ШЋ"),
        QStringLiteral("Latinica: šećer, đak, ćuprija, Ž"),
    };
    PdfDocument doc;
    for (const QString& text : texts) {
        doc.add(pdfText(text, bodyStyle));
        doc.add(pdfText(text, bodyStyle.bold()));
        doc.add(pdfText(text, PdfTextStyle{PdfFamily::mono, 9}));
    }
    const PdfProbe probe(doc.render());
    expectClean(probe);
    const QString back = probe.text();
    for (const QString& text : texts)
        EXPECT_EQ(back.count(text), 3) << text.toStdString() << "\n" << back.toStdString();
}

// A letter typed as a base letter and a combining mark printed the mark run into the capital and
// came back as two characters, so a search of the file for "Ë" missed it.
TEST(PdfWriterTest, ALetterTypedWithACombiningMarkComesBackComposed)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    const QString decomposed = QStringLiteral("Pe") + QChar(0x0308) + QStringLiteral("rgjegje") + QChar(0x0308) + QStringLiteral("s E")
        + QChar(0x0308) + QStringLiteral("NTI");
    PdfDocument doc;
    doc.add(pdfText(decomposed, bodyStyle));
    doc.add(pdfText(decomposed, PdfTextStyle{PdfFamily::mono, 9}));
    const PdfProbe probe(doc.render());
    const QString back = probe.text();
    EXPECT_EQ(back.count(QStringLiteral("Përgjegjës ËNTI")), 2) << back.toStdString();
    EXPECT_FALSE(back.contains(QChar(0x0308))) << back.toStdString();
}

// Characters the bundled fonts lack (Hebrew, CJK, old scripts) printed as empty boxes and
// vanished from the text without a word. Each one now prints in a face of the system that has it,
// or is named in the file for the program to tell the user; none is lost silently.
TEST(PdfWriterTest, CharactersTheFontsLackPrintInASystemFaceOrAreNamed)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    const QString hebrew = QStringLiteral("שלום");
    const QString chinese = QStringLiteral("中文");
    const QString linearB = QString::fromUcs4(U"\U00010000");
    PdfDocument doc;
    doc.add(pdfText(QStringLiteral("Fatura ") + hebrew + u' ' + chinese + u' ' + linearB, bodyStyle));
    doc.add(pdfText(QStringLiteral("Çmimi ") + chinese, PdfTextStyle {PdfFamily::mono, 9}));
    const QByteArray bytes = doc.render();
    const PdfProbe probe(bytes);
    expectClean(probe);
    const QString back = probe.text();
    const QString unprinted = unprintedCharactersOf(bytes);
    EXPECT_TRUE(back.contains(QStringLiteral("Fatura"))) << back.toStdString();
    EXPECT_FALSE(unprinted.contains(u'F')) << "what the bundled fonts have prints";
    for (const QString& word : {hebrew, chinese, linearB}) {
        for (const char32_t c : word.toUcs4()) {
            const QString one = QString::fromUcs4(&c, 1);
            SCOPED_TRACE(one.toStdString());
            EXPECT_NE(back.contains(one), unprinted.contains(one)) << "printed, or named as not printed: " << unprinted.toStdString();
        }
    }
    // Where the system has a face for a script, its letters print in it.
    if (!QFontDatabase::families(QFontDatabase::Hebrew).isEmpty()) {
        for (const QChar c : hebrew)
            EXPECT_TRUE(back.contains(c)) << QString(c).toStdString() << " has a face here: " << back.toStdString();
    }
}

// The file said nothing of when it was made; readers showed no creation date.
TEST(PdfWriterTest, TheFileCarriesItsCreationDate)
{
    const QDateTime made(QDate(2026, 6, 15), QTime(10, 30, 5), Qt::OffsetFromUTC, 2 * 3600);
    EXPECT_EQ(pdfDateOf(made), "D:20260615103005+02'00'");
    EXPECT_EQ(pdfDateOf(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)), "D:20260102030405Z");
    EXPECT_EQ(pdfDateOf(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::OffsetFromUTC, -(3 * 3600 + 30 * 60))),
              "D:20260102030405-03'30'");

    PdfDocument doc;
    doc.setCreationDate(made);
    doc.add(pdfText(QStringLiteral("Fatura"), bodyStyle));
    const QByteArray bytes = doc.render();
    EXPECT_TRUE(bytes.contains("/CreationDate (D:20260615103005+02'00')")) << "the date in the file's information";

    PdfDocument undated;
    undated.add(pdfText(QStringLiteral("Fatura"), bodyStyle));
    EXPECT_TRUE(undated.render().contains("/CreationDate (D:")) << "the moment of rendering when none was set";
}

TEST(PdfWriterTest, APictureOnEveryPageIsStoredOnce)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    QImage logo(64, 32, QImage::Format_ARGB32);
    logo.fill(QColor(0, 90, 160, 200));
    PdfDocument doc;
    for (int i = 0; i < 3; ++i) {
        // A copy of its own each time, as a block that scales a picture makes one.
        doc.add(std::make_shared<PdfImage>(logo.copy(), QSizeF(64, 32)));
        doc.add(pdfText(QStringLiteral("Faqja %1").arg(i + 1), bodyStyle));
        doc.pageBreak();
    }
    const QByteArray pdf = doc.render();
    const PdfProbe probe(pdf);
    expectClean(probe);
    EXPECT_EQ(probe.pages(), 3);
    // The picture and its transparency mask, written once for all three pages.
    EXPECT_EQ(pdf.count("/Subtype /Image"), 2);
    for (int p = 1; p <= 3; ++p) {
        const QColor c = probe.page(p, 72).pixelColor(60, 50);
        EXPECT_LT(c.red(), 80) << "page " << p;
        EXPECT_GT(c.blue(), 150) << "page " << p;
    }
}

// A PNG of 8-bit gray or RGB keeps its file's compressed data, with the rows' filters left for the
// reader to undo; every other PNG is decoded and stored as pixels. Either way the page shows the
// same pixels as the picture drawn from the decoded image.
TEST(PdfWriterTest, APngKeepsItsOwnDataWhereItsKindAllows)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    QImage drawing(90, 40, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    {
        QPainter painter(&drawing);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(200, 30, 30));
        painter.drawEllipse(QRectF(5, 5, 30, 30));
        painter.fillRect(QRectF(45, 10, 40, 20), QColor(20, 90, 160));
    }
    QImage translucent = drawing.convertToFormat(QImage::Format_ARGB32);
    translucent.setPixelColor(0, 0, QColor(0, 0, 0, 10));
    const struct {
        const char* what;
        QImage image;
        bool kept;
    } cases[] = {
        {"RGB", drawing, true},
        {"gray", drawing.convertToFormat(QImage::Format_Grayscale8), true},
        {"palette", drawing.convertToFormat(QImage::Format_Indexed8), false},
        {"alpha", translucent, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(c.image.save(&buffer, "PNG"));
        const auto render = [](PdfBlockPtr picture) {
            PdfDocument doc;
            doc.add(std::move(picture));
            return doc.render();
        };
        const QByteArray fromFile = render(std::make_shared<PdfImage>(png, QSizeF(90, 40)));
        const QByteArray fromPixels = render(std::make_shared<PdfImage>(QImage::fromData(png), QSizeF(90, 40)));
        EXPECT_EQ(fromFile.contains("/Predictor 15"), c.kept);
        const PdfProbe probe(fromFile);
        expectClean(probe);
        EXPECT_EQ(probe.page(1, 144), PdfProbe(fromPixels).page(1, 144));
    }
}

TEST(PdfWriterTest, TextDrawnByThePainterIsWrittenToo)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    PdfWriter writer(QSizeF(200, 100));
    writer.setTitle(QStringLiteral("Shënim"));
    QPainter painter(&writer);
    PdfContext context;
    context.fonts = loadPdfFonts();
    painter.setFont(context.fontOf(bodyStyle.withSize(12)));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, 200, 40), Qt::AlignCenter, QStringLiteral("Nënshkrimi ç"));
    writer.newPage();
    painter.drawText(QPointF(10, 50), QStringLiteral("Faqja dy"));
    painter.end();
    const PdfProbe probe(writer.finish());
    expectClean(probe);
    EXPECT_EQ(probe.pages(), 2);
    EXPECT_TRUE(probe.text(1, 1).contains(QStringLiteral("Nënshkrimi ç"))) << probe.text().toStdString();
    EXPECT_TRUE(probe.text(2, 2).contains(QStringLiteral("Faqja dy"))) << probe.text().toStdString();
    EXPECT_EQ(probe.pageSize(), QStringLiteral("200 x 100 pts"));
    EXPECT_TRUE(probe.info().contains(QStringLiteral("Title:           Shënim")));
}
