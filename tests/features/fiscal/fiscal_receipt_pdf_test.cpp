/*
 * Checks the texts, number forms and layout of the printed fiscal receipt. The builders make a
 * seller, a till and a sale with every optional line filled in; a test clears or changes a few
 * fields, builds the PDF and reads its text, page size, fonts and QR code back through a probe.
 * What is compared is therefore what a reader of the paper sees. The last test covers odd input,
 * some of which the receipt copes with and some of which must throw.
 */
#include "core/async/errors.h"
#include "features/fiscal/documents/fiscal_receipt_pdf.h"
#include "features/fiscal/domain/receipt_texts.h"
#include "support/pdf_probe.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::test::PdfProbe;

namespace {

Company sellerCompany()
{
    Company c;
    c.name = QStringLiteral("Ornelis SH.P.K.");
    c.tradeName = QStringLiteral("Market Ornelis");
    c.nui = QStringLiteral("811234567");
    // Differs from the NUI on purpose: the NF-NUI line prints this number when there is one and
    // the NUI otherwise.
    c.fiscalNumber = QStringLiteral("600123456");
    c.vatNumber = QStringLiteral("330123456");
    c.address = QStringLiteral("Rr. Nëna Terezë 12");
    c.city = QStringLiteral("Prishtinë");
    c.phone = QStringLiteral("+383 44 123 456");
    c.invoiceFooter = QStringLiteral("Faleminderit për blerjen");
    return c;
}

FiscalDevice till()
{
    FiscalDevice d;
    d.id = QStringLiteral("dev-1");
    d.businessId = 123;
    d.branchId = 2;
    d.posId = 5;
    d.operatorId = QStringLiteral("op-7");
    return d;
}

// The price is in ten-thousandths and the total in hundredths. The name is read as UTF-8 because
// it has Albanian letters.
FiscalItem item(const char* name, double quantity, qint64 price, qint64 total, const char* letter = "E")
{
    FiscalItem i;
    i.name = QString::fromUtf8(name);
    i.quantity = quantity;
    i.price = price;
    i.total = total;
    i.taxRate = QString::fromLatin1(letter);
    return i;
}

// The first two items are fixed and further ones are fillers, so sale(20) adds eighteen. Fewer
// than two still gives two.
FiscalCoupon sale(int items = 2)
{
    FiscalCoupon c;
    c.id = QStringLiteral("cp-1");
    c.couponId = 4521;
    c.dailyNo = 7;
    c.verificationNo = QStringLiteral("ABC123XYZ");
    c.issuedAt = QDateTime(QDate(2026, 3, 5), QTime(9, 4, 7));
    // 3 at 4.50 makes 13.50, stored as 1350, and half a unit at 2.00 makes 1.00, stored as 100.
    c.items = {item("Qumësht", 3, 45000, 1350), item("Bukë", 0.5, 20000, 100, "D")};
    for (int i = 2; i < items; ++i)
        c.items.append(item("Artikull", 1, 10000, 100));
    // These amounts are fixed, whatever the number of items, and the receipt prints them as
    // recorded. They agree with each other: 3100 without tax and 450 tax make 3550, and so do the
    // payments of 2350 and 1200.
    c.total = 3550;
    c.totalTax = 450;
    c.totalNoTax = 3100;
    c.taxGroups = {{QStringLiteral("E"), 2000, 360}, {QStringLiteral("D"), 1100, 90}};
    c.payments = {{1, 2350}, {2, 1200}};
    c.qrCode = QStringLiteral("https://suf.atk-ks.org/verify?iic=ABC123XYZ&crtd=2026-03-05");
    c.transactionNo = QStringLiteral("TX-99");
    c.status = QStringLiteral("fiscalized");
    return c;
}

// The receipt's text with runs of blanks folded to one, so a test reads lines as printed.
QString textOf(const QByteArray& pdf)
{
    // Line breaks stay, so a test can also tell that nothing follows a text on its line.
    return PdfProbe(pdf).text().replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

} // namespace

TEST(ReceiptTexts, KeysAndTaxGroupsInEachLanguage)
{
    // Without a language the texts are Albanian. call() and the call operator look up the same
    // keys.
    EXPECT_EQ(ReceiptTexts().call("payCard"), "KARTELË");
    EXPECT_EQ(ReceiptTexts("sr")("payCard"), "KARTICA");
    EXPECT_EQ(ReceiptTexts("en")("thanks"), "Thank you!");
    EXPECT_EQ(ReceiptTexts("de")("thanks"), "Ju faleminderit!") << "an unknown language falls back to Albanian";
    struct Case {
        const char* letter;
        const char* sq;
        const char* en;
    };
    // E, D and C print their rates. An unknown letter such as X gets the whole wording of A, its
    // letter included.
    for (const Case& c : {Case {"E", "TVSH E 18%", "VAT E 18%"}, Case {"D", "TVSH D 8%", "VAT D 8%"}, Case {"C", "TVSH C 0%", "VAT C 0%"},
                          Case {"A", "TVSH A pa TVSH", "VAT A no VAT"}, Case {"X", "TVSH A pa TVSH", "VAT A no VAT"}}) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(ReceiptTexts().taxGroup(c.letter), QString::fromUtf8(c.sq));
        EXPECT_EQ(ReceiptTexts("en").taxGroup(c.letter), QString::fromUtf8(c.en));
    }
}

