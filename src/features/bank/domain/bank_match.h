#pragma once
// Which payment of an invoice a statement line's match recorded, so that taking the match back
// takes the money back too and the line can never be booked twice.
#include "features/bank/domain/bank_records.h"
#include "features/invoices/domain/invoice.h"

#include <optional>

namespace merivane {

// The id of the payment that matching the line to an invoice records: "bank-<line id>".
QString bankPaymentIdOf(const QString& lineId);

// The payment of `invoice` that the line's match stands for: the one recorded under the line's
// payment id; else, for a match made before payments carried that id, the only payment through
// the line's bank account on the line's day for the line's absolute amount. None when there is no
// such payment or more than one.
std::optional<QString> matchedPaymentOf(const Invoice& invoice, const BankTransaction& line);

} // namespace merivane
