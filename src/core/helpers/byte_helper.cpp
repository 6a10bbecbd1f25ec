#include "core/helpers/byte_helper.h"

#include <iterator>

#include <fmt/core.h>
#include <boost/nowide/utf/utf.hpp>

#include "core/errors.h"

namespace OrvModel::ByteHelper {

ByteView Slice(ByteView bytes, std::size_t offset, std::size_t count) {
    if (offset > bytes.size() || count > bytes.size() - offset) {
        throw std::out_of_range(
            fmt::format("{} bytes at {} do not lie within {}.", count, offset, bytes.size()));
    }
    return bytes.subspan(offset, count);
}

std::string ToHex(std::uint8_t b) {
    return ToHex(ByteView(&b, 1));
}

std::string ToHex(ByteView bytes, std::string_view format) {
    constexpr std::size_t kLongestFormat = 3;
    if (format.find_first_of("XxDd") != 0 || format.size() > kLongestFormat ||
        format.find_first_not_of("0123456789", 1) != std::string_view::npos) {
        throw FormatError(fmt::format("Not a number format: {}", format));
    }
    const std::string pattern =
        fmt::format("{{:0{}{}}}", format.substr(1), format[0] == 'D' ? 'd' : format[0]);
    std::string text;
    for (const unsigned b : bytes) {
        fmt::format_to(std::back_inserter(text), fmt::runtime(pattern), b);
    }
    return text;
}

std::string ToHex(ByteView bytes, std::size_t offset, std::size_t count) {
    return ToHex(Slice(bytes, offset, count));
}

std::string Utf8ToStr(ByteView bytes) {
    namespace utf = boost::nowide::utf;
    std::string text;
    for (auto next = bytes.begin(); next != bytes.end();) {
        const auto start = next;
        const utf::code_point point = utf::utf_traits<char>::decode(next, bytes.end());
        if (point == utf::illegal || point == utf::incomplete) {
            text += "\uFFFD";
            next = start + 1;
        } else {
            text.append(start, next);
        }
    }
    return text;
}

std::string Utf8ToStr(ByteView bytes, std::size_t index, std::size_t count) {
    return Utf8ToStr(Slice(bytes, index, count));
}

}  // namespace OrvModel::ByteHelper
