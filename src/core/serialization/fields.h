#pragma once

#include <concepts>
#include <ranges>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

/// One description of a type serves JSON, BSON, `Dumper` and `EnumHelper`. After the type, in its namespace:
///
///     BOOST_DESCRIBE_STRUCT(Egg, (Record), (Name, Price))
///     BOOST_DESCRIBE_ENUM(Grade, A, B, C)
namespace OrvModel {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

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
    namespace describe = boost::describe;
    using Fields =
        describe::describe_members<std::remove_const_t<T>, describe::mod_public | describe::mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, object.*field.pointer); });
}

}  // namespace OrvModel
