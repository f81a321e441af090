#include "core/state/action_controller.h"

namespace merivane {

AsyncValue<Void> ActionController::build()
{
    return AsyncValue<Void>::data(Void {});
}

QCoro::Task<bool> ActionController::guarded(std::function<QCoro::Task<>()> action)
{
    KeepAliveLink pin = ref().pin();
    std::weak_ptr<ProviderElement> self = ref().element();
    setState(AsyncValue<Void>::loading());
    std::exception_ptr failure;
    try {
        QCoro::Task<> running = action();
        co_await std::move(running);
    } catch (...) {
        failure = std::current_exception();
    }
    auto element = self.lock();
    if (element && *element->alive && element->container && element->notifier.get() == this) {
        auto outcome = failure ? AsyncValue<Void>::error(failure) : AsyncValue<Void>::data(Void {});
        element->container->setState(*element, std::make_shared<AsyncValue<Void>>(std::move(outcome)), failure);
    }
    co_return !failure;
}

} // namespace merivane
