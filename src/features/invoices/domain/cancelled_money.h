#pragma once
// What cancelling a document does with the money it received. Cash (and a card at the till, which
// the terminal reverses) is handed back when the document is cancelled: those payments' entries go
// with the document. Money that came by bank cannot be handed back at the counter: it stays booked,
// as the customer's credit (a supplier's debt to the company, for a purchase), until a refund is
// recorded: an outgoing payment on the cancelled document, which a statement line can match.
#include "features/invoices/domain/invoice.h"
#include "features/invoices/domain/return_credit.h"

#include "core/utils/formats.h"

namespace merivane {

inline bool cameByBank(const Payment& payment)
{
    return payment.method == QLatin1String("bank");
}

// Whether the payment's entry stays in the books when its document is cancelled.
inline bool staysBookedWhenCancelled(const Payment& payment)
{
    return cameByBank(payment) && !isReturnCredit(payment);
}

// What a cancelled document still holds of the money that came by bank, less the refunds recorded
// on it; 0 for a document in force. Positive: the company owes it back (to a buyer, for a sale).
inline double heldAfterCancel(const Invoice& invoice)
{
    if (invoice.status != InvoiceStatus::cancelled)
        return 0;
    double held = 0;
    for (const Payment& payment : invoice.payments)
        if (staysBookedWhenCancelled(payment))
            held += payment.amount;
    return cents(held);
}

} // namespace merivane
