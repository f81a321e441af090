#pragma once
// The lines of the long invoices the invoice benchmarks edit and draw.
#include "features/invoices/domain/invoice.h"

namespace merivane::bench {

// Line number `i` (from 0): quantities 1 to 7, prices from 0.35 up, every fifth line 10% off, the
// standard, reduced and exempt rates in turn.
inline InvoiceLine invoiceLineNumber(int i)
{
    const VatRate rates[] = {VatRate::standard, VatRate::reduced, VatRate::exempt};
    InvoiceLine line;
    line.id = QStringLiteral("line-%1").arg(i);
    line.description = QStringLiteral("Artikulli %1").arg(i);
    line.quantity = 1 + i % 7;
    line.unitPrice = 0.35 + (i % 113) * 1.7;
    line.discountPercent = i % 5 == 0 ? 10 : 0;
    line.vatRate = rates[i % 3];
    return line;
}

} // namespace merivane::bench
