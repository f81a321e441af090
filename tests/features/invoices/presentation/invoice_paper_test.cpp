// The on-screen invoice paper: its scale, what it draws for each design, and its QR code as a
// reader decodes it.
#include "features/invoices/presentation/widgets/invoice_paper.h"

#include "features/invoices/invoice_lines.h"
#include "features/invoices/presentation/logo_pngs.h"
#include "features/ledger/page_fixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Fixed clock for the page, five days after the invoice date that invoiceOf sets and ten days
// before its due date, so what is drawn does not depend on the day the test runs.
const QDateTime paperNow(QDate(2027, 3, 10), QTime(9, 30));

// Builds an issued sale with a fixed number, partner and dates around the given lines. No id,
// company id or document type is set, so a test that needs one has to add it.
Invoice invoiceOf(QList<InvoiceLine> lines)
{
    Invoice i;
    i.kind = InvoiceKind::sale;
    i.number = QStringLiteral("F-2027-0007");
    i.partnerName = QStringLiteral("Alfa Trade SH.P.K.");
    i.date = QDateTime(QDate(2027, 3, 5), QTime(0, 0));
    i.dueDate = QDateTime(QDate(2027, 3, 20), QTime(0, 0));
    i.status = InvoiceStatus::issued;
    i.lines = std::move(lines);
    return i;
}

// The layout name is passed on unchecked, which lets a test hand in an unknown one such as xyz.
// Without VAT registration the VAT number is left empty too, while nui stays set.
Company paperCompany(const char* layout = "classic", bool vatRegistered = true)
{
    Company c;
    c.id = QStringLiteral("c1");
    c.name = QStringLiteral("Dardania Tregti SH.P.K.");
    c.isVatRegistered = vatRegistered;
    c.vatNumber = vatRegistered ? QStringLiteral("330123456") : QString();
    c.nui = QStringLiteral("810000123");
    c.invoiceDesign.layout = QString::fromLatin1(layout);
    return c;
}

// A paper in a window `width` wide, in Albanian.
struct Paper {
    PageWindow page;
    // Owned by the window once addWidget has taken it in, so it is not deleted here and must not
    // be used after page is gone.
    InvoicePaper* paper;
    // Invoice, company and coupon are taken by value and moved into the widget, so a test may
    // change its own copies afterwards. drainEvents runs last because the layout has to size the
    // paper before its scale and geometry mean anything.
    Paper(Invoice invoice, Company company, std::optional<FiscalCoupon> coupon = std::nullopt, int width = 700)
        : page(QStringLiteral("c1"), paperNow, width, {appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("sq")))})
    {
        paper = new InvoicePaper(std::move(invoice), std::move(company), std::nullopt, std::move(coupon));
        page.window.layout()->addWidget(paper);
        page.window.show();
        drainEvents();
    }
    // Returns the paper's own record of what it draws, a PaperGeometry, and not the QRect a
    // QWidget normally reports under this name.
    PaperGeometry geometry() const { return paper->geometry(); }
};

} // namespace

TEST(InvoicePaper, ScaleFollowsTheWidthWithinItsLimits)
{
    struct Case {
        double width, scale;
    };
    // The scale is width / 595, held between 0.2 and 1.4. 118 / 595 is 0.198 and is lifted to 0.2,
    // 833 / 595 is exactly 1.4, and 2000 would give 3.36 and is cut to 1.4.
    for (const Case& c : {Case{300, 300.0 / 595}, Case{118, 0.2}, Case{0, 0.2}, Case{595, 1.0}, Case{833, 1.4}, Case{2000, 1.4}}) {
        SCOPED_TRACE(c.width);
        EXPECT_NEAR(paperScaleFor(c.width), c.scale, 1e-9);
    }
    EXPECT_NEAR(paperScaleFor(300), 0.504, 0.001);
    Paper p(invoiceOf({line(1, 10)}), paperCompany(), std::nullopt, 300);
    EXPECT_NEAR(p.paper->scale(), 300.0 / 595, 1e-9);
    // 842 × 300 / 595 is 424.54, rounded up to 425 so that the last partial row of pixels still
    // has room.
    EXPECT_EQ(p.paper->heightForWidth(300), int(std::ceil(842 * 300.0 / 595)));
}

TEST(InvoicePaper, LayoutsDrawTheirBandOrBarAndColours)
{
    struct Case {
        const char* layout;
        double topMargin;
        bool band, bar, headlineInInk;
    };
    // The unknown layout xyz expects the same values as classic: a name without a design of its
    // own still gives a full paper.
    for (const Case& c : {Case{"classic", 42, false, false, false}, Case{"band", 26, true, false, false},
                          Case{"minimal", 42, false, true, true}, Case{"xyz", 42, false, false, false}}) {
        SCOPED_TRACE(c.layout);
        Company company = paperCompany(c.layout);
        company.invoiceDesign.accent = 0xFF2454DA;
        const Paper p(invoiceOf({line(1, 10)}), company);
        const PaperGeometry g = p.geometry();
        EXPECT_EQ(g.topMargin, c.topMargin);
        EXPECT_EQ(g.band, c.band);
        EXPECT_EQ(g.accentBar, c.bar);
        // The accent is given as ARGB, so 0xFF2454DA has the colour part 24 54 DA. In the minimal
        // layout the headline takes the ink colour and the accent is left to the bar.
        EXPECT_EQ(g.look.headline, c.headlineInInk ? g.look.ink : QColor(0x24, 0x54, 0xDA));
        // Ink #17211C gives muted #6F7572: each channel × 0.62 + 255 × 0.38, rounded.
        EXPECT_EQ(g.look.muted, QColor(0x6F, 0x75, 0x72));
        EXPECT_EQ(g.pageMark, QStringLiteral("Faqe 1/1"));
    }
}