TEST(FiscalReceiptPdf, NumberForms)
{
    EXPECT_EQ(FiscalReceiptPdf::money(1250), "12.50");
    // Less than one unit below zero must still keep its sign, though the whole part is 0.
    EXPECT_EQ(FiscalReceiptPdf::money(-5), "-0.05");
    EXPECT_EQ(FiscalReceiptPdf::money(123456), "1234.56");
    // Divides by 10000, not by 100 as money() does, and shows two decimals: 45000 is 4.50.
    EXPECT_EQ(FiscalReceiptPdf::unitPrice(45000), "4.50");
    EXPECT_EQ(FiscalReceiptPdf::unitPrice(12500), "1.25");
    // A whole quantity prints without decimals, any other with two.
    EXPECT_EQ(FiscalReceiptPdf::quantity(3), "3");
    EXPECT_EQ(FiscalReceiptPdf::quantity(0.5), "0.50");
    EXPECT_EQ(FiscalReceiptPdf::stamp(QDateTime(QDate(2026, 3, 5), QTime(9, 4, 7))), "05/03/2026 09:04:07");
}

TEST(FiscalReceiptPdf, ASaleReadsBackAsPrinted)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    const QByteArray pdf = FiscalReceiptPdf::build(sellerCompany(), true, sale(), till());
    const PdfProbe probe(pdf);
    EXPECT_EQ(probe.pages(), 1);
    // 226.77 points are 80 mm, the width of the paper roll. Only the width is compared, since the
    // height follows the content.
    EXPECT_TRUE(probe.pageSize().startsWith(QStringLiteral("226.77 x "))) << probe.pageSize().toStdString();
    EXPECT_TRUE(probe.fonts().contains(QStringLiteral("JetBrainsMono-Regular"))) << probe.fonts().toStdString();
    EXPECT_TRUE(probe.fonts().contains(QStringLiteral("JetBrainsMono-SemiBold"))) << probe.fonts().toStdString();
    EXPECT_TRUE(probe.check().endsWith(QStringLiteral("status 0"))) << probe.check().toStdString();
    // Read back from the page, the code must hold the coupon's text unchanged.
    EXPECT_EQ(probe.qrCodes(1, 300), sale().qrCode);

    const QString text = textOf(pdf);
    // Item names print in capitals. The item count is of lines, so 3 and 0.50 units make "ARTIKUJ
    // - 2". With two payments each prints its own amount, and the copy mark comes from the flag
    // given to build().
    for (const char* line : {"TATIMPAGUESI: Ornelis SH.P.K.", "EMRI I NJËSISË: Market Ornelis", "NUMRI I NJËSISË: 2",
                             "ADRESA E NJËSISË: Rr. Nëna Terezë 12", "VENDI: Prishtinë", "TELEFONI: +383 44 123 456", "NF-NUI: 600123456",
                             "NUMRI I TVSH-SË: 330123456", "EMRI I PUNËTORIT: op-7", "KUPON FISKAL", "KOPJE E KUPONIT", "QUMËSHT",
                             "3 X 4.50 13.50 E", "0.50 X 2.00 1.00 D", "TOTALI PËR PAGESË 35.50 €", "MËNYRA E PAGESËS KESH 23.50 €",
                             "MËNYRA E PAGESËS KARTELË 12.00 €", "TVSH E 18% 3.60 €", "TVSH D 8% 0.90 €", "TOTALI PA TVSH 31.00 €",
                             "ARTIKUJ - 2", "0000004521", "DATA DHE ORA 05/03/2026 09:04:07", "NR. IDENTIFIKUES I SEF 2-123-5",
                             "NUIKF: ABC123XYZ", "TRANSAKSIONI ATK TX-99", "KUPON FISKAL DITOR NR. 0007", "RKS / MF", "e-kuponi",
                             "Ju faleminderit!", "Faleminderit për blerjen"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << text.toStdString();
    }
    // The coupon is reported and has no discount, so neither line may appear.
    EXPECT_FALSE(text.contains(QStringLiteral("OFFLINE")));
    EXPECT_FALSE(text.contains(QStringLiteral("ZBRITJA")));
}

