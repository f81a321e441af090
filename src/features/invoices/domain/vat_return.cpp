/*
 * Sums a month's invoices into the figures of a VAT return. One pass over the list splits the
 * counted documents into sales and purchases and adds up raw amounts, which are rounded only after
 * the loop. The payable amount and the credit are then derived from the rounded figures, so they
 * agree with what the return shows.
 */
#include "features/invoices/domain/vat_return.h"

#include "core/utils/formats.h"

namespace merivane {

namespace {

// Raw sums per rate; each figure of the return rounds its own sum once.
struct RateSums {
    // Indexed by the numeric value of VatRate, which must therefore stay within 0 to 3.
    double net[4] = {0, 0, 0, 0};
    double vat[4] = {0, 0, 0, 0};

    void add(const QList<RateTotals>& byRate)
    {
        for (const RateTotals& totals : byRate) {
            net[int(totals.rate)] += totals.net;
            vat[int(totals.rate)] += totals.vat;
        }
    }
    double netOf(VatRate rate) const { return cents(net[int(rate)]); }
    double vatOf(VatRate rate) const { return cents(vat[int(rate)]); }
};

bool inMonth(const Invoice& invoice, const QDate& month)
{
    // The local day decides: 22:30 UTC on 31 March is already 1 April in a UTC+2 zone and counts
    // for April.
    const QDate day = invoice.date.toLocalTime().date();
    return day.year() == month.year() && day.month() == month.month();
}

} // namespace

VatReturn VatReturn::forMonth(const QList<Invoice>& invoices, const QDate& month)
{
    VatReturn r;
    r.month = month;
    RateSums sales;
    RateSums purchases;
    double purchasesStandardNet = 0;
    double reverseChargeNet = 0;
    double inputVat = 0;
    // Only documents that count for tax: a delivery note and a summary invoice would count the
    // sales of the invoice made from the note, and the till sales gathered, a second time.
    for (const Invoice& invoice : invoices) {
        if (!inMonth(invoice, month) || !countsForTax(invoice))
            continue;
        const QList<RateTotals> byRate = invoice.byRate();
        if (invoice.kind == InvoiceKind::sale) {
            r.sales.append(invoice);
            sales.add(byRate);
            continue;
        }
        r.purchases.append(invoice);
        purchases.add(byRate);
        if (invoice.reverseCharge) {
            // This sum already holds the tax: a net of 100 adds 18. The `continue` then keeps the
            // purchase out of the standard net and the input VAT below.
            reverseChargeNet += invoice.net() * 0.18;
            continue;
        }
        for (const RateTotals& totals : byRate)
            if (totals.rate == VatRate::standard)
                purchasesStandardNet += totals.net;
        if (invoice.vatDeductible())
            inputVat += invoice.vat();
    }
    r.salesStandardNet = sales.netOf(VatRate::standard);
    r.salesReducedNet = sales.netOf(VatRate::reduced);
    r.salesExemptNet = cents(sales.netOf(VatRate::zero) + sales.netOf(VatRate::exempt));
    r.outputVat = cents(sales.vatOf(VatRate::standard) + sales.vatOf(VatRate::reduced));
    // Has a sum of its own because `purchases` also contains the reverse-charge documents.
    r.purchasesStandardNet = cents(purchasesStandardNet);
    r.purchasesReducedNet = purchases.netOf(VatRate::reduced);
    r.purchasesExemptNet = cents(purchases.netOf(VatRate::zero) + purchases.netOf(VatRate::exempt));
    r.inputVat = cents(inputVat);
    r.reverseChargeVat = cents(reverseChargeNet);
    return r;
}

double VatReturn::payable() const
{
    // Output 180, input 50 and reverse charge 18 give 180 + 18 - 50 - 18 = 130.
    return cents(outputVat + reverseChargeVat - inputVat - reverseChargeVat);
}

double VatReturn::creditCarried() const
{
    const double due = payable();
    // A payable amount of -30 is a credit of 30; at zero or above there is none.
    return due < 0 ? -due : 0.0;
}

QString VatReturn::periodLabel() const
{
    return QStringLiteral("%1/%2").arg(month.month(), 2, 10, QLatin1Char('0')).arg(month.year());
}

} // namespace merivane
