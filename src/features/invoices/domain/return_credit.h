#pragma once
// Return credits: a return of goods settled against what the buyer still owed on the sale. The sale
// carries the credit as a payment (positive) and its return the same amount negative, under the same
// id and with the method "credit". No money moved, so a credit is never posted, never counted as cash
// or bank, nor shown as money paid.
#include "features/invoices/domain/invoice.h"

#include "core/utils/formats.h"

namespace merivane {

inline const QString returnCreditMethod = QStringLiteral("credit");

inline bool isReturnCredit(const Payment& payment)
{
    return payment.method == returnCreditMethod;
}

// The sum of the document's credits, rounded to cents.
inline double returnCreditOf(const Invoice& invoice)
{
    double sum = 0;
    for (const Payment& payment : invoice.payments)
        if (isReturnCredit(payment))
            sum += payment.amount;
    return cents(sum);
}

} // namespace merivane
