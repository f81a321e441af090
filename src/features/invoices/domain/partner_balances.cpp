#include "features/invoices/domain/partner_balances.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/cancelled_money.h"

namespace merivane {

QHash<QString, double> partnerBalances(const QList<Invoice>& invoices)
{
    struct Open {
        double receivable = 0;
        double payable = 0;
    };
    QHash<QString, Open> open;
    for (const Invoice& invoice : invoices) {
        // A cancelled document still holding money that came by bank owes it back.
        if (const double held = heldAfterCancel(invoice); held != 0) {
            Open& sums = open[invoice.partnerId];
            (invoice.kind == InvoiceKind::sale ? sums.receivable : sums.payable) -= held;
            continue;
        }
        if (invoice.status != InvoiceStatus::issued && invoice.status != InvoiceStatus::partiallyPaid)
            continue;
        // A delivery note and the invoice made from it, or a summary invoice and the till sales it
        // gathers, are one sale: only the document that posts is owed.
        if (!infoOf(invoice.type()).posts)
            continue;
        Open& sums = open[invoice.partnerId];
        (invoice.kind == InvoiceKind::sale ? sums.receivable : sums.payable) += invoice.outstanding();
    }
    QHash<QString, double> balances;
    balances.reserve(open.size());
    for (auto it = open.cbegin(); it != open.cend(); ++it)
        balances.insert(it.key(), cents(cents(it->receivable) - cents(it->payable)));
    return balances;
}

} // namespace merivane
