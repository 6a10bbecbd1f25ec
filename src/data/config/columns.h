#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <string_view>
#include <vector>

// Readers for the table columns that hold a list in one text. All throw on a malformed text.
namespace OrvModel {

/// A chick and how many of it a dish needs, or a hen and its weight in a blind box.
struct IdAmount {
    int id = 0;
    int amount = 0;
    bool operator==(const IdAmount&) const = default;
};

/// Both ends belong to the range.
struct IdRange {
    int first = 0;
    int last = 0;
    bool operator==(const IdRange&) const = default;
};

/// What it takes to unlock a recipe.
struct UnlockPrice {
    int coins = 0;
    std::vector<int> hens;  ///< `Chicken` ids whose kinds the warehouse must hold.
};

/// One level of a building.
struct BuildingLevel {
    int effect = 0;  ///< Nests, field capacity, efficiency, tip or customers, by building.
    int experience = 0;
    int price = 0;  ///< Of the next level.
    bool operator==(const BuildingLevel&) const = default;
};
using BuildingLevels = std::map<int, BuildingLevel>;

/// Where hens and coins share a column, hens have the ids below this one.
inline constexpr int kCoinItemId = 100;

/// "3-2|5-1": `Menu::Materials` and `ChickenShop::Probability`.
std::vector<IdAmount> ParseAmounts(std::string_view text);

/// "1-4|5-9": the talk scripts.
std::vector<IdRange> ParseRanges(std::string_view text);

/// "100-700|1-1|2-1", or "0" for nothing: `Menu::Limit`.
UnlockPrice ParseUnlockPrice(std::string_view text);

/// "1.5,-20,0|3,-21,0": `Decorate::Pos`.
std::vector<glm::vec3> ParsePositions(std::string_view text);

/// "1-20-10-250|2-28-40-600": level, effect, experience and price. No level may come twice.
BuildingLevels ParseBuildingLevels(std::string_view text);

}  // namespace OrvModel
