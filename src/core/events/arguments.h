#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace OrvModel {

/// The type under which an argument of an event or an awake step travels: its own, except that every kind of
/// text is a `std::string`. Nothing else is converted.
template <class T>
using ArgumentType =
    std::conditional_t<std::is_convertible_v<T, std::string_view> && !std::is_null_pointer_v<std::decay_t<T>>,
                       std::string, std::decay_t<T>>;

/// One argument of a raised event, with its type. It points into the raiser's call and does not outlive it.
class Argument {
public:
    template <class T>
    static Argument Of(const T& value) {
        return {typeid(T), &value};
    }

    /// Throws `InvalidCastError` unless the argument is a T. A `nullptr` does for any pointer or handle.
    template <class T>
    const T& As() const {
        if (*type_ == typeid(T)) {
            return *static_cast<const T*>(value_);
        }
        if constexpr (std::is_convertible_v<std::nullptr_t, T> && !std::is_same_v<T, std::string>) {
            if (*type_ == typeid(std::nullptr_t)) {
                static const T kNull = nullptr;
                return kNull;
            }
        }
        ThrowInvalidCast(typeid(T));
    }

private:
    Argument(const std::type_info& type, const void* value) : type_(&type), value_(value) {}

    [[noreturn]] void ThrowInvalidCast(const std::type_info& wanted) const;

    const std::type_info* type_;
    const void* value_;
};

using Arguments = std::span<const Argument>;

/// Throws the `NotImplementedError` of a handler that was given another number of arguments than it takes.
[[noreturn]] void ThrowWrongArgumentCount(std::size_t expected, std::size_t given);

}  // namespace OrvModel
