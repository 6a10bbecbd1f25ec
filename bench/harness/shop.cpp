/*
 * Prepares a playtest that starts from a built shop with a field of the wanted size, plays it
 * until the queue is full, and counts what is in the scene. The counts come from searching the
 * text outline that the driver gives, where indentation shows which object lies below which.
 */
#include "harness/shop.h"

#include <algorithm>
#include <array>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/launch.h"
#include "data/save/save_keys.h"
#include "playtest/starts.h"

namespace bench {
namespace {

constexpr std::size_t kLargestField = 130;
constexpr int kFullQueue = 6;
constexpr double kPatience = 180;

constexpr std::array<std::string_view, 6> kActorKinds{"[OrvModel::ChileckMode]", "[OrvModel::EggMode]",
                                                      "[OrvModel::ChickMode]",   "[OrvModel::PuGongClass]",
                                                      "[OrvModel::GuKeMode]",    "[OrvModel::MoneyMode]"};

/// Counts the lines of the scene's outline that show an object of one of `kinds`, leaving out the
/// inactive ones and whatever lies below them.
int CountInTree(const playtest::Driver& driver, std::span<const std::string_view> kinds) {
    std::istringstream tree(driver.Tree());
    int count = 0;
    std::size_t hiddenDepth = std::string::npos;
    for (std::string line; std::getline(tree, line);) {
        const std::size_t depth = line.find_first_not_of(' ');
        if (depth == std::string::npos) {
            continue;
        }
        if (hiddenDepth != std::string::npos && depth > hiddenDepth) {
            continue;
        }
        // A line no deeper than the inactive object has left its subtree. With an inactive object
        // at depth 2, lines at depth 4 and 6 are skipped, and the next one at depth 2 is looked at
        // afresh.
        hiddenDepth = std::string::npos;
        if (line.find("(inactive)") != std::string::npos) {
            hiddenDepth = depth;
            continue;
        }
        // A line counts once, even if it names several of the kinds.
        count += std::ranges::any_of(
                     kinds, [&](std::string_view kind) { return line.find(kind) != std::string::npos; })
                     ? 1
                     : 0;
    }
    return count;
}

}  // namespace

playtest::Options BuiltShop(std::size_t fieldSize, std::shared_ptr<engine::Engine*> started) {
    playtest::Options options = playtest::StartingFrom("built");
    // Eggs and chicks of every kind, as the built start lays them out, but only so many.
    std::vector<playtest::Occupant> field;
    // A request for 500 gives 130 occupants, and 0 gives an empty field.
    for (std::size_t index = 0; index < std::min(fieldSize, kLargestField); ++index) {
        constexpr std::array kSpellOfKind{0, 2, 0, 4, 5, 3, 7, 8};
        constexpr int kEggIdOffset = 1000;
        const std::size_t kind = index % kSpellOfKind.size();
        // Index 1 gives id 2 with spell 2, and index 5 gives id 1006 with spell 3. As 5 and 8
        // share no factor, every kind comes up both with and without the offset within 40
        // occupants.
        field.push_back(
            {static_cast<int>(kind) + 1 + (index % 5 == 0 ? kEggIdOffset : 0), kSpellOfKind[kind]});
    }
    options.prefs.emplace_back(OrvModel::SaveKey::kField, playtest::FieldOf(field));
    if (started) {
        options.launch = [started](engine::Engine& engine) {
            *started = &engine;
            OrvModel::Launch(engine);
        };
    }
    return options;
}

void OpenForBusiness(playtest::Driver& driver) {
    playtest::EnterShop(driver);
    if (!driver.WaitFor([&] { return CountCustomers(driver) >= kFullQueue; }, kPatience)) {
        throw playtest::Failure("the queue did not fill");
    }
}

int CountActors(const playtest::Driver& driver) {
    return CountInTree(driver, kActorKinds);
}

int CountCustomers(const playtest::Driver& driver) {
    constexpr std::array<std::string_view, 1> kCustomer{"[OrvModel::GuKeMode]"};
    return CountInTree(driver, kCustomer);
}

}  // namespace bench
