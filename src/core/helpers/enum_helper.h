#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

/// For enumerations that are described with `BOOST_DESCRIBE_ENUM`.
namespace OrvModel::EnumHelper {

/// The value's position among the members in ascending order, or -1.
template <class T>
int EnumIndex(int value) {
    int smaller = 0;
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto member) {
        const auto number = static_cast<std::underlying_type_t<T>>(member.value);
        smaller += std::cmp_less(number, value) ? 1 : 0;
        found = found || std::cmp_equal(number, value);
    });
    return found ? smaller : -1;
}

/// The member of exactly that name, or the value 0.
template <class T>
T FromString(std::string_view str) {
    T result{};
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto member) {
        if (member.name == str) {
            result = member.value;
        }
    });
    return result;
}

}  // namespace OrvModel::EnumHelper
