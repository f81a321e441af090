/*
 * Checks the rental contract at three levels: the computed figures and texts, the suggested file
 * name, and the finished PDF as a reader sees it. The builders below return a fresh company, car
 * and rental whose values belong together, and a test changes just the fields its case is about.
 * Text checks search the extracted words for a label and its value side by side, so they pin the
 * order of the rows as well as the amounts. Page size, fonts, images and signature lines are read
 * through the probe itself. Tests that open a document call MERIVANE_REQUIRE_PDF_TOOLS before
 * their first probe.
 */
#include "features/rentacar/documents/rental_contract_pdf.h"
#include "support/pdf_probe.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace merivane;
using merivane::test::PdfProbe;

namespace {

// The VAT number and the registration flag change together, so company(false) has neither. No logo
// is set, and the letterhead test relies on that to see the name at the left margin.
Company company(bool vat = true)
{
    Company c;
    c.name = QStringLiteral("Ornelis Rent SH.P.K.");
    c.nui = QStringLiteral("811234567");
    c.fiscalNumber = QStringLiteral("600123456");
    c.vatNumber = vat ? QStringLiteral("330123456") : QString();
    c.isVatRegistered = vat;
    c.address = QStringLiteral("Rr. Nëna Terezë 12");
    c.city = QStringLiteral("Prishtinë");
    c.email = QStringLiteral("info@ornelis.test");
    c.phone = QStringLiteral("+383 44 123 456");
    return c;
}

// Encodes a small logo in memory: a filled rectangle of 320 × 76 pixels inside a 340 × 96 image,
// which leaves a transparent margin of 10 pixels all round.
QByteArray png()
{
    QImage image(340, 96, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the margin has to be cleared before anything is
    // painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(10, 10, 320, 76), QColor(20, 80, 60));
    // Painting must be finished before the image is encoded below.
    painter.end();
    QByteArray bytes;
    // The buffer writes straight into bytes, which is declared first and so outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An empty VIN passed here makes the contract print a dash in its place.
FixedAsset car(const QString& vin = QStringLiteral("WF0XXXGCD123456"))
{
    FixedAsset a;
    a.id = QStringLiteral("veh-1");
    a.name = QStringLiteral("Škoda Octavia 2.0 TDI");
    a.plate = QStringLiteral("01-234-AB");
    a.vin = vin;
    return a;
}

// Three planned days at 33,33 with 10 % off.
VehicleRental rental()
{
    VehicleRental r;
    r.id = QStringLiteral("r-1");
    r.number = QStringLiteral("QV-2026-00007");
    r.partnerName = QStringLiteral("Arben Gashi");
    r.idNumber = QStringLiteral("1203456789");
    r.driverLicense = QStringLiteral("KS01234");
    r.phone = QStringLiteral("+383 49 555 111");
    // The same hour on both dates gives exactly three days: 3 × 33,33 = 99,99, a discount of 9,999
    // shown as 10,00, and 89,99 left. Many expected strings below depend on these values, so a
    // change here has to be carried through the tests.
    r.pickedAt = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
    r.dueAt = QDateTime(QDate(2026, 3, 8), QTime(10, 0));
    r.dailyRate = 33.33;
    r.discountPercent = 10;
    r.deposit = 150;
    r.kmOut = 45000;
    r.fuelOut = QStringLiteral("4/4");
    r.pickupPlace = QStringLiteral("Prishtinë, Aeroporti");
    r.returnPlace = QStringLiteral("Prizren");
    r.status = RentalStatus::open;
    return r;
}

// The text of the pages with no-break spaces as spaces and every run of blanks as one.
QString textOf(const PdfProbe& probe, int first = 0, int last = 0)
{
    // Labels and values end up one space apart whatever gap the layout leaves between them, which
    // lets a test search for a whole row as one string. Line breaks collapse too, so a wrapped
    // sentence still matches.
    QString text = probe.text(first, last);
    text.replace(QChar(0xA0), QLatin1Char(' '));
    return text.simplified();
}

// Builds and reads in one go. The probe is a temporary, so a test that also needs page counts,
// images or word positions has to keep a probe of its own.
QString textOf(const VehicleRental& r, const Company& c = company(), const FixedAsset& a = car())
{
    return textOf(PdfProbe(RentalContractPdf::build(c, r, a)));
}

} // namespace

// Runs the arithmetic without building a PDF. Booked extras are added after the discount has come
// off the rent: 99,99 − 10,00 + 6,00 + 4,50 = 100,49. Charges made at return stay out, so 25 of
// them leave the contracted value at 99,99.
TEST(RentalContractFigures, AmountsAreRoundedAfterEachStepAndLeaveReturnChargesOut)
{
    struct Case {
        const char* name;
        double rate, percent;
        QList<ExtraLine> booked;
        // Goes into VehicleRental::extras, the amount charged at return, as opposed to the booked
        // lines in extrasItems.
        double returnExtras;
        double rent, discount, contracted;
    };
    const Case cases[] = {
        {"ten percent off", 33.33, 10, {}, 0, 99.99, 10.0, 89.99},
        {"booked extras count", 33.33, 10, {{QStringLiteral("Ulëse fëmije"), 6}, {QStringLiteral("Zinxhirë"), 4.5}}, 0, 99.99, 10, 100.49},
        {"return charges do not", 33.33, 0, {}, 25, 99.99, 0, 99.99},
        {"half cent discount rounds away from zero", 11.35, 5, {}, 0, 34.05, 1.70, 32.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VehicleRental r = rental();
        r.dailyRate = c.rate;
        r.discountPercent = c.percent;
        r.extrasItems = c.booked;
        r.extras = c.returnExtras;
        const auto f = RentalContractFigures::of(company(), r);
        EXPECT_EQ(f.plannedDays, 3);
        // The amounts are doubles, so they are compared within half a cent instead of exactly.
        EXPECT_NEAR(f.plannedRent, c.rent, 0.005);
        EXPECT_NEAR(f.plannedDiscount, c.discount, 0.005);
        EXPECT_NEAR(f.contractedValue, c.contracted, 0.005);
    }
}

TEST(RentalContractFigures, PaymentTextsAndCompanyLines)
{
    // An empty or unknown method is expected to fall back to the cash text. The key for a bank
    // transfer is "bank"; the word "transfer" is not a known key and therefore reads as cash.
    const std::pair<const char*, const char*> payments[] = {{"cash", "me para të gatshme"}, {"", "me para të gatshme"},
        {"transfer", "me para të gatshme"}, {"card", "me kartelë"}, {"bank", "me transfer bankar"}};
    for (const auto& [method, text] : payments)
        EXPECT_EQ(contractPaymentText(QString::fromUtf8(method)), QString::fromUtf8(text)) << method;

    // Comparing the whole list covers order as well as content: address with city, the
    // registration numbers, then the contacts joined by a middle dot.
    EXPECT_EQ(RentalContractFigures::of(company(), rental()).companyLines,
        (QStringList{QStringLiteral("Rr. Nëna Terezë 12, Prishtinë"), QStringLiteral("NUI 811234567"), QStringLiteral("Nr. fiskal 600123456"),
            QStringLiteral("Nr. TVSH 330123456"), QStringLiteral("+383 44 123 456 · info@ornelis.test")}));
    // Empty parts must take their labels and separators with them: no comma after the address when
    // the city is missing, no bare "Nr. fiskal", and no contact line at all when phone and email
    // are both empty.
    Company sparse = company(false);
    sparse.city.clear();
    sparse.phone.clear();
    sparse.email.clear();
    sparse.fiscalNumber.clear();
    EXPECT_EQ(RentalContractFigures::of(sparse, rental()).companyLines,
        (QStringList{QStringLiteral("Rr. Nëna Terezë 12"), QStringLiteral("NUI 811234567")}));
    // One contact alone prints without the middle dot.
    Company phoneOnly = company();
    phoneOnly.email.clear();
    EXPECT_EQ(RentalContractFigures::of(phoneOnly, rental()).companyLines.last(), QStringLiteral("+383 44 123 456"));
}

TEST(RentalContractPdf, FileNameIsSafeAndEndsInPdf)
{
    VehicleRental r = rental();
    EXPECT_EQ(RentalContractPdf::fileName(r), QStringLiteral("Kontrata-QV-2026-00007.pdf"));
    // The contract number becomes part of a file name, so path separators and control characters
    // in it must not survive. The checks leave open what takes their place.
    r.number = QStringLiteral("../QV/7\\\x01\n");
    const QString name = RentalContractPdf::fileName(r);
    EXPECT_TRUE(name.endsWith(QStringLiteral(".pdf")));
    for (const QChar ch : name) {
        EXPECT_NE(ch, QLatin1Char('/'));
        EXPECT_NE(ch, QLatin1Char('\\'));
        // 0x20 is the space, the first character after the control range, so this rules out both
        // \x01 and the line feed.
        EXPECT_GE(ch.unicode(), 0x20);
    }
}

TEST(RentalContractPdf, PageMetadataFontsAndSyntax)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    const PdfProbe probe(RentalContractPdf::build(company(), rental(), car()));
    // A4 in points: 210 × 297 mm at 72 points to the inch.
    EXPECT_EQ(probe.pageSize(), QStringLiteral("595.28 x 841.89 pts (A4)"));
    EXPECT_TRUE(probe.info().contains(QStringLiteral("Title:           Kontrata QV-2026-00007")));
    EXPECT_TRUE(probe.check().contains(QStringLiteral("No syntax or stream encoding errors")));
    const QString fonts = probe.fonts();
    EXPECT_TRUE(fonts.contains(QStringLiteral("Inter-Regular")));
    EXPECT_TRUE(fonts.contains(QStringLiteral("Inter-Bold")));
    // The two checks above make sure that this loop finds lines to look at; without them a
    // document with no Inter font would pass it.
    for (const QString& line : fonts.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("Inter"))) {
            EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << line.toStdString(); // embedded
        }
    }
    const QString text = textOf(probe);
    EXPECT_TRUE(text.contains(QStringLiteral("KONTRATË PËR DHËNIEN ME QIRA TË VETURËS")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nr. QV-2026-00007 · lidhur më 05.03.2026 10:00 në Prishtinë, Aeroporti")));
    // The total comes from the document itself, so the footer has to agree with the real page
    // count even when the text grows.
    EXPECT_TRUE(text.contains(QStringLiteral("Faqe 1/%1").arg(probe.pages())));
    // The words at the margins of the page.
    const auto words = probe.words(1);
    ASSERT_FALSE(words.empty());
    // The first word of the page marks the margins, about 48 points from the left and 42 from the
    // top.
    EXPECT_NEAR(words.front().xMin, 48, 1);
    EXPECT_NEAR(words.front().yMin, 42, 4);
}

TEST(RentalContractPdf, PriceSectionRows)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    struct Case {
        const char* name;
        // Alters fresh copies of the sample rental and company, so no case sees the changes of
        // another.
        std::function<void(VehicleRental&, Company&)> change;
        QStringList present, absent;
    };
    const Case cases[] = {
        {"discount without a note", [](VehicleRental&, Company&) {},
            {"3 × 33,33 € = 99,99 €", "Zbritja 10 % = −10,00 €", "Vlera e kontraktuar 89,99 €", "Depozita e garancisë 150,00 €",
                "33,33 € (TVSH 18 % e përfshirë)", "Mënyra e pagesës me para të gatshme"},
            {"Shtesë", "Kilometrazhi i përfshirë"}},
        {"discount with a note", [](VehicleRental& r, Company&) { r.discountNote = QStringLiteral("Klient i rregullt"); },
            {"10 % (Klient i rregullt) = −10,00 €"}, {}},
        {"no discount, booked extras in order",
            [](VehicleRental& r, Company&) {
                // The rent of 99,99 plus 6,00 and 4,50 gives the expected 110,49. A discount of
                // zero must remove its row as well, not print it as 0 %.
                r.discountPercent = 0;
                r.extrasItems = {{QStringLiteral("Ulëse fëmije"), 6}, {QStringLiteral("Zinxhirë"), 4.5}};
                r.extras = 30; // charged at return: never part of the contracted value
                r.paymentMethod = QStringLiteral("card");
            },
            {"Shtesë Ulëse fëmije = 6,00 € Shtesë Zinxhirë = 4,50 €", "Vlera e kontraktuar 110,49 €", "me kartelë"}, {"Zbritja"}},
        {"not VAT-registered, km limit, bank",
            [](VehicleRental& r, Company& c) {
                // The expected text needs the label "Qiraja" to follow the daily price directly,
                // which shows that no VAT remark stands between them for an unregistered company.
                c = company(false);
                r.kmLimit = 750;
                r.paymentMethod = QStringLiteral("bank");
            },
            {"Çmimi ditor 33,33 € Qiraja", "Kilometrazhi i përfshirë 750 km", "me transfer bankar"}, {"TVSH 18 %"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VehicleRental r = rental();
        Company co = company();
        c.change(r, co);
        const QString text = textOf(r, co);
        for (const QString& expected : c.present)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
        for (const QString& unexpected : c.absent)
            EXPECT_FALSE(text.contains(unexpected)) << unexpected.toStdString();
    }
}

TEST(RentalContractPdf, UseConditionsFollowKmLimitAndTravelAbroad)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    VehicleRental r = rental();
    QString text = textOf(r);
    // The expected text runs on into the next sentence, so the mileage clause is checked to its
    // end.
    EXPECT_TRUE(text.contains(QStringLiteral("Kilometrazhi nuk është i kufizuar. Veturën e drejton vetëm qiramarrësi")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dalja jashtë Republikës së Kosovës nuk lejohet pa pëlqim me shkrim.")));
    r.kmLimit = 750;
    r.abroadAllowed = true;
    text = textOf(r);
    EXPECT_TRUE(text.contains(QStringLiteral("Kilometrazhi i lejuar: 750 km; tejkalimi ngarkohet si shtesë. Veturën")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dalja jashtë Republikës së Kosovës lejohet me kartonin e gjelbër")));
    // The permission has to replace the ban; a contract with both would contradict itself.
    EXPECT_FALSE(text.contains(QStringLiteral("nuk lejohet pa pëlqim")));
}

TEST(RentalContractPdf, MissingCustomerAndCarDetailsPrintADash)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    VehicleRental r = rental();
    r.idNumber.clear();
    r.driverLicense.clear();
    r.phone.clear();
    // The reading is optional, so a missing one is not the same as a reading of zero and must not
    // print as 0 km.
    r.kmOut.reset();
    QString text = textOf(r, company(), car(QString()));
    for (const char* expected : {"Nr. personal: —", "Patentë shoferi: —", "Telefon: —", "Numri i shasisë (VIN) —",
             "Kilometrazhi në dorëzim —"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // These parts leave no label behind when they are empty, unlike the fields above, which keep
    // theirs and show a dash.
    EXPECT_FALSE(text.contains(QStringLiteral("Shofer i dytë")));
    EXPECT_FALSE(text.contains(QStringLiteral("SHËNIM")));
    r.secondDriver = QStringLiteral("Drita Gashi");
    r.note = QStringLiteral("Sjell ulësen e fëmijës të pastër.");
    text = textOf(r);
    EXPECT_TRUE(text.contains(QStringLiteral("Shofer i dytë: Drita Gashi")));
    EXPECT_TRUE(text.contains(QStringLiteral("SHËNIM Sjell ulësen e fëmijës të pastër.")));
}

TEST(RentalContractPdf, ReturnRecordOnlyForClosedRentals)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    for (const RentalStatus status : {RentalStatus::reserved, RentalStatus::open, RentalStatus::cancelled}) {
        VehicleRental r = rental();
        r.status = status;
        EXPECT_FALSE(textOf(r).contains(QStringLiteral("PROCESVERBALI I KTHIMIT"))) << toName(status).toStdString();
    }

    // Returned a day late with 20 € of fuel: five days at the rate, more than contracted.
    VehicleRental r = rental();
    r.status = RentalStatus::closed;
    r.returnedAt = QDateTime(QDate(2026, 3, 9), QTime(12, 0));
    r.kmIn = 45640;
    r.fuelIn = QStringLiteral("3/4");
    r.conditionIn = QStringLiteral("Pa dëme");
    r.extras = 20;
    r.extrasNote = QStringLiteral("Karburant");
    r.extrasItems = {{QStringLiteral("Ulëse fëmije"), 6}};
    // From 5 March 10:00 to 9 March 12:00 is four days and two hours, and the started fifth day
    // counts. The test stops here if that fails, because the amounts below are built on it.
    ASSERT_EQ(r.days(), 5);
    QString text = textOf(r);
    // The total by steps: 5 × 33,33 = 166,65; 10 % of that is 16,665, rounded to 16,67; then
    // 166,65 − 16,67 + 6,00 booked + 20,00 at return = 175,98. The distance is 45640 − 45000 = 640
    // km.
    for (const char* expected : {"PROCESVERBALI I KTHIMIT Kthyer më 09.03.2026 12:00", "Kilometrazhi në kthim 45640 km (640 km të kaluara)",
             "Karburanti në kthim 3/4", "Gjendja në kthim Pa dëme", "Ditët e shfrytëzuara 5", "Qiraja 5 × 33,33 € = 166,65 €",
             "Zbritja −16,67 €", "Shtesë Ulëse fëmije = 6,00 € Shtesat 20,00 € · Karburant", "Gjithsej 175,98 €",
             "Paguar me para të gatshme", "Depozita kthyer: 150,00 €"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_NEAR(r.total(), 175.98, 0.005);

    // A reading below the handover prints no driven distance; a closed row without its return
    // time prints a dash and counts to the agreed return.
    r.kmIn = 44000;
    r.returnedAt.reset();
    r.discountPercent = 0;
    r.extras = 0;
    text = textOf(r);
    // "Karburanti" has to follow the reading directly, which shows that no distance in brackets
    // comes between them; 44000 − 45000 would be negative.
    EXPECT_TRUE(text.contains(QStringLiteral("Kthyer më — Kilometrazhi në kthim 44000 km Karburanti")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ditët e shfrytëzuara 3 Qiraja 3 × 33,33 € = 99,99 €")));
    // "Shtesat" labels the charges made at return. The booked "Shtesë" item is still set on this
    // rental, so a shorter search text would match that row instead.
    EXPECT_FALSE(text.contains(QStringLiteral("Shtesat")));
    // With the discount at zero no amount may carry the typographic minus. The hyphens in the
    // plate and the contract number are a different character and do not disturb the search.
    EXPECT_FALSE(text.contains(QStringLiteral("−")));
}

TEST(RentalContractPdf, LongContractCountsItsPagesAndKeepsSignaturesWhole)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    VehicleRental r = rental();
    // Twelve rows from 2,50 to 30,00, together with the long note and the return record, push the
    // contract beyond the length of the plain one.
    for (int i = 1; i <= 12; ++i)
        r.extrasItems.append({QStringLiteral("Shtesa e rezervuar %1").arg(i), 2.5 * i});
    r.note = QStringLiteral("Klienti e merr veturën në aeroport dhe e kthen në qendër të qytetit. ").repeated(6);
    r.status = RentalStatus::closed;
    r.returnedAt = r.dueAt;
    r.kmIn = 45300;
    const PdfProbe probe(RentalContractPdf::build(company(), r, car()));
    const int pages = probe.pages();
    // Without additional pages the checks below would say nothing about page breaks, so the test
    // ends here if the contract did not grow.
    ASSERT_GT(pages, PdfProbe(RentalContractPdf::build(company(), rental(), car())).pages());
    for (int page = 1; page <= pages; ++page) {
        const QString text = textOf(probe, page, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Faqe %1/%2").arg(page).arg(pages))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Baza ligjore: UA MIPT nr. 11/2023"))) << page;
    }
    EXPECT_TRUE(textOf(probe, pages, pages).contains(QStringLiteral("Depozita kthyer: 150,00 €")));

    // The signature line lies right above its caption, on the caption's page. The captions are
    // the two words on the line of "Qiradhënësi" (which no paragraph starts with).
    int captions = 0;
    for (int page = 1; page <= pages; ++page) {
        const auto words = probe.words(page);
        const auto lessor = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.text == QStringLiteral("Qiradhënësi"); });
        if (lessor == words.end())
            continue;
        for (const auto& word : words) {
            // Words within one point of the lessor's height belong to the caption line, and the
            // lessor's own word is one of them.
            if (std::abs(word.yMin - lessor->yMin) > 1)
                continue;
            ++captions;
            // At 72 dpi one pixel is one point, so the word's coordinates can index the image
            // directly.
            const QImage image = probe.page(page, 72);
            int dark = 0;
            // Counts dark pixels in the eight rows above the caption, across its width. A line
            // drawn over the full width gives at least about one per column, so asking for more
            // than half tolerates soft edges but still fails when the line was left on another
            // page.
            for (int y = int(word.yMin) - 8; y < int(word.yMin); ++y)
                for (int x = int(word.xMin); x < int(word.xMax); ++x)
                    dark += qGray(image.pixel(x, y)) < 140;
            EXPECT_GT(dark, int(word.xMax - word.xMin) / 2) << word.text.toStdString() << " on page " << page;
        }
    }
    // Counted over the whole document, so a missing caption and a repeated signature block both
    // fail here.
    EXPECT_EQ(captions, 2);
}

TEST(RentalContractPdf, LetterheadShowsTheLogoOrTheCompanyName)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    Company withLogo = company();
    withLogo.logoBase64 = QString::fromLatin1(png().toBase64());
    const PdfProbe logo(RentalContractPdf::build(withLogo, rental(), car()));
    EXPECT_EQ(logo.imageCount(), 1);
    const auto logoWords = logo.words(1);
    ASSERT_FALSE(logoWords.empty());
    EXPECT_GT(logoWords.front().xMin, 250); // the name moved to the right of the logo

    Company broken = company();
    broken.logoBase64 = QStringLiteral("bm90IGFuIGltYWdl"); // decodes, but is no picture
    // A logo that cannot be read as a picture must give the same letterhead as no logo at all: no
    // image, and the name back at the left margin.
    for (const Company& c : {broken, company()}) {
        const PdfProbe probe(RentalContractPdf::build(c, rental(), car()));
        EXPECT_EQ(probe.imageCount(), 0);
        const auto words = probe.words(1);
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words.front().text, QStringLiteral("Ornelis"));
        EXPECT_NEAR(words.front().xMin, 48, 1);
    }
}
