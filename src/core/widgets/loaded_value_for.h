#pragma once
// loadedValueFor: the loaded value of a stream provider for an action started from a widget (a
// button that opens a dialog over a list the page may not watch).
#include "core/async/errors.h"
#include "core/state/consumer_widget.h"
#include "core/state/loaded_value.h"
#include "core/widgets/snack_bar.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace merivane {

// The provider's value once it has loaded. A failed load is told on `context` (after
// `failurePrefix` when one is given); none when the load failed or `context` went away meanwhile.
template <class T>
QCoro::Task<std::optional<T>> loadedValueFor(QPointer<QWidget> context, const StreamProvider<T>& provider,
                                             QString failurePrefix = {})
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return std::nullopt;
    std::optional<T> value;
    try {
        auto loading = loadedValueOf(*container, provider);
        value = co_await std::move(loading);
    } catch (...) {
        if (context)
            showSnackBar(context, failurePrefix + errorMessageOf(std::current_exception()));
        co_return std::nullopt;
    }
    if (!context)
        co_return std::nullopt;
    co_return value;
}

} // namespace merivane
