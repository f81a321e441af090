/*
 * Builds invoice PDFs and reads them back through PdfProbe, which gives their text, word
 * positions, fonts, drawn pixels and QR codes. The helpers make a company and an invoice, and
 * build() waits for the finished bytes, so a test compares plain values. Each test first calls
 * MERIVANE_REQUIRE_PDF_TOOLS(), before a probe is made. One test replaces the font source, which
 * is shared beyond that test, and has to put it back.
 */
#include "core/async/errors.h"
#include "core/pdf/pdf_fonts.h"
#include "features/invoices/documents/invoice_pdf.h"
#include "support/pdf_probe.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace merivane;
using merivane::test::PdfProbe;

namespace {

// The accent colour stays at its default, which the layout test relies on when it takes the colour
// to look for from a fresh InvoiceDesign.
Company companyWith(const QString& layout, bool signatures = true)
{
    Company c;
    c.name = QStringLiteral("Dardania Tregti SH.P.K.");
    c.nui = QStringLiteral("810000123");
    c.city = QStringLiteral("Prizren");
    c.bankName = QStringLiteral("Banka Ekonomike");
    c.iban = QStringLiteral("XK051212012345678906");
    c.invoiceDesign.layout = layout;
    c.invoiceDesign.showSignatures = signatures;
    return c;
}

// Line i costs 10 + i, and with twoRates the lines at odd indexes take the reduced rate: four
// lines give two of each. A single line has one rate even with twoRates set.
Invoice invoiceWith(int lines, bool twoRates = false)
{
    Invoice invoice;
    invoice.number = QStringLiteral("F-2026-0042");
    invoice.partnerName = QStringLiteral("Alfa Trade SH.P.K.");
    invoice.date = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    invoice.status = InvoiceStatus::issued;
    for (int i = 0; i < lines; ++i) {
        InvoiceLine line;
        // Three digits with leading zeros keep a description from being part of another one:
        // "Artikulli 1" would also be found in "Artikulli 10", while "Artikulli 001" is found
        // once. This holds up to 999 lines.
        line.description = QStringLiteral("Artikulli %1").arg(i + 1, 3, 10, QLatin1Char('0'));
        line.quantity = 1;
        line.unitPrice = 10 + i;
        line.vatRate = twoRates && i % 2 ? VatRate::reduced : VatRate::standard;
        invoice.lines.push_back(line);
    }
    return invoice;
}

// An error raised while building comes out of this call as an exception, which the check on
// missing fonts depends on.
QByteArray build(const Company& company, const Invoice& invoice, const char* language = "sq",
    std::optional<FiscalCoupon> coupon = std::nullopt, QSizeF format = InvoicePdf::a4)
{
    return merivane::testing::await(InvoicePdf::build(company, invoice, lookupAppL10n(language), std::nullopt, coupon, format));
}

} // namespace

TEST(InvoicePdf, TitlePageSizesFontsAndCheck)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    const PdfProbe a4(build(companyWith("classic"), invoiceWith(3)));
    EXPECT_TRUE(a4.info().contains(QStringLiteral("Title:           FATURË F-2026-0042")));
    EXPECT_EQ(a4.pageSize(), QStringLiteral("595.28 x 841.89 pts (A4)"));
    const QString fonts = a4.fonts();
    EXPECT_TRUE(fonts.contains(QStringLiteral("Inter-Regular")));
    EXPECT_TRUE(fonts.contains(QStringLiteral("Inter-Bold")));
    // Two heading lines of the listing and one line for each of the two fonts, so a third font in
    // the document fails here.
    EXPECT_EQ(fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 4);
    EXPECT_TRUE(a4.check().contains(QStringLiteral("No syntax or stream encoding errors")));

    const PdfProbe letter(build(companyWith("classic"), invoiceWith(3), "sq", std::nullopt, QSizeF(612, 792)));
    // 612 × 792 points are 8.5 × 11 inches at 72 points to the inch.
    EXPECT_EQ(letter.pageSize(), QStringLiteral("612 x 792 pts (letter)"));
    const auto words = letter.words(1);
    ASSERT_FALSE(words.empty());
    EXPECT_NEAR(words.front().xMin, 48, 1); // the company name at the left margin
    EXPECT_NEAR(words.front().yMin, 42, 3);
}