TEST(FiscalReceiptPdf, OptionalLinesFollowTheirData)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    Company bare = sellerCompany();
    bare.tradeName.clear();
    // Without a fiscal number the NF-NUI line falls back to the NUI, and without a trade name the
    // unit takes the company's name.
    bare.fiscalNumber.clear();
    bare.address.clear();
    bare.city.clear();
    bare.phone.clear();
    bare.vatNumber.clear();
    FiscalDevice noOperator = till();
    noOperator.operatorId.clear();
    FiscalCoupon coupon = sale();
    coupon.payments = {{1, 3550}};
    // Stored as a positive amount and printed with a minus: 275 reads -2.75.
    coupon.totalDiscount = 275;
    coupon.transactionNo.reset();
    coupon.status = QStringLiteral("offline");
    const QString text = textOf(FiscalReceiptPdf::build(bare, true, coupon, noOperator));
    EXPECT_TRUE(text.contains(QStringLiteral("EMRI I NJËSISË: Ornelis SH.P.K.")));
    EXPECT_TRUE(text.contains(QStringLiteral("NF-NUI: 811234567")));
    for (const char* absent : {"ADRESA E NJËSISË", "VENDI:", "TELEFONI", "NUMRI I TVSH-SË", "EMRI I PUNËTORIT", "TRANSAKSIONI ATK"}) {
        SCOPED_TRACE(absent);
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent)));
    }
    // The line break right after the name shows that no amount follows it.
    EXPECT_TRUE(text.contains(QStringLiteral("MËNYRA E PAGESËS KESH\n"))) << "one payment prints its name alone";
    EXPECT_TRUE(text.contains(QStringLiteral("ZBRITJA -2.75 €")));
    EXPECT_TRUE(text.contains(QStringLiteral("KOPJE E KUPONIT")));
    EXPECT_TRUE(text.contains(QStringLiteral("OFFLINE")));
}

