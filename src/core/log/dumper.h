#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

#include "core/log/log.h"
#include "core/serialization/fields.h"
#include "core/type_name.h"

namespace OrvModel {

/// Turns a value into one line of text, walking the described fields (see fields.h) of objects. A byte string
/// is a `std::string` here and is shown as a text.
namespace Dumper {

/// The one text that every dump is built in.
std::string& Text();

void AppendIndent(std::size_t num);

/// The text form of a number, a flag, an enumeration's member, or a value that has a `ToString`.
template <class T>
std::string PlainText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        const std::string number = std::to_string(static_cast<std::underlying_type_t<T>>(value));
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            return boost::describe::enum_to_string(value, number.c_str());
        } else {
            return number;
        }
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return fmt::format("{}", value);
    }
}

template <class T>
void DoDump(const T& obj) {
    std::string& text = Text();
    if constexpr (std::is_null_pointer_v<T>) {
        text += "null,";
    } else if constexpr (Nullable<T>) {
        obj ? DoDump(*obj) : DoDump(nullptr);
    } else if constexpr (ListLike<T>) {
        text += '[';
        for (const auto& element : obj) {
            DoDump(element);
        }
        text += ']';
    } else if constexpr (TextLike<T>) {
        text.append("\"").append(obj).append("\", ");
    } else if constexpr (Described<T>) {
        text.append("<").append(TypeName(typeid(T))).append(">{");
        ForEachField(obj, [&](const char* name, const auto& field) {
            text.append(name).append(":");
            DoDump(field);
        });
        text += '}';
    } else {
        text.append(PlainText(obj)).append(", ");
    }
}

template <class T>
std::string DumpAsString(const T& obj, std::string_view hint = "") {
    Text() = hint;
    DoDump(obj);
    return Text();
}

}  // namespace Dumper

namespace Log {

template <class T>
void Msg(const T& object) {
    Info(Dumper::DumpAsString(object, ""));
}

}  // namespace Log
}  // namespace OrvModel
