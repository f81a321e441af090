#pragma once
// wholeOf: the one checked conversion of a number that came from outside (a stored row, a service's
// answer, the preferences file) to an integer type. Casting a double or a wide integer that does not
// fit is undefined behaviour in C++; here it is none, and the caller decides what none means (a read
// error for a row, unset for a preference).
#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace merivane {

// What a real with a fraction becomes: refused, or cut toward zero (37.9 gives 37, -2.5 gives -2).
enum class Fraction { refuse, cut };

// `value` as a T when it is finite and, after `fraction` is applied, within T's range.
template <std::integral T>
std::optional<T> wholeOf(double value, Fraction fraction = Fraction::refuse)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::trunc(value);
    if (whole != value && fraction == Fraction::refuse)
        return std::nullopt;
    // The bounds are powers of two (or exact below 2^53), so these comparisons are exact: for a
    // 64-bit T the largest value rounds up to 2^63 (2^64), which is itself out of range.
    constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double pastHighest = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    if (whole < lowest || whole >= pastHighest)
        return std::nullopt;
    return static_cast<T>(whole);
}

// `value` as a T when it is within T's range.
template <std::integral T, std::integral From>
std::optional<T> wholeOf(From value)
{
    if (!std::in_range<T>(value))
        return std::nullopt;
    return static_cast<T>(value);
}

// A JSON number as a T: integers within range, reals as above. Any other JSON value is none.
template <std::integral T>
std::optional<T> wholeOf(const nlohmann::ordered_json& value, Fraction fraction = Fraction::refuse)
{
    if (value.is_number_unsigned())
        return wholeOf<T>(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return wholeOf<T>(value.get<std::int64_t>());
    if (value.is_number_float())
        return wholeOf<T>(value.get<double>(), fraction);
    return std::nullopt;
}

} // namespace merivane
