#include "features/fiscal/actions/fiscal_controller.h"

namespace merivane {

const NotifierProvider<FiscalController> fiscalControllerProvider("fiscalControllerProvider");

// The service is read when the action starts; the coupon a call stores reaches the screens
// through the coupon stream, so its id is not kept here.
QCoro::Task<bool> FiscalController::onboard(FiscalOnboarding request)
{
    auto service = ref().read(fiscalServiceProvider);
    const std::function<QCoro::Task<>()> action = [service, request]() -> QCoro::Task<> { co_await service->onboard(request); };
    co_return co_await guarded(action);
}

QCoro::Task<bool> FiscalController::fiscalize(CouponDocument sale, QString paymentType)
{
    auto service = ref().read(fiscalServiceProvider);
    const std::function<QCoro::Task<>()> action = [service, sale, paymentType]() -> QCoro::Task<> {
        co_await service->fiscalize(sale, paymentType);
    };
    co_return co_await guarded(action);
}

QCoro::Task<bool> FiscalController::cancel(CouponDocument sale, QString reason)
{
    auto service = ref().read(fiscalServiceProvider);
    const std::function<QCoro::Task<>()> action = [service, sale, reason]() -> QCoro::Task<> {
        co_await service->cancel(sale, reason);
    };
    co_return co_await guarded(action);
}

QCoro::Task<bool> FiscalController::retry(FiscalCoupon coupon)
{
    auto service = ref().read(fiscalServiceProvider);
    const std::function<QCoro::Task<>()> action = [service, coupon]() -> QCoro::Task<> { co_await service->retry(coupon); };
    co_return co_await guarded(action);
}

} // namespace merivane
