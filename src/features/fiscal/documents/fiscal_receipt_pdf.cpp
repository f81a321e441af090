/*
 * Lays out a fiscal coupon as a narrow till receipt and renders it to PDF bytes. The add functions
 * append their blocks to one shared document, and document calls them in printing order: head,
 * title, items, totals, verification. Build renders that document on the calling thread, while
 * buildInBackground runs build on a worker with its own copies of the data and brings a failure
 * back as text. Amounts stay whole numbers until money or unitPrice turns them into text.
 */
#include "features/fiscal/documents/fiscal_receipt_pdf.h"

#include "core/async/errors.h"
#include "core/pdf/pdf_document.h"
#include "core/utils/formats.h"
#include "features/fiscal/domain/receipt_texts.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <variant>

namespace merivane {

namespace {

// PDF points, 72 to the inch: 80 / 25.4 * 72 = 226.77. With both margins taken off, 198.43 points
// are left for the content.
constexpr double pageWidth = 226.77; // 80 mm
constexpr double margin = 14.17;     // 5 mm

PdfTextStyle mono(double size, bool bold = false)
{
    PdfTextStyle style;
    style.family = PdfFamily::mono;
    style.size = size;
    style.weight = bold ? 600 : 400;
    style.color = Qt::black;
    return style;
}


// A dashed rule with 3 pt of room above and below.
void addRule(PdfDocument& doc)
{
    PdfLine line;
    line.weight = 0.5;
    line.color = Qt::black;
    line.dashed = true;
    line.dash = 3;
    line.space = 3;
    doc.addGap(3);
    doc.add(pdfRule(line));
    doc.addGap(3);
}

// A label at the left and its value at the right edge. The typeface is monospaced, so sharing the
// width by the number of characters keeps both on one line whenever they fit together.
PdfBlockPtr labelLine(const QString& label, const QString& value, const PdfTextStyle& style)
{
    // A label of 14 characters and a value of 6 share the width 14 to 6, that is 70 and 30
    // percent. The minimum of 1 keeps an empty text from getting a share of zero.
    return std::make_shared<PdfRowBlock>(std::vector<PdfRowCell> {
                                             {pdfText(label, style), double(std::max<qsizetype>(label.size(), 1))},
                                             {pdfText(value, style, PdfAlign::right), double(std::max<qsizetype>(value.size(), 1))},
                                         },
                                         4);
}

// A code outside 1 to 4 still gets a name, so no payment is left without a line on the receipt.
QString paymentName(const ReceiptTexts& t, int type)
{
    switch (type) {
    case 1: return t(QStringLiteral("payCash"));
    case 2: return t(QStringLiteral("payCard"));
    case 3: return t(QStringLiteral("payVoucher"));
    case 4: return t(QStringLiteral("payCheque"));
    default: return t(QStringLiteral("payOther"));
    }
}

void addHead(PdfDocument& doc, const ReceiptTexts& t, const Company& company, const FiscalDevice& device)
{
    if (company.hasLogo()) {
        // A logo that is malformed or too large for the image reader decodes to nothing and is left out.
        if (const std::optional<QByteArray> bytes = company.logoBytes(); bytes && !bytes->isEmpty()) {
            auto logo = std::make_shared<PdfImage>(*bytes, QSizeF(120, 36), PdfAlign::center);
            if (!logo->isNull()) {
                doc.add(logo);
                doc.addGap(4);
            }
        }
    }
    const PdfTextStyle head = mono(7.5);
    const auto line = [&](const char* key, const QString& value) {
        doc.add(pdfText(t(QLatin1String(key)) + QStringLiteral(": ") + value, head, PdfAlign::center));
    };
    line("taxpayer", company.name);
    // The taxpayer's name stands in for a missing trade name, so this line is printed in any case,
    // unlike the address, city, phone and VAT lines, which are left out when empty.
    line("unitName", company.tradeName.isEmpty() ? company.name : company.tradeName);
    line("unitNo", QString::number(device.branchId));
    if (!company.address.isEmpty())
        line("unitAddress", company.address);
    if (!company.city.isEmpty())
        line("city", company.city);
    if (!company.phone.isEmpty())
        line("phone", company.phone);
    // The fiscal number comes first; the NUI is printed only when there is none.
    line("nfNui", company.fiscalNumber.isEmpty() ? company.nui : company.fiscalNumber);
    if (!company.vatNumber.isEmpty())
        line("vatNo", company.vatNumber);
}

void addReceiptTitle(PdfDocument& doc, const ReceiptTexts& t, bool copy, const FiscalCoupon& coupon,
                     const FiscalDevice& device, const std::optional<FiscalCoupon>& referenced)
{
    if (!device.operatorId.isEmpty())
        doc.add(pdfText(t(QStringLiteral("employee")) + QStringLiteral(": ") + device.operatorId, mono(7), PdfAlign::right));
    const bool cancel = coupon.type == u"cancel";
    const bool isReturn = coupon.type == u"return";
    // A type that is neither "cancel" nor "return" gets the title of an ordinary fiscal coupon.
    const QString title = cancel ? t(QStringLiteral("cancelled")) : isReturn ? t(QStringLiteral("returned")) : t(QStringLiteral("fiscal"));
    doc.add(pdfText(title, mono(cancel ? 10.5 : 12, true), PdfAlign::center));
    if (copy)
        doc.add(pdfText(t(QStringLiteral("copy")), mono(9, true), PdfAlign::center));
    if (coupon.isOffline())
        doc.add(pdfText(t(QStringLiteral("offline")), mono(9, true), PdfAlign::center));
    if (cancel) {
        // With the cancelled coupon at hand its daily number and time are printed; without it only
        // the reference number kept on this coupon is known, and the date is left out.
        QString reference = t(QStringLiteral("refNo")) + QLatin1Char(' ') + zeroPadded(referenced ? referenced->dailyNo : coupon.referenceNo, 4);
        if (referenced)
            reference += QLatin1Char(' ') + t(QStringLiteral("refDate")) + QStringLiteral(": ") + FiscalReceiptPdf::stamp(referenced->issuedAt);
        doc.add(pdfText(reference, mono(7, true)));
        if (!coupon.reason.isEmpty())
            doc.add(pdfText(t(QStringLiteral("cancelReason")) + QStringLiteral(": ") + coupon.reason, mono(7, true)));
    }
    // A reference of 0 means that no sale coupon is known, and the line is left out. The number is
    // padded to ten digits, as the coupon's own number is further down, so the two can be
    // compared.
    if (isReturn && coupon.referenceNo > 0)
        doc.add(pdfText(t(QStringLiteral("returns")) + QLatin1Char(' ') + zeroPadded(coupon.referenceNo, 10), mono(7), PdfAlign::center));
}

void addItems(PdfDocument& doc, const ReceiptTexts& t, const FiscalCoupon& coupon)
{
    const PdfTextStyle headStyle = mono(7, true);
    // Shares of 5, 4 and 3 out of twelve. The item rows below must use the same three, or their
    // figures no longer stand under these headings.
    doc.add(std::make_shared<PdfRowBlock>(std::vector<PdfRowCell> {
        {pdfText(t(QStringLiteral("item")), headStyle), 5},
        {pdfText(t(QStringLiteral("qtyPrice")), headStyle, PdfAlign::center), 4},
        {pdfText(t(QStringLiteral("amount")), headStyle, PdfAlign::right), 3},
    }));
    addRule(doc);
    const PdfTextStyle row = mono(7.5);
    for (const FiscalItem& item : coupon.items) {
        // The name has a line to itself across the full width; the figures follow on the next one,
        // whose first cell stays empty. A quantity of 2, a price of 15000 and a total of 300 print
        // as "2 X 1.50" and "3.00 A".
        doc.add(pdfText(item.name.toUpper(), mono(7.5, true)));
        const QString letter = item.taxRate.isEmpty() ? QStringLiteral("A") : item.taxRate;
        doc.add(std::make_shared<PdfRowBlock>(std::vector<PdfRowCell> {
            {nullptr, 5},
            {pdfText(FiscalReceiptPdf::quantity(item.quantity) + QStringLiteral(" X ") + FiscalReceiptPdf::unitPrice(item.price), row,
                     PdfAlign::center),
             4},
            {pdfText(FiscalReceiptPdf::money(item.total) + QLatin1Char(' ') + letter, row, PdfAlign::right), 3},
        }));
    }
}

void addTotals(PdfDocument& doc, const ReceiptTexts& t, const FiscalCoupon& coupon)
{
    const QString euro = QStringLiteral(" €");
    doc.add(labelLine(t(QStringLiteral("totalToPay")), FiscalReceiptPdf::money(coupon.total) + euro, mono(10.5, true)));
    const PdfTextStyle line = mono(7.5);
    for (const FiscalPayment& payment : coupon.payments) {
        QString value = paymentName(t, payment.type);
        // A single payment shows only its method. From two on each shows its amount too, since the
        // total above does not tell how it was split.
        if (coupon.payments.size() >= 2)
            value += QLatin1Char(' ') + FiscalReceiptPdf::money(payment.amount) + euro;
        doc.add(labelLine(t(QStringLiteral("paymentMethod")), value, line));
    }
    for (const FiscalTaxGroup& group : coupon.taxGroups)
        doc.add(labelLine(t.taxGroup(group.taxRate), FiscalReceiptPdf::money(group.totalTax) + euro, line));
    doc.add(labelLine(t(QStringLiteral("totalNoVat")), FiscalReceiptPdf::money(coupon.totalNoTax) + euro, line));
    // The discount is stored as a positive number of cents and the minus is put in front here: 150
    // prints as -1.50 €.
    if (coupon.totalDiscount > 0)
        doc.add(labelLine(t(QStringLiteral("discount")), QStringLiteral("-") + FiscalReceiptPdf::money(coupon.totalDiscount) + euro, line));
}

void addVerification(PdfDocument& doc, const ReceiptTexts& t, const Company& company, const FiscalCoupon& coupon,
                     const FiscalDevice& device)
{
    // This function draws its own rule, which is why document adds none between the totals and
    // this part.
    addRule(doc);
    // Counts the item lines, not the pieces: one line with a quantity of 3 counts as 1.
    doc.add(pdfText(t(QStringLiteral("items")) + QStringLiteral(" - ") + QString::number(coupon.items.size()), mono(7), PdfAlign::right));
    doc.add(pdfText(zeroPadded(coupon.couponId, 10), mono(7)));
    doc.add(labelLine(t(QStringLiteral("dateTime")), FiscalReceiptPdf::stamp(coupon.issuedAt), mono(7.5)));
    doc.add(labelLine(t(QStringLiteral("sefId")), device.sefIdentifier(), mono(7.5)));
    doc.add(pdfText(QStringLiteral("NUIKF: ") + coupon.verificationNo, mono(7.5, true)));
    if (coupon.transactionNo)
        doc.add(labelLine(t(QStringLiteral("atkTx")), *coupon.transactionNo, mono(6.5)));
    doc.add(pdfText(t(QStringLiteral("dailyNo")) + QLatin1Char(' ') + zeroPadded(coupon.dailyNo, 4), mono(7), PdfAlign::center));
    doc.addGap(4);
    // Throws when the text cannot be held by a QR code: the receipt is not produced then.
    doc.add(std::make_shared<PdfQrCode>(coupon.qrCode, 120, QrLevel::medium, 2, PdfAlign::center));
    doc.addGap(4);
    const std::optional<QByteArray> emblem = FiscalReceiptPdf::fiscalLogo();
    std::shared_ptr<PdfImage> image;
    if (emblem) {
        // An emblem that was read but cannot be decoded is dropped again, so the test below treats
        // it like one that is absent, and the drawn shield with its caption takes its place.
        image = std::make_shared<PdfImage>(*emblem, QSizeF(51.02, 25.51), PdfAlign::center); // 18 × 9 mm
        if (image->isNull())
            image.reset();
    }
    if (image) {
        doc.add(image);
    } else {
        doc.add(std::make_shared<PdfPath>(FiscalReceiptPdf::shield(), QSizeF(30, 34), Qt::black, PdfAlign::center));
        doc.addGap(2);
        doc.add(pdfText(QStringLiteral("RKS / MF"), mono(8, true), PdfAlign::center));
    }
    doc.add(pdfText(QStringLiteral("e-kuponi"), mono(7), PdfAlign::center));
    doc.add(pdfText(t(QStringLiteral("thanks")), mono(7), PdfAlign::center));
    if (!company.invoiceFooter.isEmpty())
        doc.add(pdfText(company.invoiceFooter, mono(6.5), PdfAlign::center));
}

} // namespace

QString FiscalReceiptPdf::money(qint64 cents)
{
    // The sign is split off first because -5 / 100 is 0 and would lose it: -5 gives "-0.05" and
    // 123456 gives "1234.56". The cents are padded to two digits, and no locale is applied, so the
    // separator is a point everywhere.
    const qint64 whole = std::abs(cents);
    return QStringLiteral("%1%2.%3").arg(cents < 0 ? QStringLiteral("-") : QString()).arg(whole / 100).arg(whole % 100, 2, 10, QLatin1Char('0'));
}

QString FiscalReceiptPdf::unitPrice(qint64 tenThousandths)
{
    // Rounded to the cent, halves away from zero: 45000 is 4.50, 12345 is 1.23.
    const qint64 cents = tenThousandths >= 0 ? (tenThousandths + 50) / 100 : -((-tenThousandths + 50) / 100);
    return money(cents);
}

QString FiscalReceiptPdf::quantity(double value)
{
    // Whole quantities print without decimals, others with two: 3.0 is "3" and 1.5 is "1.50".
    if (value == std::floor(value))
        return QString::number(qint64(value));
    return QString::number(value, 'f', 2);
}

QString FiscalReceiptPdf::stamp(const QDateTime& moment)
{
    // Printed in the moment's own time zone; nothing is converted here.
    return moment.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

std::optional<QByteArray> FiscalReceiptPdf::fiscalLogo()
{
    // Read once per run, image or none; a failed read is not tried again.
    static std::once_flag once;
    static std::optional<QByteArray> emblem;
    // Receipts can be built on several worker threads at once; call_once lets one of them read the
    // file while the others wait for the result.
    std::call_once(once, [] {
        QFile file(QStringLiteral(":/fiscal/logo.png"));
        if (file.open(QIODevice::ReadOnly))
            emblem = file.readAll();
    });
    return emblem;
}

QPainterPath FiscalReceiptPdf::shield(QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    // Drawn from a y-upward outline: y becomes h - y.
    const auto at = [h](double x, double y) { return QPointF(x, h - y); };
    // The sides run straight down from the top corners to 0.38 of the height above the base, then
    // two mirrored curves meet in a point at the bottom centre. For a height of 34 the curves
    // begin 12.92 above that point.
    QPainterPath outline;
    outline.moveTo(at(0, h));
    outline.lineTo(at(w, h));
    outline.lineTo(at(w, 0.38 * h));
    outline.cubicTo(at(w, 0.12 * h), at(0.5 * w, 0), at(0.5 * w, 0));
    outline.cubicTo(at(0.5 * w, 0), at(0, 0.12 * h), at(0, 0.38 * h));
    outline.closeSubpath();
    // Six dots in an arch, left white on the paper.
    QPainterPath dots;
    for (int i = 0; i < 6; ++i) {
        const double x = 0.14 * w + 0.145 * w * i;
        // The lift is 0, 1.6, 3.2, 3.2, 1.6 and 0 for the six dots, which makes the arch; it does
        // not scale with the size, and neither does the radius of 1.3.
        const double y = 0.74 * h + 1.6 * (i <= 2 ? i : 5 - i);
        dots.addEllipse(at(x, y), 1.3, 1.3);
    }
    return outline.subtracted(dots);
}

PdfDocument FiscalReceiptPdf::document(const Company& company, bool copy, const FiscalCoupon& coupon, const FiscalDevice& device,
                                       const std::optional<FiscalCoupon>& referenced)
{
    PdfPageSetup setup = PdfPageSetup::roll(pageWidth);
    setup.margins = QMarginsF(margin, margin, margin, margin);
    PdfDocument doc(setup);
    doc.setTitle(QStringLiteral("Kupon fiskal ") + zeroPadded(coupon.couponId, 10));
    // The receipt is always printed in Albanian, whatever language the application runs in.
    const ReceiptTexts t(QStringLiteral("sq"));
    addHead(doc, t, company, device);
    addRule(doc);
    addReceiptTitle(doc, t, copy, coupon, device, referenced);
    addRule(doc);
    addItems(doc, t, coupon);
    addRule(doc);
    addTotals(doc, t, coupon);
    addVerification(doc, t, company, coupon, device);
    return doc;
}

QByteArray FiscalReceiptPdf::build(const Company& company, bool copy, const FiscalCoupon& coupon, const FiscalDevice& device,
                                   const std::optional<FiscalCoupon>& referenced)
{
    return document(company, copy, coupon, device, referenced).render();
}

QCoro::Task<QByteArray> FiscalReceiptPdf::buildInBackground(Company company, bool copy, FiscalCoupon coupon, FiscalDevice device,
                                                            std::optional<FiscalCoupon> referenced)
{
    // The fonts and the emblem are read here, so a missing font fails before any work starts.
    loadPdfFonts();
    fiscalLogo();
    using Outcome = std::variant<QByteArray, QString>;
    // The worker owns everything it reads: the parameters are taken by value and moved into the
    // lambda, so the caller's objects may change or go away while it runs.
    QFuture<Outcome> future = QtConcurrent::run([company = std::move(company), copy, coupon = std::move(coupon), device = std::move(device),
                                                 referenced = std::move(referenced)]() -> Outcome {
        try {
            return build(company, copy, coupon, device, referenced);
        } catch (...) {
            // Qt carries only its own QException types between threads as they are, so the message
            // is taken out here as text. It has to happen inside the catch block, where
            // current_exception still gives the exception.
            return errorMessageOf(std::current_exception());
        }
    });
    const Outcome outcome = co_await std::move(future);
    // The failure is raised again on the awaiting side. The call must not return, because std::get
    // below needs the bytes to be there.
    if (const auto* error = std::get_if<QString>(&outcome))
        fail(*error);
    QByteArray bytes = std::get<QByteArray>(outcome);
    co_return bytes;
}

} // namespace merivane
