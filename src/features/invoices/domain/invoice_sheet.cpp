/*
 * Builds the texts of a printed invoice from the invoice, company, partner and fiscal coupon it
 * holds. The getters work from those stored inputs and cache nothing, so they can be called in any
 * order. showVat and hasDiscount are the shared switches: columns and rows both follow them, and
 * the VAT breakdown and totals depend on showVat as well, so that headings, cells and sums agree.
 * Type-specific facts come from the invoice's extra data, through readers that fall back to a
 * default or empty value when it cannot be read. Many captions go through translate, while labels
 * such as NUI and IBAN are fixed.
 */
#include "features/invoices/domain/invoice_sheet.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/export_shipment.h"
#include "features/invoices/domain/import_costing.h"

#include <cmath>

namespace merivane {

namespace {

QString amountText(double value) { return formatMoney(value, false); }

// Trims each part and drops the blank ones before joining, so a missing address gives "Prishtina"
// and not ", Prishtina".
QString joined(const QStringList& parts, const QString& separator)
{
    QStringList kept;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            kept << part.trimmed();
    return kept.join(separator);
}

void addLine(QStringList& lines, const QString& line)
{
    if (!line.isEmpty())
        lines << line;
}

bool startsWithUpper(const QString& text, const char* prefix) { return text.trimmed().toUpper().startsWith(QLatin1String(prefix)); }

// The extra data's readers throw on a key of the wrong kind; the printed sheet then shows nothing
// of that part rather than fail.
template <typename T, typename Read> T readOr(Read read)
{
    // T is named by the caller and must be default-constructible, because such a value stands in
    // for a failed read.
    try {
        return read();
    } catch (...) {
        return T{};
    }
}

std::optional<QDate> isoDayAt(const nlohmann::ordered_json& extra, const char* key)
{
    // The tests run in this order because a JSON value that is no object has no keys, and reading
    // a missing key or a non-string as text would throw. That lets callers use this reader without
    // readOr.
    if (!extra.is_object() || !extra.contains(key) || !extra.at(key).is_string())
        return std::nullopt;
    // The first ten characters are the yyyy-MM-dd part, so a full timestamp is cut down to its
    // day.
    const QDate day = QDate::fromString(QString::fromStdString(extra.at(key).get<std::string>()).left(10), Qt::ISODate);
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

} // namespace

InvoiceSheet::InvoiceSheet(Invoice invoice, Company company, std::optional<Partner> partner,
    std::shared_ptr<const AppL10n> l10n, std::optional<FiscalCoupon> coupon)
    : invoice_(std::move(invoice)), company_(std::move(company)), partner_(std::move(partner)), l10n_(std::move(l10n)),
      coupon_(std::move(coupon))
{
}

QString InvoiceSheet::translate(const char* context, const char* source, const char* disambiguation) const
{
    // Looks up the Albanian texts at each call when no language was given, so l10n_ may stay null.
    // The disambiguation separates equal source texts: "Total" is asked for with "Totali" in the
    // column heading and with "Gjithsej" in the totals.
    return (l10n_ ? l10n_ : lookupAppL10n(QStringLiteral("sq")))->translate(context, source, disambiguation);
}

QString InvoiceSheet::quantityText(double quantity)
{
    return formatNumber(quantity, std::trunc(quantity) == quantity ? 0 : 2);
}

QString InvoiceSheet::discountText(double percent) { return QString::number(std::lround(percent)) + QStringLiteral(" %"); }

// A pro-forma is recognised by the opening words of a sale's intro, not by a document type.
// Changing this test affects both title and introLine, which hides the intro when it is true.
bool InvoiceSheet::isProforma() const { return isSale() && startsWithUpper(invoice_.intro, "PRO-FATUR"); }

QString InvoiceSheet::title() const
{
    if (isProforma())
        return translate("InvoiceSheet", "PRO-FORMA / OFFER");
    if (invoice_.isOrder())
        return translate("InvoiceSheet", "ORDER");
    const DocType type = invoice_.type();
    if (type == DocType::saleLocal)
        return translate("InvoiceSheet", "INVOICE");
    if (type == DocType::purchaseLocal)
        return translate("InvoiceSheet", "PURCHASE INVOICE");
    return infoOf(type).title;
}

QString InvoiceSheet::introLine() const
{
    if (isProforma() || invoice_.isOrder())
        return QString();
    return invoice_.intro;
}

QStringList InvoiceSheet::senderLines() const
{
    QStringList lines;
    addLine(lines, joined({company_.address, company_.city}, QStringLiteral(", ")));
    QStringList numbers;
    if (!company_.nui.isEmpty())
        numbers << QStringLiteral("NUI ") + company_.nui;
    if (!company_.fiscalNumber.isEmpty())
        numbers << QStringLiteral("Nr. fiskal ") + company_.fiscalNumber;
    if (!company_.vatNumber.isEmpty())
        numbers << QStringLiteral("Nr. TVSH ") + company_.vatNumber;
    addLine(lines, numbers.join(QStringLiteral(" · ")));
    addLine(lines, joined({company_.phone, company_.email}, QStringLiteral(" · ")));
    return lines;
}

// The name comes from the invoice, so the recipient is still printed when no partner record was
// given; the address and numbers need the record.
QStringList InvoiceSheet::recipientLines() const
{
    QStringList lines;
    addLine(lines, invoice_.partnerName.trimmed());
    if (partner_) {
        addLine(lines, joined({partner_->address, partner_->city}, QStringLiteral(", ")));
        QStringList numbers;
        if (!partner_->nui.isEmpty())
            numbers << QStringLiteral("NUI ") + partner_->nui;
        if (!partner_->vatNumber.isEmpty())
            numbers << QStringLiteral("Nr. TVSH ") + partner_->vatNumber;
        addLine(lines, numbers.join(QStringLiteral(" · ")));
    }
    return lines;
}

QList<SheetFact> InvoiceSheet::typeFacts() const
{
    QList<SheetFact> facts;
    const auto dudNumber = [this] { return translate("InvoiceSheet", "DUD no."); };
    const auto dudDate = [this] { return translate("InvoiceSheet", "DUD date"); };
    switch (invoice_.type()) {
    case DocType::purchaseImport: {
        const auto costing = readOr<ImportCosting>([&] { return ImportCosting::fromExtra(invoice_.extra); });
        if (!costing.dudNumber.isEmpty())
            facts.append({dudNumber(), costing.dudNumber});
        if (costing.dudDate)
            facts.append({dudDate(), formatDate(*costing.dudDate)});
        if (costing.rate != 1)
            facts.append({translate("InvoiceSheet", "Rate (EUR)"), formatNumber(costing.rate, 4)});
        break;
    }
    case DocType::saleExport: {
        const auto shipment = readOr<ExportShipment>([&] { return ExportShipment::fromExtra(invoice_.extra); });
        if (!shipment.dudNumber.isEmpty())
            facts.append({dudNumber(), shipment.dudNumber});
        if (shipment.dudDate)
            facts.append({dudDate(), formatDate(*shipment.dudDate)});
        if (shipment.netWeight > 0)
            facts.append({translate("InvoiceSheet", "Net weight (kg)"), formatNumber(shipment.netWeight, 2)});
        if (shipment.grossWeight > 0)
            facts.append({translate("InvoiceSheet", "Gross weight (kg)"), formatNumber(shipment.grossWeight, 2)});
        if (shipment.packages > 0)
            facts.append({translate("InvoiceSheet", "Packages"), QString::number(shipment.packages)});
        if (!shipment.plate.isEmpty())
            facts.append({translate("InvoiceSheet", "Plate"), shipment.plate});
        if (!shipment.container.isEmpty())
            facts.append({translate("InvoiceSheet", "Container"), shipment.container});
        break;
    }
    case DocType::summaryInvoice: {
        const auto from = isoDayAt(invoice_.extra, "from");
        const auto to = isoDayAt(invoice_.extra, "to");
        // A period needs both ends; with one missing or not a valid day, the fact is left out.
        if (from && to)
            facts.append({translate("InvoiceSheet", "Period"), formatDate(*from) + QStringLiteral(" – ") + formatDate(*to)});
        break;
    }
    default:
        break;
    }
    return facts;
}

QList<SheetFact> InvoiceSheet::facts() const
{
    QList<SheetFact> facts;
    if (!isSale() && !invoice_.supplierNumber.isEmpty())
        facts.append({translate("InvoiceSheet", "Supplier's invoice no."), invoice_.supplierNumber});
    facts.append({translate("InvoiceSheet", "Date"), formatDate(invoice_.date)});
    if (invoice_.type() != DocType::deliveryNote)
        facts.append({translate("InvoiceSheet", "Due date"), formatDate(invoice_.dueOn())});
    facts.append(typeFacts());
    if (isSale() && partner_ && !partner_->idNumber.isEmpty())
        facts.append({translate("InvoiceSheet", "ID number"), partner_->idNumber});
    if (isSale() && partner_ && !partner_->licenseNumber.isEmpty())
        facts.append({translate("InvoiceSheet", "Licence no."), partner_->licenseNumber});
    return facts;
}

// VAT is hidden on delivery notes and on the sales of a company not registered for VAT. Other
// purchases show it whether or not the company is registered, since registration is looked at for
// sales only.
bool InvoiceSheet::showVat() const
{
    if (invoice_.type() == DocType::deliveryNote)
        return false;
    return !(isSale() && !company_.isVatRegistered);
}

// One discounted line is enough to give the whole table a discount column; zero and negative
// percentages do not count.
bool InvoiceSheet::hasDiscount() const
{
    for (const InvoiceLine& line : invoice_.lines)
        if (line.discountPercent > 0)
            return true;
    return false;
}

// These headings and the cells of rows have to match in number and order: five fixed ones, then
// discount and VAT if shown, then the total, so six to eight. A column added here needs its cell
// there.
QStringList InvoiceSheet::columns() const
{
    QStringList heads{translate("InvoiceSheet", "No."), translate("InvoiceSheet", "Description"), translate("InvoiceSheet", "Qty"),
        translate("InvoiceSheet", "Unit"), translate("InvoiceSheet", "Unit price")};
    if (hasDiscount())
        heads << translate("InvoiceSheet", "Rabat %");
    if (showVat())
        heads << translate("InvoiceSheet", "VAT");
    heads << translate("InvoiceSheet", "Total", "Totali");
    return heads;
}

QList<QStringList> InvoiceSheet::rows() const
{
    const bool discount = hasDiscount();
    const bool vat = showVat();
    QList<QStringList> rows;
    int position = 0;
    for (const InvoiceLine& line : invoice_.lines) {
        QStringList description{line.description};
        // Trace lines share the description cell, split by line breaks, so an invoice line stays
        // one table row.
        description << line.traceLines();
        QStringList row{QString::number(++position), description.join(QLatin1Char('\n')), quantityText(line.quantity),
            line.unit, unitPriceText(line)};
        // An undiscounted line still gets an empty cell, or its VAT and total would slide one
        // column to the left.
        if (discount)
            row << (line.discountPercent > 0 ? discountText(line.discountPercent) : QString());
        if (vat)
            row << labelOf(line.vatRate);
        row << amountText(line.net());
        rows << row;
    }
    return rows;
}

// A price with VAT included is kept whole and its net worked back: 0.80 at 18 % is 0.677966... net,
// and four units are 2.71 net, which 0.68 does not give (2.72) but 0.678 does.
QString InvoiceSheet::unitPriceText(const InvoiceLine& line)
{
    const double price = line.unitGross ? *line.unitGross / (1 + rateOf(line.vatRate)) : line.unitPrice;
    const double rowNet = line.net();
    int decimals = 2;
    // Tries 2, 3, 4 and 5 decimals and stops at the first whose product, rounded to cents, equals
    // the row's net; the half cent of tolerance absorbs the inexactness of doubles. If none fits,
    // the counter ends at 6 and that many are printed without a further test.
    for (; decimals < 6; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const double shown = std::round(price * scale) / scale;
        if (std::abs(cents(line.quantity * shown * (1 - line.discountPercent / 100)) - rowNet) < 0.005)
            break;
    }
    return formatNumber(price, decimals);
}

QList<SheetVatEntry> InvoiceSheet::vatBreakdown() const
{
    QList<SheetVatEntry> entries;
    if (!showVat())
        return entries;
    for (const RateTotals& rate : invoice_.byRate()) {
        if (rate.net == 0)
            continue;
        entries.append({labelOf(rate.rate), amountText(rate.net), amountText(rate.vat), amountText(cents(rate.net + rate.vat))});
    }
    return entries;
}

double InvoiceSheet::grossBeforeDiscount() const
{
    double sum = 0;
    // The products are added unrounded and the sum is rounded once: three lines of 0.333 give
    // 1.00, where rounding each first would give 0.99.
    for (const InvoiceLine& line : invoice_.lines)
        sum += line.quantity * line.unitPrice;
    return cents(sum);
}

QList<SheetTotal> InvoiceSheet::totals() const
{
    QList<SheetTotal> totals;
    const double net = invoice_.net();
    // On an import the lines carry the landed cost, so the net is shown under that name beside the
    // supplier's value, and no discount lines are added.
    if (invoice_.type() == DocType::purchaseImport) {
        const auto costing = readOr<ImportCosting>([&] { return ImportCosting::fromExtra(invoice_.extra); });
        totals.append({translate("InvoiceSheet", "Supplier value"), formatMoney(costing.supplierValue(invoice_.lines))});
        totals.append({translate("InvoiceSheet", "Landed cost"), formatMoney(net)});
    } else {
        if (hasDiscount()) {
            const double before = grossBeforeDiscount();
            totals.append({translate("InvoiceSheet", "Before discount"), formatMoney(before)});
            // Taken as the difference between the figure above and the net below, so the three add
            // up on paper: 200.00 before discount and a net of 180.00 give 20.00.
            totals.append({translate("InvoiceSheet", "Discount"), formatMoney(cents(before - net))});
        }
        totals.append({translate("InvoiceSheet", "Net"), formatMoney(net)});
    }
    double vat = 0;
    if (showVat()) {
        for (const RateTotals& rate : invoice_.byRate()) {
            vat += rate.vat;
            if (rate.rate == VatRate::standard || rate.rate == VatRate::reduced)
                totals.append({translate("InvoiceSheet", "VAT") + u' ' + labelOf(rate.rate), formatMoney(rate.vat)});
        }
    }
    // VAT joins the total only when it is shown, so a delivery note totals its net alone. With net
    // 100.00, VAT 18.00 and 50.00 paid, the sheet prints a total of 118.00 and 68.00 outstanding;
    // with nothing paid, both payment lines are left out.
    const double grand = cents(net + (showVat() ? invoice_.vat() : 0));
    totals.append({translate("InvoiceSheet", "Total", "Gjithsej"), formatMoney(grand), true});
    const double paid = invoice_.paid();
    if (paid > 0) {
        totals.append({translate("InvoiceSheet", "Paid"), formatMoney(paid)});
        totals.append({translate("InvoiceSheet", "Outstanding"), formatMoney(cents(grand - paid)), true});
    }
    return totals;
}

QStringList InvoiceSheet::notes() const
{
    QStringList notes;
    addLine(notes, invoice_.note.trimmed());
    // The conditions are independent, so several notes can print together: an export by an
    // unregistered company gets both this one and the export note.
    if (isSale() && !company_.isVatRegistered)
        notes << translate("InvoiceSheet", "The issuer is not registered for VAT.");
    if (invoice_.reverseCharge)
        notes << translate("InvoiceSheet", "Reverse charge: VAT accounted for by the recipient.");
    if (invoice_.type() == DocType::saleExport)
        notes << translate("InvoiceSheet", "Export: VAT 0 % under Law 05/L-037 art. 31.");
    return notes;
}

QStringList InvoiceSheet::fiscalLines() const
{
    QStringList lines;
    if (!coupon_)
        return lines;
    // Padded with zeros to ten digits, so coupon 123 prints as 0000000123.
    lines << translate("InvoiceSheet", "Fiscal coupon") + u' '
            + zeroPadded(coupon_->couponId, 10);
    lines << QStringLiteral("NUIKF ") + coupon_->verificationNo;
    if (coupon_->transactionNo && !coupon_->transactionNo->isEmpty())
        lines << translate("InvoiceSheet", "ATK transaction") + u' ' + *coupon_->transactionNo;
    if (coupon_->isOffline())
        lines << QStringLiteral("OFFLINE");
    return lines;
}

QStringList InvoiceSheet::signatureLabels() const
{
    return {translate("InvoiceSheet", "Issuer"), translate("InvoiceSheet", "Stamp (V.v.)"),
        translate("InvoiceSheet", "Received by")};
}

QString InvoiceSheet::footerText() const { return company_.invoiceFooter.trimmed(); }

QList<QStringList> InvoiceSheet::footerColumns() const
{
    QStringList bank;
    if (!company_.bankName.isEmpty())
        bank << company_.bankName;
    if (!company_.iban.isEmpty())
        bank << QStringLiteral("IBAN ") + company_.iban;
    // Two columns are returned in every case, the second one empty when neither bank name nor IBAN
    // is set, so a renderer can rely on the count.
    return {QStringList{company_.name}, bank};
}

} // namespace merivane
