#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

/// Arithmetic that stops at the ends of the type, where the built-in kind is undefined.
namespace OrvModel {

/// Truncates toward zero; NaN gives 0.
template <std::integral To, std::floating_point From>
constexpr To SaturateCast(From value) {
    using Limits = std::numeric_limits<To>;
    if (value != value) {
        return 0;
    }
    if (value <= static_cast<From>(Limits::min())) {
        return Limits::min();
    }
    return value >= static_cast<From>(Limits::max()) ? Limits::max() : static_cast<To>(value);
}

template <std::integral To, std::integral From>
constexpr To SaturateCast(From value) {
    using Limits = std::numeric_limits<To>;
    if (std::in_range<To>(value)) {
        return static_cast<To>(value);
    }
    return std::cmp_less(value, 0) ? Limits::min() : Limits::max();
}

namespace detail {

template <class T>
constexpr T EndOfRange(bool lower) {
    return lower ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace detail

/// The result has the wider of the two types.
template <std::signed_integral A, std::signed_integral B, class T = std::common_type_t<A, B>>
constexpr T SaturateAdd(A a, B b) {
    T sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? detail::EndOfRange<T>(b < 0) : sum;
}

template <std::signed_integral A, std::signed_integral B, class T = std::common_type_t<A, B>>
constexpr T SaturateSub(A a, B b) {
    T difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? detail::EndOfRange<T>(b > 0) : difference;
}

template <std::signed_integral A, std::signed_integral B, class T = std::common_type_t<A, B>>
constexpr T SaturateMul(A a, B b) {
    T product = 0;
    return __builtin_mul_overflow(a, b, &product) ? detail::EndOfRange<T>((a < 0) != (b < 0)) : product;
}

}  // namespace OrvModel
