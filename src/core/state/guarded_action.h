#pragma once
// The guard of a controller whose state is only the progress of its last action: loading, done, or
// the error the action ended with.
#include "core/data/versioned_update.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/providers.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace merivane {

// Runs one action of `controller`: its state becomes loading, then done or the error, while the
// controller is still its provider's (not disposed, not rebuilt with another one meanwhile). The
// provider stays alive until the action ends, so a screen closed meanwhile only loses the outcome.
// Answers whether the action ended without error; errors are never thrown on. A save refused as
// stale ends with its message in the user's language.
template <class Controller>
QCoro::Task<bool> guardedAction(Controller& controller, std::function<QCoro::Task<>()> action)
{
    static_assert(std::is_base_of_v<Notifier<AsyncValue<Void>>, Controller>);
    Ref& ref = controller.ref();
    KeepAliveLink pin = ref.pin();
    std::weak_ptr<ProviderElement> self = ref.element();
    const void* identity = &controller;
    controller.setState(AsyncValue<Void>::loading());
    std::exception_ptr failure;
    try {
        auto running = action();
        co_await std::move(running);
    } catch (...) {
        failure = std::current_exception();
    }
    auto element = self.lock();
    if (element && *element->alive && element->container && element->notifier.get() == identity) {
        if (failure && isStaleRecord(failure))
            failure = inUserLanguage(failure, *currentAppL10n(ref));
        auto outcome = failure ? AsyncValue<Void>::error(failure) : AsyncValue<Void>::data(Void {});
        element->container->setState(*element, std::make_shared<AsyncValue<Void>>(std::move(outcome)), failure);
    }
    co_return !failure;
}

} // namespace merivane
