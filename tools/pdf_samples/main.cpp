// Writes one sample PDF per feature of the PDF kit into a folder, for looking at the output:
//   merivane_pdf_samples --out shots/pdf
// then e.g. pdftoppm -png -r 60 shots/pdf/table.pdf shots/pdf/table
// With --invoices it writes only invoices: every layout in every language, plain and with logo,
// stamp and signature, and the import, export, pro-forma, credit-note, coupon and long cases.
// The rental contracts of the demo rent-a-car company are written as contract-<rental id>.pdf,
// with two more: one with the sample logo and a long closed one that runs to a second page.
#include "core/pdf/pdf_document.h"
#include "features/demo/domain/demo_seed.h"
#include "features/invoices/documents/invoice_pdf.h"
#include "features/invoices/domain/export_shipment.h"
#include "features/invoices/domain/import_costing.h"
#include "features/payroll/documents/hr_pdf.h"
#include "features/rentacar/documents/rental_contract_pdf.h"
#include "features/reports/documents/statements_pdf.h"
#include "features/reports/documents/table_pdf.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

using namespace merivane;

namespace {

// The default text style. It is const, so withSize(), bold() and the like give changed copies, and
// no sample can alter the look of another.
const PdfTextStyle body{};
const QColor muted(91, 96, 102), rule(213, 214, 210), accent(140, 109, 0), headFill(244, 244, 241);

// Mixes Albanian letters, Serbian Latin ones and the euro sign, so each text that uses it also
// tries glyphs beyond ASCII. The closing space keeps words apart when copies are joined, as in
// lorem + lorem.
const QString lorem = QStringLiteral(
    "Përgatitur sipas formatit të standardit, në EUR, nga ditari. Çdo faturë e lëshuar në këtë periudhë "
    "hyn në libër; vlerat janë në euro (€) dhe rrumbullakohen në cent. Račun, žiro, đak, čačak. ");

// A PNG of `size`, transparent where `draw` paints nothing.
QByteArray pngOf(const QSize& size, const std::function<void(QPainter&)>& draw)
{
    // The pixels of a new QImage are undefined, so the fill has to come before any drawing.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Painting is ended before the image is read for saving.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An ellipse at alpha 200 of 255 on a clear ground: the corners are fully transparent and the
// inside only partly, so both kinds show up on the page. It doubles as the logo wherever a sample
// has one, and as the stamp in invoiceSample().
QByteArray pngWithAlpha()
{
    return pngOf(QSize(240, 120), [](QPainter& p) {
        p.setBrush(QColor(140, 109, 0, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(10, 10, 220, 100));
    });
}

PdfDocument textSample()
{
    PdfDocument doc(PdfPageSetup::a4());
    doc.setTitle(QStringLiteral("Text"));
    doc.add(pdfText(QStringLiteral("Tekst i mbështjellë"), body.withSize(16).bold()));
    doc.addGap(6);
    doc.add(pdfText(lorem + lorem, body));
    doc.addGap(10);
    doc.add(pdfText(lorem + lorem + lorem, body, PdfAlign::justify));
    doc.addGap(10);
    // Three runs in one paragraph, differing in colour, weight and family. The spaces between them
    // belong to the runs: the first ends with one and the third starts with two.
    doc.add(std::make_shared<PdfText>(std::vector<PdfRun>{{QStringLiteral("Totali: "), body.withColor(muted)},
        {QStringLiteral("1.234,56 €"), body.bold()}, {QStringLiteral("  kod 0012-ABC"), PdfTextStyle{PdfFamily::mono, 10, 600}}}));
    doc.addGap(10);
    doc.add(pdfText(QStringLiteral("Titulli me hapësirë"), body.withSize(12.5).bold().withLetterSpacing(0.4).upper()));
    doc.addGap(6);
    doc.add(pdfRule(PdfLine{1.2, QColor(30, 33, 36)}));
    doc.addGap(6);
    doc.add(pdfRule(PdfLine{0.8, muted, true, 3, 2}));
    doc.addGap(6);
    // The two right-hand cells are given 96 points each, as their text says; the first has no
    // width of its own.
    doc.add(std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{
        {pdfText(QStringLiteral("Majtas"), body), 1},
        {pdfText(QStringLiteral("96 pt djathtas"), body, PdfAlign::right), 0, 96},
        {pdfText(QStringLiteral("96 pt djathtas"), body, PdfAlign::right), 0, 96}}, 12));
    doc.addGap(10);
    PdfBoxStyle box;
    box.fill = headFill;
    box.border = PdfLine{0.6, rule};
    box.radius = 6;
    box.padding = QMarginsF(10, 8, 10, 8);
    doc.add(std::make_shared<PdfBox>(pdfText(lorem, body.withSize(9)), box));
    doc.setFooter(QStringLiteral("Merivane · tekst"), body.withSize(7.5).withColor(muted));
    return doc;
}

PdfDocument graphicsSample()
{
    PdfDocument doc(PdfPageSetup::a4());
    doc.setTitle(QStringLiteral("Graphics"));
    // The star's ten points span 0 to 60 across and 0 to 58 down, the same size that PdfPath is
    // given below. If a point moves past those edges, that size has to follow.
    QPainterPath star;
    star.moveTo(30, 0);
    star.lineTo(38, 22);
    star.lineTo(60, 22);
    star.lineTo(42, 36);
    star.lineTo(50, 58);
    star.lineTo(30, 44);
    star.lineTo(10, 58);
    star.lineTo(18, 36);
    star.lineTo(0, 22);
    star.lineTo(22, 22);
    star.closeSubpath();
    doc.add(std::make_shared<PdfPath>(star, QSizeF(60, 58), accent));
    doc.addGap(12);
    // The picture is 240 by 120, twice as wide as high, while this box is 200 by 60, so the page
    // shows what PdfImage does when the proportions differ.
    doc.add(std::make_shared<PdfImage>(pngWithAlpha(), QSizeF(200, 60)));
    doc.addGap(12);
    // The same text is coded twice, here at medium correction and then smaller at high. A higher
    // level stores more repair data, so the second code may need more modules in less room.
    doc.add(std::make_shared<PdfQrCode>(QStringLiteral("https://example.com/verify?x=1"), 120, QrLevel::medium));
    doc.addGap(12);
    doc.add(std::make_shared<PdfQrCode>(QStringLiteral("https://example.com/verify?x=1"), 80, QrLevel::high, 2, PdfAlign::right));
    return doc;
}

// Makes both table PDFs. The rows are the same and only repeatHead differs, so the two files can
// be compared page by page.
PdfDocument tableSample(bool repeat)
{
    PdfDocument doc(PdfPageSetup::a4(true));
    doc.setTitle(QStringLiteral("Table"));
    PdfTable table;
    table.repeatHead = repeat;
    table.style = body.withSize(8.5);
    table.columns = {{24}, {24}, {13, 0, PdfAlign::right}, {13, 0, PdfAlign::right}, {13, 0, PdfAlign::right}};
    PdfTableRow head;
    // Five cells for the five columns. The rows and the total keep that count, with empty strings
    // where there is nothing to print.
    head.cells = {"Data", "Përshkrimi", "Debi", "Kredi", "Saldo"};
    head.style = body.withSize(7.5).bold().withColor(muted);
    head.fill = headFill;
    head.bottomRule = PdfLine{0.8, rule};
    table.head = head;
    for (int i = 1; i <= 300; ++i) {
        // The day runs from 01 to 28, valid in any month: i = 1 gives 02.03.2026 and i = 28 gives
        // 01.03.2026. Each 17th row takes the long text instead of a short label, so tall rows
        // fall at differing heights on the pages.
        PdfTableRow row;
        row.cells = {QStringLiteral("%1.03.2026").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
            i % 17 == 0 ? lorem : QStringLiteral("Rreshti %1").arg(i), QStringLiteral("%1,00 €").arg(i),
            QStringLiteral("–"), QStringLiteral("%1,50 €").arg(i * 3)};
        row.bottomRule = PdfLine{0.4, rule};
        table.rows.push_back(row);
    }
    PdfTableRow total;
    // Typed in, not added up: the debits 1 to 300 come to 300 × 301 / 2 = 45,150. Changing the
    // number of rows means changing this text too.
    total.cells = {"Totali", "", "45.150,00 €", "–", ""};
    total.bold = true;
    total.topRule = PdfLine{1, QColor(30, 33, 36)};
    table.rows.push_back(total);
    doc.addTable(table);
    doc.setFooter(QStringLiteral("Merivane · gjeneruar më 14.12.2026 10:00"), body.withSize(7.5).withColor(muted));
    return doc;
}

// Called with 40 and with 3 lines. The page setup is given a width and no height, so the pair
// shows how the page's length answers to its content.
PdfDocument rollSample(int lines)
{
    PdfDocument doc(PdfPageSetup::roll(226.77));
    doc.setTitle(QStringLiteral("Roll"));
    const PdfTextStyle mono{PdfFamily::mono, 8};
    doc.add(pdfText(QStringLiteral("KUPON FISKAL"), mono.bold(), PdfAlign::center));
    doc.add(pdfRule(PdfLine{0.6, Qt::black, true}));
    for (int i = 1; i <= lines; ++i)
        doc.add(std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{
            {pdfText(QStringLiteral("Artikulli %1").arg(i), mono), 1},
            {pdfText(QStringLiteral("%1,00 €").arg(i), mono, PdfAlign::right), 0, 60}}));
    doc.add(pdfRule(PdfLine{0.6, Qt::black, true}));
    return doc;
}

PdfDocument backgroundSample()
{
    // Background and margins are set on the setup before the document is made from it.
    PdfPageSetup setup = PdfPageSetup::letter();
    setup.background = QColor(250, 248, 240);
    setup.margins = QMarginsF(48, 44, 48, 40);
    PdfDocument doc(setup);
    doc.setTitle(QStringLiteral("Letter with background"));
    // Each turn ends in a page break, which puts the three headings on separate pages, so the
    // background can be looked at on more than the first.
    for (int i = 0; i < 3; ++i) {
        doc.add(pdfText(QStringLiteral("Faqja %1").arg(i + 1), body.withSize(14).bold()));
        doc.add(pdfText(lorem, body));
        doc.pageBreak();
    }
    doc.setFooter(QStringLiteral("Faqe me sfond"), body.withSize(7.5).withColor(muted));
    return doc;
}

// The base company of the statement, report, invoice and staff samples. Callers get their own copy
// and add bank details, logo or representative to it; the rental contracts use a demo company
// instead.
Company sampleCompany()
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

QByteArray statementSample()
{
    // Each line holds a label, this year's amount, last year's amount and a number for its kind:
    // here 3 goes with headings, 2 with plain lines, 1 with subtotals, 4 with blank lines and 0
    // with the result. Amounts are written out, not computed: this year, 182,345.67 less
    // 138,770.80 leaves 43,574.87. An edited line needs its subtotal and the result edited as
    // well.
    const QList<StatementPdfLine> lines{
        {QStringLiteral("Të ardhurat"), 0, 0, 3},
        {QStringLiteral("Shitjet e mallrave dhe shërbimeve"), 182345.67, 160210.4, 2},
        {QStringLiteral("Të ardhura të tjera"), 0, 1250.5, 2},
        {QStringLiteral("Gjithsej të ardhurat"), 182345.67, 161460.9, 1},
        {QString(), 0, 0, 4},
        {QStringLiteral("Shpenzimet"), 0, 0, 3},
        {QStringLiteral("Kostoja e mallrave të shitura"), -98200, -90110.25, 2},
        {QStringLiteral("Pagat dhe kontributet"), -36450, -33900, 2},
        {QStringLiteral("Amortizimi"), -4120.8, -3987.6, 2},
        {QStringLiteral("Gjithsej shpenzimet"), -138770.8, -128, 1},
        {QString(), 0, 0, 4},
        {QStringLiteral("Fitimi para tatimit"), 43574.87, 33462.9, 0},
    };
    // build() is asynchronous; waitFor() runs an event loop until the bytes are there, which lets
    // the samples be plain functions. It also means the application object must exist before they
    // are called.
    return QCoro::waitFor(StatementsPdf::build(sampleCompany(), QStringLiteral("2026"),
        QStringLiteral("Përgatitur sipas formatit të Standardit të Kontabilitetit të Kosovës dhe SNRF për NVM, në EUR, nga ditari."),
        QStringLiteral("2025"), lines, QStringLiteral("Pasqyra e të ardhurave")));
}

// `columns` counts the date and description too, which are added whatever its value, so less than
// 2 still gives two columns.
QByteArray reportTableSample(int columns, int rows)
{
    ReportTable t;
    t.title = QStringLiteral("Kartela e partnerit");
    t.subtitle = QStringLiteral("Alfa Trade SH.P.K. · 01.01.2026 – 31.12.2026");
    t.columns.push_back(ReportColumn{QStringLiteral("Data"), ColumnKind::date, {}});
    t.columns.push_back(ReportColumn{QStringLiteral("Përshkrimi"), ColumnKind::text, {}});
    // Every fourth index is a number column and the rest are money: with 6 columns that is index 4
    // alone, with 13 it is 4, 8 and 12. Titles count from 1, so index 2 is "Shuma 1".
    for (int c = 2; c < columns; ++c)
        t.columns.push_back(ReportColumn{QStringLiteral("Shuma %1").arg(c - 1), c % 4 == 0 ? ColumnKind::number : ColumnKind::money, {}});
    for (int r = 0; r < rows; ++r) {
        ReportRow row{QDate(2026, 1, 1).addDays(r * 3), QStringLiteral("Fatura F-%1 për shërbime këshillimi, çështje të tatimit").arg(r + 1)};
        // Repeats the c % 4 test of the columns, so whole numbers land in number columns and
        // doubles in money ones; change both together. Each fifth row has zero amounts, and the
        // rest mix signs: row 1 gives 12.5 - 80 = -67.5 at index 2, row 7 gives 7.5.
        for (int c = 2; c < columns; ++c)
            row.push_back(c % 4 == 0 ? ReportCell(qint64(r * c)) : ReportCell(r % 5 == 0 ? 0.0 : r * 12.5 - c * 40));
        t.rows.push_back(row);
    }
    // The total row also starts with two cells, label and blank, to stay level with the columns.
    // Its figures are invented and are not the sum of the rows.
    ReportRow total{QStringLiteral("Totali"), QString()};
    for (int c = 2; c < columns; ++c)
        total.push_back(12345.67 * c);
    t.total = total;
    return QCoro::waitFor(TablePdf::build(t, sampleCompany(), QStringLiteral("Merivane · gjeneruar më 14.12.2026 10:00")));
}

// An issued sales invoice that has a stamp and a fiscal coupon in each call; layout, length,
// language and logo vary. invoiceCaseSample() is the fuller counterpart, where those are switched
// per case.
QByteArray invoiceSample(const QString& layout, int lines, const QString& language, bool withLogo)
{
    Company c = sampleCompany();
    c.invoiceDesign.layout = layout;
    c.bankName = QStringLiteral("Banka Ekonomike");
    c.iban = QStringLiteral("XK051212012345678906");
    c.invoiceFooter = QStringLiteral("Ju faleminderit për bashkëpunimin!");
    if (withLogo)
        c.logoBase64 = QString::fromLatin1(pngWithAlpha().toBase64());
    c.stampBase64 = QString::fromLatin1(pngWithAlpha().toBase64());
    Invoice invoice;
    invoice.number = QStringLiteral("F-2026-0042");
    invoice.partnerName = QStringLiteral("Alfa Trade SH.P.K.");
    invoice.date = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    invoice.dueDate = QDateTime(QDate(2026, 3, 20), QTime(0, 0));
    invoice.status = InvoiceStatus::issued;
    invoice.note = QStringLiteral("Pagesa brenda 15 ditëve.");
    // Quantity, discount and VAT rate follow cycles of 3, 4 and 2, so they mix differently from
    // line to line. A discount falls on indexes 0, 4, 8 and so on, which are even, so discounted
    // lines have the standard rate and reduced ones have no discount.
    for (int i = 0; i < lines; ++i) {
        InvoiceLine line;
        line.description = QStringLiteral("Shërbim këshillimi për çështje tatimore, muaji %1").arg(i + 1);
        line.quantity = i % 3 + 1;
        line.unitPrice = 40 + i;
        line.discountPercent = i % 4 == 0 ? 10 : 0;
        line.vatRate = i % 2 == 0 ? VatRate::standard : VatRate::reduced;
        invoice.lines.push_back(line);
    }
    Partner partner;
    partner.address = QStringLiteral("Rr. Dardania 4");
    partner.city = QStringLiteral("Prishtinë");
    partner.nui = QStringLiteral("811999888");
    FiscalCoupon coupon;
    coupon.couponId = 45678;
    coupon.verificationNo = QStringLiteral("A1B2-C3D4");
    coupon.qrCode = QStringLiteral("https://example.com/verify?iic=A1B2C3D4&tin=810000123");
    return QCoro::waitFor(InvoicePdf::build(c, invoice, lookupAppL10n(language), partner, coupon));
}

// A round company stamp and a handwritten-looking signature, as a company uploads them.
QString stampImage()
{
    // Both rings are centred on (120, 120): 12 + 216 / 2 and 40 + 160 / 2. The text is centred in
    // the inner ring's square, so its size must leave two lines within 160 pixels.
    return QString::fromLatin1(pngOf(QSize(240, 240), [](QPainter& p) {
        p.setPen(QPen(QColor(30, 60, 160), 8));
        p.drawEllipse(QRectF(12, 12, 216, 216));
        p.setPen(QPen(QColor(30, 60, 160), 4));
        p.drawEllipse(QRectF(40, 40, 160, 160));
        QFont font = p.font();
        font.setPixelSize(26);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(40, 40, 160, 160), Qt::AlignCenter, QStringLiteral("DARDANIA\nPRIZREN"));
    }).toBase64());
}

