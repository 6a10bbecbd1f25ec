/*
 * Cuts packed lists into pieces and leaves the reading of numbers to engine::Decimal. ParseInts
 * joins the two, so one bad piece refuses the whole list.
 */
#include "data/packed_text.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/decimal.h"
#include "engine/base/quote.h"

namespace OrvModel::PackedText {

std::string_view Trim(std::string_view text) {
    return engine::Decimal::Trim(text);
}

// "3||7" gives "3", "" and "7", and a trailing separator adds a last empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        // Without a further separator, end is npos and substr takes all the rest.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

int ParseInt(std::string_view text) {
    return engine::Decimal::ParseWhole(text);
}

float ParseFloat(std::string_view text) {
    return engine::Decimal::ParseReal(text);
}

std::vector<int> ParseInts(std::string_view text, char separator, std::size_t atLeast) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, separator))
        numbers.push_back(ParseInt(piece));
    // Counted after parsing, so a malformed number is reported before a short list.
    if (numbers.size() < atLeast) {
        throw std::invalid_argument(
            fmt::format("{} has fewer than {} numbers", engine::Quote(text), atLeast));
    }
    return numbers;
}

}  // namespace OrvModel::PackedText
