#pragma once

#include <string>
#include <string_view>

#include "core/serialization/data_type.h"

/// JSON for described types (see fields.h), and for numbers, texts, lists, maps, optionals and owning
/// pointers of them. A component cannot be copied, so it is read as a `shared_ptr`.
namespace OrvModel::JsonHelper {

template <class T>
std::string ToJson(const T& obj) {
    return Documents::Print(Documents::Write(obj));
}

/// Calls the new object's `EndInit` if it has one. Damaged input or a value of the wrong kind throws
/// `FormatError`.
template <class T>
T FromJson(std::string_view str) {
    T value = Documents::ReadNew<T>(Documents::Parse(str, Documents::Format::json));
    EndInitIfOffered(value);
    return value;
}

inline std::any FromJson(const DataType& type, std::string_view str) {
    std::any value = type.Read(Documents::Parse(str, Documents::Format::json));
    type.EndInit(value);
    return value;
}

template <class T>
T Clone(const T& t) {
    return FromJson<T>(ToJson(t));
}

}  // namespace OrvModel::JsonHelper