QString signatureImage()
{
    // Each curve starts where the last one ended, which makes one unbroken stroke. The painter has
    // no brush set, so the path is drawn as a line and not filled. The end points keep 10 pixels
    // from the left and right edges, leaving room for the pen's width and round caps.
    return QString::fromLatin1(pngOf(QSize(360, 120), [](QPainter& p) {
        QPainterPath path;
        path.moveTo(10, 90);
        path.cubicTo(60, 10, 90, 110, 130, 50);
        path.cubicTo(160, 10, 190, 100, 230, 60);
        path.cubicTo(260, 30, 300, 90, 350, 40);
        p.setPen(QPen(QColor(20, 20, 60), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    }).toBase64());
}

// One invoice to print. The cases are written as positional lists, so the order of the fields
// matters, and a field added in the middle would shift the values after it. The defaults give a
// local sale of six lines without pictures or coupon.
struct InvoiceCase {
    // Becomes part of the file name, so it must be unique; a repeated name would overwrite the
    // earlier PDF. It also decides whether the invoice is a pro-forma.
    QString name;
    QString layout;
    QString language;
    bool logo = false;
    bool stamp = false;
    bool signature = false;
    DocType type = DocType::saleLocal;
    int lines = 6;
    bool coupon = false;
};

// One invoice per case: the layouts in each language with and without logo, stamp and signature,
// and the document types that print facts or totals of their own.
QByteArray invoiceCaseSample(const InvoiceCase& k)
{
    Company c = sampleCompany();
    c.invoiceDesign.layout = k.layout;
    c.bankName = QStringLiteral("Banka Ekonomike");
    c.iban = QStringLiteral("XK051212012345678906");
    c.invoiceFooter = QStringLiteral("Ju faleminderit për bashkëpunimin!");
    c.phone = QStringLiteral("+383 44 123 456");
    c.email = QStringLiteral("zyra@dardania-tregti.com");
    if (k.logo)
        c.logoBase64 = QString::fromLatin1(pngWithAlpha().toBase64());
    if (k.stamp)
        c.stampBase64 = stampImage();
    if (k.signature)
        c.signatureBase64 = signatureImage();
    // Kind, number prefix, quantity sign and any fixed VAT rate come from the document type, so a
    // case has to name only its type.
    const DocTypeInfo& info = infoOf(k.type);
    Invoice invoice;
    invoice.kind = info.kind;
    invoice.docType = k.type;
    invoice.number = info.prefix + QStringLiteral("2026-0042");
    invoice.partnerName = QStringLiteral("Alfa Trade SH.P.K.");
    invoice.date = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    invoice.dueDate = QDateTime(QDate(2026, 3, 20), QTime(0, 0));
    invoice.status = InvoiceStatus::issued;
    invoice.note = QStringLiteral("Pagesa brenda 15 ditëve.");
    // Pro-formas are told by the case's name, not by a type: "classic-en-proforma" keeps the
    // default local sale but becomes a draft with an opening text. Renaming such a case changes
    // its document.
    if (k.name.contains(QStringLiteral("proforma"))) {
        invoice.status = InvoiceStatus::draft;
        invoice.intro = QStringLiteral("PRO-FATURË për furnizimin e muajit prill");
    }
    for (int i = 0; i < k.lines; ++i) {
        InvoiceLine line;
        line.id = QStringLiteral("l%1").arg(i);
        line.description = QStringLiteral("Shërbim këshillimi për çështje tatimore, muaji %1").arg(i + 1);
        // The unsigned quantities run 1, 2, 3 and start over; a type whose sign is -1 turns them
        // into -1, -2, -3.
        line.quantity = info.sign * (i % 3 + 1);
        line.unitPrice = 40 + i;
        line.discountPercent = i % 4 == 0 ? 10 : 0;
        // A type with a fixed rate has it on each line; otherwise the two rates alternate.
        line.vatRate = info.fixedVat.value_or(i % 2 == 0 ? VatRate::standard : VatRate::reduced);
        invoice.lines.push_back(line);
    }
    // Import and export facts both go into `extra`, each replacing it whole. A case has one type,
    // so only one of the two blocks can run.
    if (k.type == DocType::purchaseImport) {
        ImportCosting costing;
        costing.dudNumber = QStringLiteral("R-2026-11873");
        costing.dudDate = QDate(2026, 3, 3);
        costing.supplierInvoiceDate = QDate(2026, 2, 26);
        costing.rate = 1.085;
        costing.transport = 120;
        costing.dutyPercent = 10;
        invoice.extra = costing.toExtra();
    }
    if (k.type == DocType::saleExport) {
        ExportShipment shipment;
        shipment.dudNumber = QStringLiteral("E-2026-00451");
        shipment.dudDate = QDate(2026, 3, 5);
        shipment.netWeight = 1250;
        shipment.grossWeight = 1310.5;
        shipment.packages = 3;
        shipment.plate = QStringLiteral("01-234-AB");
        shipment.container = QStringLiteral("MSCU 123456-7");
        invoice.extra = shipment.toExtra();
    }
    Partner partner;
    partner.address = QStringLiteral("Rr. Dardania 4");
    partner.city = QStringLiteral("Prishtinë");
    partner.nui = QStringLiteral("811999888");
    // Left empty unless the case asks for a coupon. It is given a value before its fields are set,
    // since an empty optional has nothing to write into.
    std::optional<FiscalCoupon> coupon;
    if (k.coupon) {
        coupon = FiscalCoupon();
        coupon->couponId = 45678;
        coupon->verificationNo = QStringLiteral("A1B2-C3D4");
        coupon->qrCode = QStringLiteral("https://example.com/verify?iic=A1B2C3D4&tin=810000123");
    }
    return QCoro::waitFor(InvoicePdf::build(c, invoice, lookupAppL10n(k.language), partner, coupon));
}

// Three layouts in three languages, each plain and branded, make 18 cases; the twelve after them
// try single features without multiplying the grid.
std::vector<InvoiceCase> invoiceCases()
{
    std::vector<InvoiceCase> cases;
    for (const QString& layout : {QStringLiteral("classic"), QStringLiteral("band"), QStringLiteral("minimal")})
        for (const QString& language : {QStringLiteral("sq"), QStringLiteral("en"), QStringLiteral("sr")}) {
            cases.push_back({layout + QLatin1Char('-') + language + QStringLiteral("-plain"), layout, language});
            // The three flags are logo, stamp and signature, in that order.
            cases.push_back({layout + QLatin1Char('-') + language + QStringLiteral("-branded"), layout, language, true, true, true});
        }
    cases.push_back({QStringLiteral("classic-sq-stamp-only"), QStringLiteral("classic"), QStringLiteral("sq"), false, true, false});
    // The logo is on here as well; what this case leaves out is the stamp.
    cases.push_back({QStringLiteral("band-en-signature-only"), QStringLiteral("band"), QStringLiteral("en"), true, false, true});
    cases.push_back({QStringLiteral("classic-sq-import"), QStringLiteral("classic"), QStringLiteral("sq"), false, false, false, DocType::purchaseImport});
    cases.push_back({QStringLiteral("band-en-export"), QStringLiteral("band"), QStringLiteral("en"), true, true, true, DocType::saleExport});
    cases.push_back({QStringLiteral("minimal-sr-export"), QStringLiteral("minimal"), QStringLiteral("sr"), false, false, false, DocType::saleExport});
    cases.push_back({QStringLiteral("classic-en-proforma"), QStringLiteral("classic"), QStringLiteral("en"), true, false, false});
    cases.push_back({QStringLiteral("band-sr-proforma"), QStringLiteral("band"), QStringLiteral("sr"), false, true, true});
    cases.push_back({QStringLiteral("classic-sq-credit-note"), QStringLiteral("classic"), QStringLiteral("sq"), false, true, true, DocType::creditNote});
    cases.push_back({QStringLiteral("minimal-en-credit-note"), QStringLiteral("minimal"), QStringLiteral("en"), true, false, false, DocType::creditNote});
    // The type and the six lines are the defaults, spelled out only because the coupon flag comes
    // after them.
    cases.push_back({QStringLiteral("classic-sq-coupon"), QStringLiteral("classic"), QStringLiteral("sq"), true, true, true, DocType::saleLocal, 6, true});
    // 70 lines, with all three pictures and the coupon, to see how a long table and what follows
    // it are spread over pages.
    cases.push_back({QStringLiteral("band-sr-long"), QStringLiteral("band"), QStringLiteral("sr"), true, true, true, DocType::saleLocal, 70, true});
    cases.push_back({QStringLiteral("classic-en-long"), QStringLiteral("classic"), QStringLiteral("en"), false, true, true, DocType::saleLocal, 45});
    return cases;
}

// The demo rentals with their cars, under the demo company that rents them out.
std::vector<std::pair<QString, QByteArray>> contractSamples()
{
    // The demo data is asked for as of today, so these contracts can differ from one day to the
    // next, unlike samples with written dates. The same day goes to companies, fleet and rentals
    // to keep them in step.
    const QDate today = QDate::currentDate();
    std::optional<Company> company;
    for (const Company& c : DemoSeed::companies(today))
        if (c.id == DemoSeed::consultingCompanyId())
            company = c;
    // Without the demo company there is no one to rent the cars out, and the run goes on without
    // contracts.
    if (!company)
        return {};
    const QList<FixedAsset> fleet = DemoSeed::fleet(today);
    // Finds a rental's car by its asset id. An unknown id gives an empty asset, so the contract is
    // still made, with nothing filled in about the car.
    auto carOf = [&](const VehicleRental& r) {
        for (const FixedAsset& car : fleet)
            if (car.id == r.assetId)
                return car;
        return FixedAsset();
    };
    std::vector<std::pair<QString, QByteArray>> contracts;
    const QList<VehicleRental> rentals = DemoSeed::rentals(today);
    for (const VehicleRental& r : rentals)
        contracts.emplace_back(QStringLiteral("contract-") + r.id, RentalContractPdf::build(*company, r, carOf(r)));
    // Both extra contracts start from the first rental, and first() must not be called on an empty
    // list.
    if (rentals.isEmpty())
        return contracts;

    Company withLogo = *company;
    withLogo.logoBase64 = QString::fromLatin1(pngWithAlpha().toBase64());
    // A copy, so the changes stay out of `rentals` and the closed contract below starts again from
    // the demo values. The two extras come to 6 + 4.5 = 10.5.
    VehicleRental open = rentals.first();
    open.discountPercent = 10;
    open.discountNote = QStringLiteral("Klient i rregullt");
    open.extrasItems = {{QStringLiteral("Ulëse fëmije"), 6}, {QStringLiteral("Zinxhirë"), 4.5}};
    open.secondDriver = QStringLiteral("Drita Provaj");
    contracts.emplace_back(QStringLiteral("contract-logo"), RentalContractPdf::build(withLogo, open, carOf(open)));

    VehicleRental closed = rentals.first();
    closed.status = RentalStatus::closed;
    // Three hours past the due time, so the contract shows a late return.
    closed.returnedAt = closed.dueAt.addSecs(3 * 3600);
    // Reads the first rental's starting mileage without a check, so that rental must have one.
    // From 50,000 km the return would be 50,842.
    closed.kmIn = *closed.kmOut + 842;
    closed.fuelIn = QStringLiteral("1/2");
    closed.conditionIn = QStringLiteral("Gërvishtje e vogël në derën e pasme");
    closed.extras = 35;
    closed.extrasNote = QStringLiteral("Karburant, pastrim");
    // Twelve extras priced 2.5, 5 and so on up to 30, 195 in all. Together with the note repeated
    // six times they supply the length this sample is for.
    for (int i = 1; i <= 12; ++i)
        closed.extrasItems.append({QStringLiteral("Shtesa e rezervuar %1").arg(i), 2.5 * i});
    closed.note = QStringLiteral("Klienti e merr veturën në aeroport dhe e kthen në qendër të qytetit. ").repeated(6).trimmed();
    contracts.emplace_back(QStringLiteral("contract-long"), RentalContractPdf::build(*company, closed, carOf(closed)));
    return contracts;
}

// The employee of both contracts and the leave form. Only a fixed-term contract gets an end date;
// for the other kind it stays unset.
Employee hrSampleEmployee(ContractKind kind)
{
    Employee e;
    e.id = QStringLiteral("e1");
    e.name = QStringLiteral("Drita Gashi");
    e.personalNumber = QStringLiteral("1234567890");
    e.position = QStringLiteral("Kontabiliste");
    e.address = QStringLiteral("Rr. Adem Jashari 7, Prizren");
    e.grossSalary = 987.65;
    e.startDate = QDateTime(QDate(2014, 6, 2), QTime(0, 0));
    e.contractSignedOn = QDateTime(QDate(2025, 1, 10), QTime(0, 0));
    e.contractKind = kind;
    if (kind == ContractKind::fixed)
        e.endDate = QDateTime(QDate(2026, 12, 31), QTime(0, 0));
    e.probation = QStringLiteral("3 muaj");
    return e;
}

// Adds a representative to the sample company, which has none. The last argument is a written
// date, so the contract does not depend on the day of the run.
QByteArray contractSample(ContractKind kind)
{
    Company c = sampleCompany();
    c.representative = QStringLiteral("Arben Krasniqi");
    return QCoro::waitFor(HrPdf::employmentContract(c, hrSampleEmployee(kind), QDateTime(QDate(2026, 3, 1), QTime(0, 0))));
}

// The caller chooses the note, so the same request can be printed with a short one and with one of
// thousands of characters.
QByteArray leaveSample(const QString& note)
{
    LeaveRequest r;
    r.employeeName = QStringLiteral("Drita Gashi");
    r.kind = LeaveKind::annual;
    r.status = LeaveStatus::modified;
    r.from = QDateTime(QDate(2025, 7, 7), QTime(0, 0));
    r.to = QDateTime(QDate(2025, 7, 18), QTime(0, 0));
    // Set by hand, not worked out from the dates: 7 to 18 July 2025 is two weeks from Monday to
    // Friday, ten working days.
    r.days = 10;
    r.note = note;
    r.decisionNote = QStringLiteral("Miratohet nga 14.07.2025 për shkak të inventarit.");
    r.requestedOn = QDateTime(QDate(2025, 6, 20), QTime(0, 0));
    r.decidedOn = QDateTime(QDate(2025, 6, 23), QTime(0, 0));
    return QCoro::waitFor(HrPdf::leave(sampleCompany(), hrSampleEmployee(ContractKind::indefinite), r));
}

} // namespace

int main(int argc, char** argv)
{
    // Has to happen before the application object is made, since that is when Qt picks its
    // platform. Offscreen needs no display; a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("out"), QStringLiteral("Folder for the PDFs."), QStringLiteral("dir"), QStringLiteral(".")});
    parser.addOption({QStringLiteral("invoices"), QStringLiteral("Only the invoices: each layout and language, with and without logo, stamp and signature, and the document types with facts of their own.")});
    // Prints the help or an error and ends the program itself, so nothing is written in those
    // cases.
    parser.process(app);
    const QDir dir(parser.value(QStringLiteral("out")));
    // Creates missing parent folders too, and leaves an existing folder as it is.
    QDir().mkpath(dir.path());
    // A run of its own: it returns before any other sample is built.
    if (parser.isSet(QStringLiteral("invoices"))) {
        for (const InvoiceCase& k : invoiceCases()) {
            QFile file(dir.filePath(QStringLiteral("invoice-") + k.name + QStringLiteral(".pdf")));
            // The file is opened first and the invoice built only if that worked. A failure ends
            // the run with 1 and leaves the PDFs written so far.
            if (!file.open(QIODevice::WriteOnly) || file.write(invoiceCaseSample(k)) < 0) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(file.fileName()));
                return 1;
            }
            std::printf("%s\n", qPrintable(file.fileName()));
        }
        return 0;
    }
    // Kept as documents, not bytes, because the last loop prints their page counts as well as
    // rendering them.
    const std::vector<std::pair<QString, PdfDocument>> samples{
        {QStringLiteral("text"), textSample()},
        {QStringLiteral("graphics"), graphicsSample()},
        {QStringLiteral("table"), tableSample(false)},
        {QStringLiteral("table-repeated-head"), tableSample(true)},
        {QStringLiteral("roll-40"), rollSample(40)},
        {QStringLiteral("roll-3"), rollSample(3)},
        {QStringLiteral("letter-background"), backgroundSample()},
    };
    // These are finished bytes already. Both lists are built in full before the first file is
    // written, so the run is silent until then.
    std::vector<std::pair<QString, QByteArray>> reports{
        {QStringLiteral("statement"), statementSample()},
        {QStringLiteral("report-table-6"), reportTableSample(6, 40)},
        {QStringLiteral("report-table-13"), reportTableSample(13, 70)},
        {QStringLiteral("invoice-classic"), invoiceSample(QStringLiteral("classic"), 6, QStringLiteral("sq"), false)},
        {QStringLiteral("invoice-band-logo"), invoiceSample(QStringLiteral("band"), 6, QStringLiteral("en"), true)},
        {QStringLiteral("invoice-minimal-long"), invoiceSample(QStringLiteral("minimal"), 40, QStringLiteral("sr"), false)},
        {QStringLiteral("employment-contract-fixed"), contractSample(ContractKind::fixed)},
        {QStringLiteral("employment-contract-indefinite"), contractSample(ContractKind::indefinite)},
        {QStringLiteral("leave-form"), leaveSample(QStringLiteral("Pushim familjar në bregdet."))},
        {QStringLiteral("leave-form-long-note"), leaveSample(QStringLiteral("Udhëtim familjar. ").repeated(280))},
    };
    // Moved, not copied, since the returned list is dropped after the loop.
    for (auto& contract : contractSamples())
        reports.push_back(std::move(contract));
    for (const auto& [name, bytes] : reports) {
        QFile file(dir.filePath(name + QStringLiteral(".pdf")));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        std::printf("%s\n", qPrintable(file.fileName()));
    }
    // The PDF kit's own samples come last, so a failure among the reports above means none of
    // these are written.
    for (const auto& [name, doc] : samples) {
        QFile file(dir.filePath(name + QStringLiteral(".pdf")));
        if (!file.open(QIODevice::WriteOnly) || file.write(doc.render()) < 0) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        std::printf("%s: %d pages\n", qPrintable(file.fileName()), doc.pageCount());
    }
    return 0;
}