TEST(InvoicePaper, ColumnsAndTheVatBreakdown)
{
    // Not registered for VAT and no discount: six columns.
    const Paper six(invoiceOf({line(1, 10)}), paperCompany("classic", false));
    EXPECT_EQ(six.geometry().columnFlexes, (QList<double>{0.55, 4.4, 1.25, 1.0, 1.5, 1.8}));
    // VAT and a discount: eight.
    const Paper eight(invoiceOf({line(1, 10, VatRate::standard, 10)}), paperCompany());
    // The two extra weights of 1.25 stand between 1.5 and the closing 1.8. The other six keep
    // their values, so the sum goes from 10.5 to 13.
    EXPECT_EQ(eight.geometry().columnFlexes, (QList<double>{0.55, 4.4, 1.25, 1.0, 1.5, 1.25, 1.25, 1.8}));
    EXPECT_FALSE(eight.geometry().vatBreakdown); // one treatment
    const Paper two(invoiceOf({line(1, 10), line(1, 10, VatRate::reduced)}), paperCompany());
    EXPECT_TRUE(two.geometry().vatBreakdown);
}

TEST(InvoicePaper, LogoCouponAndSignatures)
{
    // A header declaring 30,000 × 30,000 pixels is no logo: the name stands in its place.
    const QByteArray huge = hugePngHeader(30000);
    struct Case {
        const char* name;
        std::optional<QByteArray> logo;
        bool showLogo, logoDrawn;
    };
    // A logo is drawn when there is a usable image and showLogo is on; each of the last three
    // cases takes away one of these.
    for (const Case& c : {Case{"logo shown", pngOf(QSize(80, 40)), true, true}, Case{"logo off", pngOf(QSize(80, 40)), false, false},
                          Case{"no logo", std::nullopt, true, false}, Case{"huge header", huge, true, false}}) {
        SCOPED_TRACE(c.name);
        Company company = paperCompany();
        if (c.logo)
            company.logoBase64 = QString::fromLatin1(c.logo->toBase64());
        company.invoiceDesign.showLogo = c.showLogo;
        const Paper p(invoiceOf({line(1, 10)}), company);
        EXPECT_EQ(p.geometry().logo, c.logoDrawn);
        EXPECT_FALSE(p.paper->render(0.5).isNull());
    }

    Company company = paperCompany();
    const Paper plain(invoiceOf({line(1, 10)}), company);
    EXPECT_FALSE(plain.geometry().qrRow);
    EXPECT_TRUE(plain.geometry().signatureRow);
    EXPECT_EQ(plain.geometry().signatureLabels, (QStringList{"Faturuesi", "V.v.", "Pranuesi i faturës"}));
    // Changing company here does not touch plain, which was built from its own copy.
    company.invoiceDesign.showSignatures = false;
    FiscalCoupon coupon;
    coupon.qrCode = QStringLiteral("https://example.com/verify?iic=A1B2");
    const Paper withCoupon(invoiceOf({line(1, 10)}), company, coupon);
    EXPECT_TRUE(withCoupon.geometry().qrRow);
    EXPECT_FALSE(withCoupon.geometry().signatureRow);
}

TEST(InvoicePaper, ItsQrCodeReadsBackAsTheCoupons)
{
    // Decoding needs the external program zbarimg. Where the CI variable is set its absence fails
    // the test, so the check cannot drop out there unnoticed; elsewhere the test is skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()) {
        if (!qEnvironmentVariableIsEmpty("CI"))
            FAIL() << "zbarimg missing";
        GTEST_SKIP() << "zbarimg missing";
    }
    FiscalCoupon coupon;
    coupon.couponId = 45678;
    coupon.qrCode = QStringLiteral("https://example.com/verify?iic=A1B2C3D4&tin=810000123&crtd=2027-03-05");
    // Width 1000 would give a scale of 1.68, so the paper stands at its upper limit of 1.4.
    Paper p(invoiceOf({line(3, 12)}), paperCompany(), coupon, 1000);
    EXPECT_NEAR(p.paper->scale(), 1.4, 1e-9);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("paper.png"));
    ASSERT_TRUE(p.paper->grab().save(path));
    QProcess zbar;
    // With -q and --raw the program prints the decoded text without statistics or a symbology
    // prefix; the line end that remains is trimmed below.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), path});
    ASSERT_TRUE(zbar.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), coupon.qrCode);
}

TEST(InvoicePaper, ContentTallerThanThePageIsCutAboveItsFoot)
{
    QList<InvoiceLine> many;
    for (int i = 0; i < 120; ++i)
        many.push_back(line(1, 10));
    // The temporary Paper lives until the end of the statement. The image is returned by value and
    // outlives it.
    const QImage full = Paper(invoiceOf(many), paperCompany()).paper->render(1);
    const QImage few = Paper(invoiceOf({line(1, 10)}), paperCompany()).paper->render(1);
    EXPECT_EQ(full.size(), QSize(595, 842));
    // The signatures and the footer stand where they stand on a short invoice; the rows run down
    // to just above them.
    auto same = [&](int from, int to) { return full.copy(0, from, 595, to - from) == few.copy(0, from, 595, to - from); };
    // The foot must match pixel for pixel. Between 600 and 680 the two differ, which shows that
    // the long invoice's rows reach down there and are not cut off much earlier.
    EXPECT_TRUE(same(700, 842));
    EXPECT_FALSE(same(600, 680));
}
