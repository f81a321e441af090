#pragma once
// The invoice line that the tests of the invoice sheet and paper build their invoices from.
#include "features/invoices/domain/invoice.h"

namespace merivane::testing {

// "Artikulli": `quantity` × `price` at `rate`, `discount` percent off.
inline InvoiceLine line(double quantity, double price, VatRate rate = VatRate::standard, double discount = 0)
{
    InvoiceLine l;
    l.description = QStringLiteral("Artikulli");
    l.quantity = quantity;
    l.unitPrice = price;
    l.vatRate = rate;
    l.discountPercent = discount;
    return l;
}

} // namespace merivane::testing
