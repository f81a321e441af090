/*
 * Finds the payment behind a line's match in two passes, first by its exact id and then by
 * account, day and amount.
 */
#include "features/bank/domain/bank_match.h"

#include <cmath>

namespace merivane {

QString bankPaymentIdOf(const QString& lineId)
{
    return QStringLiteral("bank-") + lineId;
}

std::optional<QString> matchedPaymentOf(const Invoice& invoice, const BankTransaction& line)
{
    const QString own = bankPaymentIdOf(line.id);
    for (const Payment& payment : invoice.payments)
        if (payment.id == own)
            return own;
    // Compared without its sign: a line of -120.00 looks for a payment of 120.00, give or take
    // less than half a cent.
    const double amount = std::abs(line.amount);
    std::optional<QString> found;
    int count = 0;
    for (const Payment& payment : invoice.payments) {
        if (payment.bankAccountId != line.bankAccountId || payment.date.date() != line.date.date()
            || std::abs(payment.amount - amount) >= 0.005)
            continue;
        found = payment.id;
        ++count;
    }
    return count == 1 ? found : std::nullopt;
}

} // namespace merivane