TEST(FiscalReceiptPdf, CancellationsAndReturnsNameTheirCoupon)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    FiscalCoupon cancel = sale();
    cancel.type = QStringLiteral("cancel");
    cancel.referenceNo = 4520;
    cancel.reason = QStringLiteral("Çmim i gabuar");
    // The cancelled coupon itself. When it is passed to build(), its daily number and issue time
    // are printed; without it there is only the reference number held by the cancellation.
    FiscalCoupon referenced = sale();
    referenced.dailyNo = 7;
    referenced.issuedAt = QDateTime(QDate(2026, 3, 4), QTime(18, 30, 1));
    QString text = textOf(FiscalReceiptPdf::build(sellerCompany(), false, cancel, till(), referenced));
    EXPECT_TRUE(text.contains(QStringLiteral("KUPON FISKAL I ANULUAR")));
    EXPECT_TRUE(text.contains(QStringLiteral("KUPON FISKAL NR. 0007 DATË: 04/03/2026 18:30:01"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ARSYEJA E ANULIMIT: Çmim i gabuar")));
    EXPECT_FALSE(text.contains(QStringLiteral("KOPJE E KUPONIT")));
    text = textOf(FiscalReceiptPdf::build(sellerCompany(), false, cancel, till()));
    // This number is printed as it is, without the zeros that pad a daily number.
    EXPECT_TRUE(text.contains(QStringLiteral("KUPON FISKAL NR. 4520\n"))) << "its own reference, no date";

    FiscalCoupon back = sale();
    back.type = QStringLiteral("return");
    back.referenceNo = 4521;
    text = textOf(FiscalReceiptPdf::build(sellerCompany(), false, back, till()));
    EXPECT_TRUE(text.contains(QStringLiteral("KUPON FISKAL I KTHIMIT")));
    // A return names its coupon by the full number, padded to ten digits.
    EXPECT_TRUE(text.contains(QStringLiteral("KTHEN KUPONIN FISKAL NR. 0000004521")));
    // Zero means that no coupon is referred to, and the whole line is dropped.
    back.referenceNo = 0;
    EXPECT_FALSE(textOf(FiscalReceiptPdf::build(sellerCompany(), false, back, till())).contains(QStringLiteral("KTHEN KUPONIN")));
}

TEST(FiscalReceiptPdf, ThePageGrowsWithTheItems)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    const auto heightOf = [](const QByteArray& pdf) {
        // The size reads as width, "x" and height, parted by blanks, so the height is the third
        // piece.
        return PdfProbe(pdf).pageSize().section(QLatin1Char(' '), 2, 2).toDouble();
    };
    const double two = heightOf(FiscalReceiptPdf::build(sellerCompany(), false, sale(2), till()));
    const double twenty = heightOf(FiscalReceiptPdf::build(sellerCompany(), false, sale(20), till()));
    EXPECT_GT(two, 300);
    // Eighteen more items must add over 15 points each, 270 in all; a page of fixed height would
    // cut them off.
    EXPECT_GT(twenty, two + 18 * 15);
}

TEST(FiscalReceiptPdf, BadInputs)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    Company broken = sellerCompany();
    // Valid base64 whose bytes are no picture. The receipt must still be built.
    broken.logoBase64 = QStringLiteral("bm90IGFuIGltYWdl"); // "not an image"
    FiscalCoupon odd = sale();
    // Type 9 is not a known way to pay and prints as "TJETËR". A second payment is there because a
    // single one would print without its amount.
    odd.payments = {{9, 1000}, {2, 2550}};
    odd.items = {item("Shërbim", 1, 10000, 100, "Z")};
    const QString text = textOf(FiscalReceiptPdf::build(broken, false, odd, till()));
    EXPECT_TRUE(text.contains(QStringLiteral("MËNYRA E PAGESËS TJETËR 10.00 €")));
    // The wording of A is used for an unknown letter in the tax groups only, not on the item's
    // line.
    EXPECT_TRUE(text.contains(QStringLiteral("1.00 Z"))) << "the item keeps its own letter";

    FiscalCoupon tooLong = sale();
    // More than a QR code can hold. The build must throw instead of giving a receipt without its
    // code; the coupon card turns this into its error text.
    tooLong.qrCode = QString(5000, QLatin1Char('x'));
    EXPECT_THROW(FiscalReceiptPdf::build(sellerCompany(), false, tooLong, till()), AppException);
}
