#include "data/packed_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace OrvModel::PackedText {
namespace {

template <class Number>
Number ParseNumber(std::string_view text, std::string_view expected) {
    const std::string_view digits = Trim(text);
    const char* const end = digits.data() + digits.size();
    Number value{};
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
    }
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

int ParseInt(std::string_view text) {
    return ParseNumber<int>(text, "a 32-bit integer");
}

float ParseFloat(std::string_view text) {
    return ParseNumber<float>(text, "a number");
}

std::vector<int> ParseInts(std::string_view text, char separator, std::size_t atLeast) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, separator))
        numbers.push_back(ParseInt(piece));
    if (numbers.size() < atLeast) {
        throw std::invalid_argument(fmt::format("\"{}\" has fewer than {} numbers", text, atLeast));
    }
    return numbers;
}

}  // namespace OrvModel::PackedText
