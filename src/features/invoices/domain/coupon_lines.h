#pragma once
// How an invoice becomes the document of a fiscal coupon: its lines, VAT groups and totals, amounts
// in whole cents, unit prices in ten-thousandths of a euro, units in the authority's codes.
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/domain/invoice.h"

namespace merivane {

// Euros as whole cents, halves away from zero: 0.355 is 36 (after the double's own rounding).
qint64 centsOf(double euros);

// Lines that agree in item, description, unit, unit price, discount and tax letter are one coupon
// item with their quantities and totals summed, in the order of their first line. An item's total
// is the sum of its lines' net plus VAT in cents; its price is the total per unit in ten-thousandths
// (3 × 0.10 € at 18 %: total 35, price 1167).
QList<FiscalItem> couponItems(const QList<InvoiceLine>& lines);

// Net and VAT in cents per tax letter, in the order the letters first appear among the lines.
QList<FiscalTaxGroup> couponTaxGroups(const QList<InvoiceLine>& lines);

// The discount given on the lines, VAT included, in cents: summed in full and rounded once.
qint64 couponDiscount(const QList<InvoiceLine>& lines);

// The coupon document of a sale (or of the sale a cancellation takes back): the invoice's gross,
// VAT and net in cents, and its lines as items, tax groups and discount.
CouponDocument couponDocumentOf(const Invoice& invoice);

// The coupon document of a return: the goods that come back are counted as positive quantities,
// whatever sign the return invoice's lines carry; the coupon's type says it is a return.
CouponDocument returnCouponDocumentOf(Invoice returnInvoice);

} // namespace merivane
