/*
 * Starts a controller as done and leaves the running of its actions to guardedAction(), which sets
 * this controller's state.
 */
#include "core/state/action_controller.h"

#include "core/state/guarded_action.h"

namespace merivane {

AsyncValue<Void> ActionController::build()
{
    return AsyncValue<Void>::data(Void {});
}

QCoro::Task<bool> ActionController::guarded(std::function<QCoro::Task<>()> action)
{
    return guardedAction(*this, std::move(action));
}

} // namespace merivane
