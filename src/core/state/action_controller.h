#pragma once
// ActionController: the base of controllers whose state carries no value, only how their last
// action went: loading while one runs, then done or its error. Every action runs through
// guarded(), the one guard that controllers share.
#include "core/state/providers.h"

#include <functional>

namespace merivane {

class ActionController : public Notifier<AsyncValue<Void>> {
public:
    // Building does nothing: a new controller is done.
    AsyncValue<Void> build() override;

protected:
    // Sets loading, runs the action and sets done or the error it threw, while this controller is
    // still its provider's (a provider disposed or rebuilt meanwhile keeps its own state). The
    // provider is held alive until the action ends, so an action whose screen went away still
    // completes. Says whether the action worked; nothing is thrown on.
    QCoro::Task<bool> guarded(std::function<QCoro::Task<>()> action);
};

} // namespace merivane
