#include "core/helpers/string_helper.h"

#include <charconv>
#include <stdexcept>

#include "core/errors.h"

namespace OrvModel {

Bytes StringHelper::HexToBytes(std::string_view hexString) {
    constexpr int kHexadecimal = 16;
    if (hexString.size() % 2 != 0) {
        throw std::invalid_argument(
            Fmt("The binary key cannot have an odd number of digits: {0}", hexString));
    }
    Bytes bytes(hexString.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::string_view pair = hexString.substr(2 * i, 2);
        const char* end = pair.data() + pair.size();
        if (std::from_chars(pair.data(), end, bytes[i], kHexadecimal).ptr != end) {
            throw FormatError(Fmt("Not a hexadecimal number: {0}", pair));
        }
    }
    return bytes;
}

}  // namespace OrvModel