TEST(InvoicePdf, LongInvoiceFlowsWithHeadOnceSignaturesLastAndPagesCounted)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    for (const bool signatures : {true, false}) {
        SCOPED_TRACE(signatures);
        const PdfProbe probe(build(companyWith("classic", signatures), invoiceWith(150)));
        const int pages = probe.pages();
        // With three pages there is at least one that is neither first nor last, where a repeated
        // head or an early signature would show.
        ASSERT_GE(pages, 3);
        int heads = 0;
        for (int p = 1; p <= pages; ++p) {
            const QString text = probe.text(p, p);
            EXPECT_TRUE(text.contains(QStringLiteral("Faqe %1/%2").arg(p).arg(pages))) << p;
            EXPECT_TRUE(text.contains(QStringLiteral("Banka Ekonomike"))) << p;
            // Added up over the pages and compared after the loop: the table's head stands on one
            // page and is not repeated where the table continues.
            heads += text.count(QStringLiteral("PËRSHKRIMI"));
            // Checks both directions at once: with signatures the caption is on the last page and
            // on no earlier one, without them it is on no page.
            EXPECT_EQ(text.contains(QStringLiteral("Faturuesi")), signatures && p == pages) << p;
        }
        EXPECT_EQ(heads, 1);
        const QString all = probe.text(0, 0, false);
        // Exactly one hit for each line catches both a line lost at a page break and a line drawn
        // on both sides of it.
        for (int i = 1; i <= 150; ++i)
            EXPECT_EQ(all.count(QStringLiteral("Artikulli %1").arg(i, 3, 10, QLatin1Char('0'))), 1) << i;
    }
}

TEST(InvoicePdf, EnglishCaptionsAndVatByRateWithTwoRates)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    const QString two = PdfProbe(build(companyWith("classic"), invoiceWith(4, true), "en")).text();
    EXPECT_TRUE(two.contains(QStringLiteral("BILLED TO")));
    EXPECT_TRUE(two.contains(QStringLiteral("VAT BY RATE")));
    // The page total is left open, so the check does not depend on how many pages the four lines
    // need.
    EXPECT_TRUE(two.contains(QStringLiteral("Page 1/")));
    const QString one = PdfProbe(build(companyWith("classic"), invoiceWith(4, false), "en")).text();
    EXPECT_FALSE(one.contains(QStringLiteral("VAT BY RATE")));
}

TEST(InvoicePdf, LayoutsDrawTheirAccentAndAnUnknownOneIsClassic)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    const QColor accent = QColor::fromRgba(InvoiceDesign{}.accent);
    // Each channel may be off by up to 11, as a drawn page need not give back the exact colour.
    auto isAccent = [&](const QColor& c) {
        return std::abs(c.red() - accent.red()) < 12 && std::abs(c.green() - accent.green()) < 12 && std::abs(c.blue() - accent.blue()) < 12;
    };
    const PdfProbe band(build(companyWith("band"), invoiceWith(60)));
    // A second page is needed to show that the band is drawn on following pages and not just on
    // the first.
    ASSERT_GE(band.pages(), 2);
    for (int p = 1; p <= band.pages(); ++p)
        EXPECT_TRUE(isAccent(band.page(p).pixelColor(300, 5))) << p;

    const PdfProbe classic(build(companyWith("classic"), invoiceWith(3)));
    EXPECT_FALSE(isAccent(classic.page(1).pixelColor(300, 5)));
    // The two pages are compared pixel by pixel. Company and invoice are otherwise the same, so
    // any difference would come from the layout name.
    EXPECT_EQ(classic.page(1), PdfProbe(build(companyWith("xyz"), invoiceWith(3))).page(1));

    // The title: accent in classic, ink in minimal.
    auto titleHasAccent = [&](const PdfProbe& probe) {
        const auto words = probe.words(1);
        // Word boxes are in points, 72 to the inch, and the page is drawn at 144, hence the factor
        // 2 below: a word starting at y = 50 starts in pixel row 100. One accent pixel in the box
        // is enough, since letters fill only part of it. The result is also false when the word is
        // not on the page.
        const QImage page = probe.page(1, 144);
        for (const auto& w : words)
            if (w.text == QStringLiteral("FATURË"))
                for (int y = int(w.yMin * 2); y < int(w.yMax * 2); ++y)
                    for (int x = int(w.xMin * 2); x < int(w.xMax * 2); ++x)
                        if (isAccent(page.pixelColor(x, y)))
                            return true;
        return false;
    };
    EXPECT_TRUE(titleHasAccent(classic));
    EXPECT_FALSE(titleHasAccent(PdfProbe(build(companyWith("minimal"), invoiceWith(3)))));
}

