#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "core/helpers/byte_helper.h"
#include "core/log/dumper.h"

/// Texts are UTF-8 throughout, so the three ways to a text's bytes agree.
namespace OrvModel::StringHelper {

inline Bytes ToUtf8(std::string_view str) {
    return {str.begin(), str.end()};
}
inline Bytes ToBytes(std::string_view str) {
    return ToUtf8(str);
}
inline Bytes ToByteArray(std::string_view str) {
    return ToUtf8(str);
}

/// Throws `std::invalid_argument` for an odd number of digits and `FormatError` for anything but digits.
Bytes HexToBytes(std::string_view hexString);

/// Fills "{0}", "{1}" and so on in a text that is known only at run time.
template <class... Arguments>
std::string Fmt(std::string_view text, const Arguments&... args) {
    return fmt::vformat(text, fmt::make_format_args(args...));
}

/// Every element is followed by a comma, the last one too.
template <class List>
std::string ListToString(const List& list) {
    std::string text;
    for (const auto& element : list) {
        fmt::format_to(std::back_inserter(text), "{},", element);
    }
    return text;
}

template <class Message>
std::string MessageToStr(const Message& message) {
    return Dumper::DumpAsString(message, "");
}

}  // namespace OrvModel::StringHelper
