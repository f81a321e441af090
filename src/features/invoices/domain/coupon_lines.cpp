/*
 * Converts an invoice into the document of a fiscal coupon. couponDocumentOf() gathers the totals
 * and passes the same lines to the three helpers for items, tax groups and discount; a return
 * first has its quantities made positive and then takes the same path. Amounts become whole cents
 * at set points, so sums are added as integers and do not drift.
 */
#include "features/invoices/domain/coupon_lines.h"

#include "core/utils/formats.h"
#include "features/law/domain/atk_units.h"

#include <cmath>

namespace merivane {

qint64 centsOf(double euros)
{
    return std::llround(euros * 100.0);
}

QList<FiscalItem> couponItems(const QList<InvoiceLine>& lines)
{
    // Prices and discounts are compared exactly, so the smallest difference makes a separate item.
    struct Key {
        QString itemId, description, unit, letter;
        double unitPrice = 0, discountPercent = 0;
        bool operator==(const Key&) const = default;
    };
    QList<Key> keys;
    QList<FiscalItem> items;
    for (const InvoiceLine& line : lines) {
        const QString letter = taxLetterOf(line.vatRate);
        const Key key {line.itemId.value_or(QString()), line.description, line.unit, letter, line.unitPrice,
                       line.discountPercent};
        // Rounded to cents per line before summing: 0.30 net and 0.054 VAT make 0.354, hence 35.
        const qint64 total = centsOf(cents(line.net() + line.vat()));
        const qsizetype at = keys.indexOf(key);
        if (at >= 0) {
            items[at].quantity += line.quantity;
            items[at].total += total;
            continue;
        }
        keys.append(key);
        FiscalItem item;
        item.name = line.description;
        item.unit = AtkUnits::codeFor(line.unit);
        item.taxRate = letter;
        item.type = QStringLiteral("TT");
        item.quantity = line.quantity;
        item.total = total;
        items.append(item);
    }
    // Prices wait until all lines are merged, since they divide the summed total by the summed
    // quantity. A quantity of 0 divides by 1 instead.
    for (FiscalItem& item : items) {
        const double perUnit = double(item.total) / (item.quantity == 0 ? 1.0 : item.quantity);
        item.price = std::llround(perUnit * 100.0);
    }
    return items;
}

QList<FiscalTaxGroup> couponTaxGroups(const QList<InvoiceLine>& lines)
{
    QList<FiscalTaxGroup> groups;
    for (const InvoiceLine& line : lines) {
        const QString letter = taxLetterOf(line.vatRate);
        auto group = std::find_if(groups.begin(), groups.end(), [&](const FiscalTaxGroup& g) { return g.taxRate == letter; });
        if (group == groups.end())
            group = groups.insert(groups.end(), FiscalTaxGroup {letter, 0, 0});
        // Net and VAT are rounded separately for each line, then added.
        group->totalForTax += centsOf(line.net());
        group->totalTax += centsOf(line.vat());
    }
    return groups;
}

qint64 couponDiscount(const QList<InvoiceLine>& lines)
{
    double discount = 0;
    for (const InvoiceLine& line : lines)
        discount += line.quantity * line.unitPrice * (1 + rateOf(line.vatRate)) * line.discountPercent / 100.0;
    return centsOf(discount);
}

CouponDocument couponDocumentOf(const Invoice& invoice)
{
    CouponDocument document;
    document.invoiceId = invoice.id;
    document.companyId = invoice.companyId;
    document.number = invoice.number;
    document.total = centsOf(invoice.gross());
    document.totalTax = centsOf(invoice.vat());
    document.totalNoTax = centsOf(invoice.net());
    document.totalDiscount = couponDiscount(invoice.lines);
    document.taxGroups = couponTaxGroups(invoice.lines);
    document.items = couponItems(invoice.lines);
    return document;
}

// Works on its own copy, so the caller's invoice keeps its signs.
CouponDocument returnCouponDocumentOf(Invoice returnInvoice)
{
    for (InvoiceLine& line : returnInvoice.lines)
        line.quantity = std::abs(line.quantity);
    return couponDocumentOf(returnInvoice);
}

} // namespace merivane