TEST(InvoicePdf, CouponQrCodeDecodesAndABrokenLogoGivesTheName)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    FiscalCoupon coupon;
    // Printed with leading zeros to ten digits: 45678 becomes 0000045678.
    coupon.couponId = 45678;
    coupon.verificationNo = QStringLiteral("A1B2-C3D4");
    coupon.qrCode = QStringLiteral("https://example.com/verify?iic=A1B2C3D4&tin=810000123&crtd=2026-03-05");
    // Both states print the coupon number and the QR code; the offline one adds its mark, and the
    // fiscalized one must not show it.
    for (const QString& status : {QStringLiteral("fiscalized"), QStringLiteral("offline")}) {
        coupon.status = status;
        const PdfProbe probe(build(companyWith("classic"), invoiceWith(3), "sq", coupon));
        EXPECT_EQ(probe.qrCodes(1, 200), coupon.qrCode);
        EXPECT_TRUE(probe.text().contains(QStringLiteral("Kupon fiskal 0000045678")));
        EXPECT_EQ(probe.text().contains(QStringLiteral("OFFLINE")), status == QLatin1String("offline"));
    }

    Company broken = companyWith("classic");
    // Valid Base64 whose bytes are no picture, so the text decodes and the failure comes only when
    // the image is read. The stamp gets the same bytes, and the invoice must still be built with
    // the company's name on it.
    broken.logoBase64 = QString::fromLatin1(QByteArray("not an image at all").toBase64());
    broken.stampBase64 = broken.logoBase64;
    const PdfProbe probe(build(broken, invoiceWith(2)));
    EXPECT_EQ(probe.pages(), 1);
    EXPECT_TRUE(probe.text().contains(QStringLiteral("Dardania Tregti SH.P.K.")));

    // The destructor puts an empty source back however the test is left, so tests that run later
    // in the same process do not inherit the one without fonts.
    struct Restore {
        ~Restore() { setPdfFontSource({}); }
    } restore;
    // The builds above have already used the fonts, so the exception also shows that no font
    // loaded earlier is used after the switch.
    setPdfFontSource([](const QString&) { return QByteArray(); });
    EXPECT_THROW(build(companyWith("classic"), invoiceWith(2)), AppException);
}

// The narrow position column keeps its head on one line in every language, and the company's
// numbers wrap between facts, never between a fact's name and its number.
TEST(InvoicePdf, HeadsAndNumbersKeepTogetherInEveryLanguage)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    Company company = companyWith("classic");
    company.fiscalNumber = QStringLiteral("601000456");
    company.vatNumber = QStringLiteral("330000789");
    company.address = QStringLiteral("Rr. Nëna Terezë 12");
    Invoice invoice = invoiceWith(3, true);
    invoice.lines[0].discountPercent = 10; // eight columns: the position column is at its narrowest
    // Only the position head changes with the language; the name of the VAT number is the same in
    // all three cases.
    const struct {
        const char* language;
        QString position;
        QString vat;
    } cases[] = {{"sq", "NR.", "TVSH"}, {"en", "NO.", "TVSH"}, {"sr", "BR.", "TVSH"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const auto words = PdfProbe(build(company, invoice, c.language)).words(1);
        // The whole word is compared: a head broken over two lines would come back as two shorter
        // words and match neither.
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const auto& w) { return w.text == c.position; }))
            << "the position head in one piece";
        const auto number = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.text.contains(QStringLiteral("330000789")); });
        // Must stop the test here, as the iterator is dereferenced below.
        ASSERT_NE(number, words.end());
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const auto& w) {
            // Tops less than one point apart mean the same line of text.
            return w.text.contains(c.vat) && std::abs(w.yMin - number->yMin) < 1;
        })) << "the VAT number on the line of its name";
    }
}
