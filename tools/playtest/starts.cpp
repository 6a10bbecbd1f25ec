/*
 * Builds the preferences of ready-made saves, so that a run can begin past the first minutes.
 * `StartingFrom` finds a name in `kStarts` and lets the function beside it append entries to fresh
 * options; the larger starts call `Settle` first and add to it. The texts for the warehouse, the
 * field and the recipes go through `Records`, which numbers the records and joins them.
 */
#include "playtest/starts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "data/save/save_keys.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

namespace SaveKey = OrvModel::SaveKey;

constexpr int kWarehouseSlots = 50;
constexpr int kFieldSlots = 151;
constexpr int kRecipes = 15;

// Pairs by position with the spells below, so both arrays must keep the same length and order:
// kind 6, at index 5, passes on spell 3.
constexpr std::array kEveryKind{1, 2, 3, 4, 5, 6, 7, 8};
/// The spell that each kind of hen passes on.
constexpr std::array kSpellOfKind{0, 2, 0, 4, 5, 3, 7, 8};
constexpr int kEggIdOffset = 1000;
// Less than `kFieldSlots`, so slots 130 to 150 stay empty in the "built" start.
constexpr std::size_t kLargestField = 130;

/// A saved list of `count` records, numbered from `first`, whose other fields come from `fieldsAt(index)`.
std::string Records(int first, int count, const auto& fieldsAt) {
    std::vector<std::string> records;
    for (int index = 0; index < count; ++index) {
        // With `first` 1, three records and a field of 1, the text is "1_1|2_1|3_1".
        records.push_back(fmt::format("{}_{}", first + index, fieldsAt(static_cast<std::size_t>(index))));
    }
    return fmt::to_string(fmt::join(records, "|"));
}

void Append(Options& options, const decltype(Options::prefs)& prefs) {
    options.prefs.insert(options.prefs.end(), prefs.begin(), prefs.end());
}

void Settle(Options& options) {
    // The last start is written from the date that the options hold now; changing the date
    // afterwards does not reach it.
    const engine::Date& today = options.date;
    Append(options, {{SaveKey::kDaysPlayed, "1"},
                     {SaveKey::kStartedBefore, "2"},
                     {SaveKey::kLastStart, fmt::format("{}_{}_{}", today.year, today.month, today.day)},
                     {SaveKey::kSignInFlags, "1_1|2_1|3_1"},
                     {SaveKey::kShopOpened, "1"},
                     {SaveKey::kBuildingsOpened, "1"},
                     {SaveKey::kRichCustomerOrders, "8"},
                     {SaveKey::kTalkOrders, "50"}});
}

void NestHens(Options& options) {
    Settle(options);
    Append(options, {{SaveKey::kBuildings, "1_2|2_1|3_1|4_1|5_1"},
                     {SaveKey::kWarehouse, NestedHens(std::array{1, 2})}});
}

void BuildEverything(Options& options) {
    std::vector<Occupant> field;
    for (std::size_t index = 0; index < kLargestField; ++index) {
        // Kinds go round in eights, and one occupant in five is an egg: index 5 is an egg of kind
        // 6, with id 1006 and spell 3, while index 6 is plain id 7 with spell 7.
        const std::size_t kind = index % kEveryKind.size();
        const bool isEgg = index % 5 == 0;
        field.push_back({kEveryKind[kind] + (isEgg ? kEggIdOffset : 0), kSpellOfKind[kind]});
    }
    Settle(options);
    Append(options, {{SaveKey::kCoins, "250000"},
                     {SaveKey::kBuildings, "1_8|2_10|3_6|4_6|5_6"},
                     {SaveKey::kWorkers, "1_10|2_10|3_10|4_10|5_10"},
                     {SaveKey::kRecipes, Records(1, kRecipes, [](std::size_t) { return 1; })},
                     {SaveKey::kWarehouse, NestedHens(kEveryKind)},
                     {SaveKey::kField, FieldOf(field)}});
}

struct Start {
    std::string_view name;
    void (*write)(Options&);
};

constexpr Start kStarts[] = {{"settled", Settle}, {"hens", NestHens}, {"built", BuildEverything}};

}  // namespace

Options StartingFrom(std::string_view name) {
    const Start* start = std::ranges::find(kStarts, name, &Start::name);
    if (start == std::end(kStarts)) {
        throw Failure(fmt::format("there is no start '{}'", name));
    }
    Options options;
    start->write(options);
    return options;
}

// Writes all the warehouse's slots, the unused ones as zeros: kinds 1 and 2 give
// "1_1_1|2_2_2|3_0_0" and so on up to slot 50. Kinds beyond the last slot are left out.
std::string NestedHens(std::span<const int> kinds) {
    return Records(1, kWarehouseSlots, [kinds](std::size_t index) {
        return index < kinds.size() ? fmt::format("{}_{}", kinds[index], index + 1) : "0_0";
    });
}

// Field slots count from 0, unlike the nests. A first occupant with id 1001 and no spell becomes
// "0_1001_0"; slots without an occupant hold zeros.
std::string FieldOf(std::span<const Occupant> occupants) {
    return Records(0, kFieldSlots, [occupants](std::size_t index) {
        const Occupant occupant = index < occupants.size() ? occupants[index] : Occupant{0};
        return fmt::format("{}_{}", occupant.id, occupant.spell);
    });
}

void EnterShop(Driver& driver) {
    driver.Tap("UILogin/inGameBtn");
    driver.Until("UIGame");
}

}  // namespace playtest
