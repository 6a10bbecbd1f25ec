/*
 * Turns packed table columns into typed values. Each reader splits the text into entries and then
 * each entry into its fields; amounts, ranges and unlock prices share `ParsePairs`.
 */
#include "data/config/columns.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/packed_text.h"
#include "engine/base/quote.h"

namespace OrvModel {
namespace {

constexpr char kFieldSeparator = '-';

// `Pair` is any aggregate of two ints: "3-2" becomes {3, 2}, whatever its members are called.
template <class Pair>
std::vector<Pair> ParsePairs(std::string_view text) {
    std::vector<Pair> pairs;
    for (const std::string& entry : PackedText::Split(text)) {
        const std::vector<int> fields = PackedText::ParseInts(entry, kFieldSeparator, 2);
        pairs.push_back({fields[0], fields[1]});
    }
    return pairs;
}

}  // namespace

std::vector<IdAmount> ParseAmounts(std::string_view text) {
    return ParsePairs<IdAmount>(text);
}

std::vector<IdRange> ParseRanges(std::string_view text) {
    return ParsePairs<IdRange>(text);
}

UnlockPrice ParseUnlockPrice(std::string_view text) {
    UnlockPrice price;
    // "0" has no second field, so it must be caught before the pairs are parsed.
    if (text == "0")
        return price;
    for (const auto& [id, amount] : ParseAmounts(text)) {
        // "100-700|1-1|2-1" gives 700 coins and hens 1 and 2. A hen's amount is dropped, and of
        // several coin entries the last one counts.
        if (id == kCoinItemId) {
            price.coins = amount;
        } else {
            price.hens.push_back(id);
        }
    }
    return price;
}

std::vector<glm::vec3> ParsePositions(std::string_view text) {
    std::vector<glm::vec3> positions;
    for (const std::string& entry : PackedText::Split(text)) {
        // Commas part the axes because a coordinate may carry a minus sign, as in "1.5,-20,0".
        const std::vector<std::string> axes = PackedText::Split(entry, ',');
        // Guards the three reads below; an axis beyond the third is ignored.
        if (axes.size() < 3) {
            throw std::invalid_argument(fmt::format("{} is not a position", engine::Quote(entry)));
        }
        positions.emplace_back(PackedText::ParseFloat(axes[0]), PackedText::ParseFloat(axes[1]),
                               PackedText::ParseFloat(axes[2]));
    }
    return positions;
}

BuildingLevels ParseBuildingLevels(std::string_view text) {
    BuildingLevels levels;
    for (const std::string& entry : PackedText::Split(text)) {
        const std::vector<int> fields = PackedText::ParseInts(entry, kFieldSeparator, 4);
        // "2-28-40-600" files effect 28, experience 40 and price 600 under level 2.
        if (!levels.emplace(fields[0], BuildingLevel{fields[1], fields[2], fields[3]}).second) {
            throw std::invalid_argument(fmt::format("level {} is listed twice", fields[0]));
        }
    }
    return levels;
}

}  // namespace OrvModel
