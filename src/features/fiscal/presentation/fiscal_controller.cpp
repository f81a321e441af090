#include "features/fiscal/presentation/fiscal_controller.h"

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

QCoro::Task<bool> FiscalController::fiscalize(Invoice invoice, QString paymentType)
{
    auto service = ref().read(fiscalServiceProvider);
    const std::function<QCoro::Task<>()> action = [service, invoice, paymentType]() -> QCoro::Task<> {
        co_await service->fiscalize(invoice, paymentType);
    };
    co_return co_await guarded(action);
}

QCoro::Task<bool> FiscalController::cancel(Invoice invoice, QString reason)
{
    auto service = ref().read(fiscalServiceProvider);
    const std::function<QCoro::Task<>()> action = [service, invoice, reason]() -> QCoro::Task<> {
        co_await service->cancel(invoice, reason);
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
