#pragma once
// How an invoice becomes the lines, VAT groups and payments of a fiscal coupon: amounts in whole
// cents, unit prices in ten-thousandths of a euro, units in the authority's codes.
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/domain/invoice.h"

namespace merivane {

// Euros as whole cents, halves away from zero: 0.355 is 36 (after the double's own rounding).
qint64 centsOf(double euros);

// The coupon's payment type of a payment method: "card" 2, "voucher" 3, "cheque" 4, "bank" and
// "other" 6, every other method (cash included) 1.
int paymentTypeCodeOf(const QString& method);

// Lines that agree in item, description, unit, unit price, discount and tax letter are one coupon
// item with their quantities and totals summed, in the order of their first line. An item's total
// is the sum of its lines' net plus VAT in cents; its price is the total per unit in ten-thousandths
// (3 × 0.10 € at 18 %: total 35, price 1167).
QList<FiscalItem> couponItems(const QList<InvoiceLine>& lines);

// Net and VAT in cents per tax letter, in the order the letters first appear among the lines.
QList<FiscalTaxGroup> couponTaxGroups(const QList<InvoiceLine>& lines);

// The discount given on the lines, VAT included, in cents: summed in full and rounded once.
qint64 couponDiscount(const QList<InvoiceLine>& lines);

} // namespace merivane
