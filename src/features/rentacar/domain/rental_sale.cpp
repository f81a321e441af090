#include "features/rentacar/domain/rental_sale.h"

#include "core/utils/formats.h"

namespace merivane::rental_sale {

namespace {

PosLine lineOf(const QString& name, double unitGross, double quantity, const QString& unit)
{
    PosLine line;
    line.id = newId();
    line.name = name;
    line.unitGross = unitGross;
    line.quantity = quantity;
    line.unit = unit;
    line.vatRate = VatRate::standard;
    return line;
}

// "10", "12,5": a percentage as written on Albanian documents.
QString percentText(double percent)
{
    return QString::number(percent, 'g', 6).replace(u'.', u',');
}

} // namespace

QString saleNote(const QString& rentalNumber)
{
    return QStringLiteral("Kontrata ") + rentalNumber;
}

QList<PosLine> cartOf(const VehicleRental& closing, const FixedAsset& vehicle)
{
    QString name = QStringLiteral("Qira e veturës %1 · %2 – %3 · kontrata %4")
                       .arg(vehicle.title(), formatDate(closing.pickedAt), formatDate(closing.returnedAt.value_or(closing.dueAt)),
                            closing.number);
    if (closing.discountPercent > 0)
        name += QStringLiteral(" · zbritje %1 %").arg(percentText(closing.discountPercent));
    // The discount is taken off the rental amount, not off the daily rate: 3 days at 21.15 less
    // 10 % is 63.45 - 6.35 = 57.10, where 3 × 19.035 would round to 57.11. The unit price is that
    // amount per day, so the till's cents(days × unit) gives the amount back exactly.
    const int days = closing.days();
    const double discounted = cents(closing.rentalAmount() - closing.discount());
    QList<PosLine> lines {lineOf(name, discounted / days, days, QStringLiteral("ditë"))};
    for (const ExtraLine& extra : closing.extrasItems)
        lines.append(lineOf(extra.name, extra.amount, 1, QStringLiteral("copë")));
    if (closing.extras > 0) {
        const QString extrasName = closing.extrasNote.isEmpty() ? QStringLiteral("Shtesa") : closing.extrasNote;
        lines.append(lineOf(extrasName, closing.extras, 1, QStringLiteral("copë")));
    }
    return lines;
}

Invoice carSaleInvoice(const Company& company, const FixedAsset& vehicle, const QString& partnerId, const QString& buyerName,
                       QDate date, const QString& method, double price, const QString& number)
{
    const VatRate vat = company.isVatRegistered ? VatRate::standard : VatRate::exempt;
    InvoiceLine line;
    line.id = newId();
    line.description = QStringLiteral("Shitja e veturës ") + vehicle.title();
    if (!vehicle.vin.isEmpty())
        line.description += QStringLiteral(" · VIN ") + vehicle.vin;
    line.quantity = 1;
    line.unit = QStringLiteral("copë");
    line.unitPrice = vat == VatRate::exempt ? price : price / (1 + rateOf(vat));
    line.vatRate = vat;
    // The agreed price is what the buyer pays: kept whole as the line's gross, so that rounding the
    // net and the VAT apart can never move the invoice a cent off it.
    if (vat != VatRate::exempt)
        line.unitGross = price;
    line.account = QStringLiteral("7900");

    Invoice invoice;
    invoice.id = newId();
    invoice.companyId = company.id;
    invoice.kind = InvoiceKind::sale;
    invoice.number = number;
    invoice.partnerId = partnerId;
    invoice.partnerName = buyerName;
    invoice.date = localMidnight(date);
    invoice.dueDate = invoice.date;
    invoice.status = InvoiceStatus::issued;
    invoice.lines = {line};
    invoice.note = QStringLiteral("Shitja e asetit · ") + vehicle.title();
    if (method != QLatin1String("later")) {
        Payment payment;
        payment.id = newId();
        payment.date = invoice.date;
        payment.amount = invoice.gross();
        payment.method = method;
        payment.reference = QStringLiteral("Shitja e asetit");
        invoice.payments = {payment};
        invoice.status = InvoiceStatus::paid;
    }
    return invoice;
}

} // namespace merivane::rental_sale
