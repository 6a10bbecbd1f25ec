#include "engine/base/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/quote.h"

namespace engine::Decimal {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("{} is not {}", Quote(text), expected));
}

/// Whether a decimal number that is too far from 0 for a double lies below 1, so that it stands for 0 rather
/// than for a number too large. Its first significant digit tells, with the exponent.
bool IsTiny(std::string_view digits) {
    if (!digits.empty() && digits.front() == '-') {
        digits.remove_prefix(1);
    }
    const std::size_t exponentAt = digits.find_first_of("eE");
    long long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        const std::string_view written = digits.substr(exponentAt + 1);
        const char* const end = written.data() + written.size();
        const bool negative = !written.empty() && written.front() == '-';
        // An exponent beyond any long long is far beyond every double: only its sign matters.
        if (std::from_chars(written.data() + ((negative || written.starts_with('+')) ? 1 : 0), end, exponent)
                .ec != std::errc()) {
            return negative;
        }
        exponent = negative ? -exponent : exponent;
        digits = digits.substr(0, exponentAt);
    }
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return true;
    }
    // The power of ten of the first significant digit.
    const auto place =
        first < point ? static_cast<long long>(point - first - 1) : -static_cast<long long>(first - point);
    return place + exponent < 0;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

int ParseWhole(std::string_view text) {
    const std::string_view digits = Trim(text);
    const char* const end = digits.data() + digits.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end) {
        Refuse(text, "a 32-bit whole number");
    }
    return value;
}

float ParseReal(std::string_view text) {
    const std::string_view digits = Trim(text);
    const char* const end = digits.data() + digits.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) {
        Refuse(text, "a number");
    }
    if (error == std::errc::result_out_of_range) {
        // Closer to 0 than any double is 0; farther out is too large.
        if (!IsTiny(digits)) {
            Refuse(text, "a number within range");
        }
        return 0;
    }
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        Refuse(text, "a number within range");
    }
    return static_cast<float>(value);
}

}  // namespace engine::Decimal
