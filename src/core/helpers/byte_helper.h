#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace OrvModel {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// A range that does not lie within its bytes throws `std::out_of_range`.
namespace ByteHelper {

ByteView Slice(ByteView bytes, std::size_t offset, std::size_t count);

std::string ToHex(std::uint8_t b);
/// The format is "X", "x" or "D" (decimal), and then the least number of digits for each byte.
std::string ToHex(ByteView bytes, std::string_view format = "X2");
std::string ToHex(ByteView bytes, std::size_t offset, std::size_t count);

/// What is not valid UTF-8 becomes U+FFFD.
std::string Utf8ToStr(ByteView bytes);
std::string Utf8ToStr(ByteView bytes, std::size_t index, std::size_t count);

/// The default encoding is UTF-8.
inline std::string ToStr(ByteView bytes) {
    return Utf8ToStr(bytes);
}
inline std::string ToStr(ByteView bytes, std::size_t index, std::size_t count) {
    return Utf8ToStr(bytes, index, count);
}

/// Writes all the bytes of the number, the least significant first, as far as they fit.
template <std::integral Number>
void WriteTo(std::span<std::uint8_t> bytes, std::size_t offset, Number num) {
    constexpr int kBitsPerByte = 8;
    for (std::size_t i = 0; i < sizeof(Number); ++i) {
        if (offset + i >= bytes.size()) {
            throw std::out_of_range("The number does not fit into the bytes.");
        }
        bytes[offset + i] = static_cast<std::uint8_t>(num >> (kBitsPerByte * i));
    }
}

}  // namespace ByteHelper
}  // namespace OrvModel
