#pragma once
// FiscalController: runs the fiscal actions that screens start (registering a till, issuing the
// sale coupon of an invoice, cancelling it, sending a coupon again) through the fiscal service and
// shows how the last one went: loading, done, or its error, whose text is the server's message.
#include "core/state/action_controller.h"
#include "features/fiscal/data/fiscal_service.h"

namespace merivane {

class FiscalController : public ActionController {
public:
    // Each action answers whether it worked; a failure is left in the state, never thrown.
    // Actions are not queued: a second one sets loading again and each sets its outcome as it ends.
    QCoro::Task<bool> onboard(FiscalOnboarding request);
    QCoro::Task<bool> fiscalize(CouponDocument sale, QString paymentType);
    QCoro::Task<bool> cancel(CouponDocument sale, QString reason);
    QCoro::Task<bool> retry(FiscalCoupon coupon);
};

// Released when nothing watches it; held while an action runs.
extern const NotifierProvider<FiscalController> fiscalControllerProvider;

} // namespace merivane
