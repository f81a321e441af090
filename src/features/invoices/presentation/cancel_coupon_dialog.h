#pragma once
// The question before a sale (and its fiscal coupon) is cancelled: what the cancellation does, whether
// it is still allowed today (a coupon is cancelled only on its own day; later the goods come back by
// a return), and the reason that is recorded with it.
#include "features/fiscal/domain/cancel_reason.h"
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/domain/invoice.h"

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace merivane {

// Opens the dialog over `context` for the invoice and, when it has one, the coupon to cancel; `by`
// is the name of the person cancelling (possibly empty). The decision, or none when the dialog
// closed without one (cancelled, or not allowed on this day).
QCoro::Task<std::optional<CancelDecision>> showCancelCouponDialog(QWidget* context, QString by, std::optional<FiscalCoupon> coupon,
                                                                  Invoice invoice);

} // namespace merivane
