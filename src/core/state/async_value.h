#pragma once
// AsyncValue<T>: the state of something loaded asynchronously: loading, data or error. While it
// reloads, or after a failed reload, it keeps the previous value.
#include "core/async/errors.h"

#include <concepts>
#include <exception>
#include <optional>
#include <utility>
#include <variant>

namespace merivane {

// The value of an action or provider that produces nothing but done.
using Void = std::monostate;

template <class T>
class AsyncValue {
public:
    static AsyncValue loading() { return AsyncValue(); }
    static AsyncValue data(T value)
    {
        AsyncValue v;
        v.value_ = std::move(value);
        v.isLoading_ = false;
        return v;
    }
    static AsyncValue error(std::exception_ptr error)
    {
        AsyncValue v;
        v.error_ = std::move(error);
        v.isLoading_ = false;
        return v;
    }

    // This state carrying the previous state's value (and, while loading, its error) along.
    AsyncValue copyWithPrevious(const AsyncValue& previous) const
    {
        AsyncValue v = *this;
        if (!v.value_ && previous.value_)
            v.value_ = previous.value_;
        if (v.isLoading_ && !v.error_)
            v.error_ = previous.error_;
        return v;
    }

    bool isLoading() const { return isLoading_; }
    bool hasValue() const { return value_.has_value(); }
    bool hasError() const { return bool(error_); }
    // Loading with no value from before: the first load.
    bool isFirstLoad() const { return isLoading_ && !value_ && !error_; }

    // A pointer into this value: never taken from a temporary (`ref.watch(p).valueOrNull()` would
    // point into a value gone at the end of the statement); hold the AsyncValue in a local first.
    const T* valueOrNull() const& { return value_ ? &*value_ : nullptr; }
    const T* valueOrNull() const&& = delete;
    const std::optional<T>& value() const& { return value_; }
    // From a temporary the value is handed over, never referred to.
    std::optional<T> value() && { return std::move(value_); }
    // The value; rethrows the error, or fails while loading without a value.
    const T& requireValue() const&
    {
        requirePresent();
        return *value_;
    }
    T requireValue() &&
    {
        requirePresent();
        return std::move(*value_);
    }
    T valueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }
    // The value, or an empty one while there is none or when a load failed (a value kept from before
    // the failure included): lists still loading or failed count as empty.
    T valueOrEmpty() const { return error_ ? T() : valueOr(T()); }
    std::exception_ptr errorPtr() const { return error_; }
    QString errorMessage() const { return errorMessageOf(error_); }

    // Calls exactly one of the callbacks: error wins over data, data over loading; a reload that
    // still has its previous value shows the data.
    template <class D, class E, class L>
    auto when(D onData, E onError, L onLoading) const
    {
        if (error_ && !isLoading_)
            return onError(error_);
        if (value_)
            return onData(*value_);
        if (error_)
            return onError(error_);
        return onLoading();
    }

    bool operator==(const AsyncValue& other) const
        requires std::equality_comparable<T>
    {
        return isLoading_ == other.isLoading_ && error_ == other.error_ && value_ == other.value_;
    }

private:
    void requirePresent() const
    {
        if (error_ && (!value_ || !isLoading_))
            std::rethrow_exception(error_);
        if (!value_)
            throw std::logic_error("AsyncValue: no value yet");
    }

    std::optional<T> value_;
    std::exception_ptr error_;
    bool isLoading_ = true;
};

} // namespace merivane
