#pragma once
// The invoices behind the partners' balances in the partners tests.
#include "features/invoices/domain/invoice.h"

namespace merivane::testing {

// Invoice `id` of company c1 with partner `partnerId`: one line of `gross` without VAT, and one
// payment of `paid` unless it is 0.
inline Invoice partnerInvoice(const QString& id, InvoiceKind kind, InvoiceStatus status, const char* partnerId, double gross,
                              double paid = 0)
{
    Invoice invoice;
    invoice.id = id;
    invoice.companyId = "c1";
    invoice.kind = kind;
    invoice.status = status;
    invoice.partnerId = partnerId;
    InvoiceLine line;
    line.quantity = 1;
    line.unitPrice = gross;
    line.vatRate = VatRate::zero;
    invoice.lines = {line};
    if (paid != 0) {
        Payment payment;
        payment.amount = paid;
        invoice.payments = {payment};
    }
    return invoice;
}

} // namespace merivane::testing
