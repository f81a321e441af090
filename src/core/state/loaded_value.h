#pragma once
// loadedValueOf: the value of a stream provider once it has loaded, for an action.
//
// An action that reads a live list with `read(provider).valueOr({})` sees an empty list whenever no
// widget of the current page watches that provider (it is built by the read and still loading):
// a rule over that list then passes or offers nothing. The action awaits the loaded value instead.
#include "core/async/stream.h"
#include "core/state/providers.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace merivane {

// The provider's value as soon as it is neither loading nor failed: at once when it is there
// already, else the first one that arrives (the provider is kept alive meanwhile). A load that
// fails fails the wait with its error.
template <class T>
QCoro::Task<T> loadedValueOf(ProviderContainer& container, const StreamProvider<T>& provider)
{
    {
        const AsyncValue<T> now = container.read(provider);
        if (!now.isLoading()) {
            if (now.hasError())
                std::rethrow_exception(now.errorPtr());
            co_return *now.value();
        }
    }
    StreamController<T> gate;
    auto listening = std::make_shared<ProviderSubscription>(container.listen(provider, [gate](const AsyncValue<T>& value) mutable {
        if (value.isLoading() || gate.isClosed())
            return;
        if (value.hasError())
            gate.addError(value.errorPtr());
        else
            gate.add(*value.value());
        gate.close();
    }));
    Stream<T> first = gate.stream();
    auto waiting = firstValueOf(std::move(first));
    T value = co_await std::move(waiting);
    listening->close();
    co_return value;
}

} // namespace merivane
