#pragma once

#include <concepts>
#include <ranges>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

/// One description of a type serves JSON, BSON, `Dumper` and `EnumHelper`. After the type, in its namespace:
///
///     BOOST_DESCRIBE_STRUCT(Egg, (Record), (Name, Price))
///     BOOST_DESCRIBE_ENUM(Grade, A, B, C)
///
/// A type that has more to say about its fields returns them from a static `Fields()` instead: a tuple of
/// things with a `name` and a member `pointer`.
namespace OrvModel {

template <class T>
concept ListsOwnFields = requires {
    T::Fields();
};

template <class T>
concept Described = boost::describe::has_describe_members<T>::value || ListsOwnFields<T>;

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

/// A pointer, an optional or a handle: something that may be absent.
template <class T>
concept Nullable = !TextLike<T> && !std::is_array_v<T> && requires(const T& value) {
    static_cast<bool>(value);
    *value;
};

template <class T>
concept ListLike = std::ranges::range<T> && !TextLike<T>;

template <class T>
concept MapLike = ListLike<T> && requires {
    typename T::mapped_type;
};

/// Calls `visit(name, field)` for the public fields in the order of their description, inherited ones first.
template <class T, class Visitor>
requires Described<std::remove_const_t<T>>
void ForEachField(T& object, Visitor&& visit) {
    if constexpr (ListsOwnFields<T>) {
        std::apply([&](auto... fields) { (visit(fields.name, object.*fields.pointer), ...); }, T::Fields());
    } else {
        namespace describe = boost::describe;
        using Fields = describe::describe_members<std::remove_const_t<T>,
                                                  describe::mod_public | describe::mod_inherited>;
        boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, object.*field.pointer); });
    }
}

}  // namespace OrvModel
