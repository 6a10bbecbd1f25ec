/*
 * Decides which hens should lay and which should go. The constructor copies the hens and the
 * number of nests out of the saved state; Ranking puts the owned hens in order of worth, and
 * NextMove compares the laying hens with the top of that order and names one step towards it. The
 * step is not carried out here, so a new Flock is needed to see its effect.
 */
#include "playtest/autoplay/flock.h"

#include <algorithm>
#include <set>

#include "data/config/config.h"
#include "data/save/saved_game.h"

namespace playtest::autoplay {
namespace {

using namespace OrvModel;

bool Contains(const std::vector<int>& hens, int hen) {
    return std::ranges::find(hens, hen) != hens.end();
}

/// Moves one such hen, if there is one.
void Transfer(int hen, std::vector<int>& from, std::vector<int>& to) {
    if (const auto found = std::ranges::find(from, hen); found != from.end()) {
        from.erase(found);
        to.push_back(hen);
    }
}

/// The first of `hens` that has no counterpart among `others`.
std::optional<int> FirstSurplus(const std::vector<int>& hens, std::vector<int> others) {
    // Hens are matched one for one: with 2, 2, 5 against 2, 5 the second 2 is the surplus, since
    // the first has used up its match.
    for (const int hen : hens) {
        const auto found = std::ranges::find(others, hen);
        if (found == others.end()) {
            return hen;
        }
        others.erase(found);
    }
    return std::nullopt;
}

bool LaysFor(int hen, const Menu& dish) {
    const int chick = GetConfig<Egg>(GetConfig<Chicken>(hen)->Material)->ChickId;
    return std::ranges::count(ParseAmounts(dish.Materials), chick, &IdAmount::id) > 0;
}

}  // namespace

Flock::Flock()
    : nests_(static_cast<std::size_t>(UnitFactory::CurrentBuildingLevel(BuildingId::HenHouse).effect)) {
    for (const auto& [number, slot] : UnitFactory::State().MyCangKuDic) {
        if (slot.HasHen()) {
            owned_.push_back(slot.hen);
        }
        if (slot.IsPlaced()) {
            laying_.push_back(slot.hen);
        }
    }
}

bool Flock::Owns(int hen) const {
    return Contains(owned_, hen);
}

bool Flock::IsLaying(int hen) const {
    return Contains(laying_, hen);
}

bool Flock::LacksNests() const {
    // Only kinds count here, so hens 1, 1, 1 do not lack room in two nests, while 1, 2, 3 do.
    return std::set(owned_.begin(), owned_.end()).size() > nests_;
}

bool Flock::LacksHens() const {
    return owned_.size() < nests_;
}

std::optional<HenMove> Flock::NextMove() const {
    const std::vector<int> ranking = Ranking();
    const auto best = [&](std::size_t count) {
        return std::vector(ranking.begin(),
                           ranking.begin() + std::ptrdiff_t(std::min(count, ranking.size())));
    };
    // Resting comes before nesting, to free the place for the better hen. With two nests, hens 4
    // and 7 laying and 4 and 2 ranked best, 7 rests first and 2 is nested after that.
    if (const auto hen = FirstSurplus(laying_, best(nests_))) {
        return HenMove{HenMove::Kind::Rest, *hen};
    }
    if (const auto hen = FirstSurplus(best(nests_), laying_)) {
        return HenMove{HenMove::Kind::Nest, *hen};
    }
    // As many as the largest hen house holds, which is also one of every kind.
    const std::size_t worthKeeping = UnitFactory::LevelsOfBuilding(BuildingId::HenHouse).size();
    if (ranking.size() > worthKeeping) {
        return HenMove{HenMove::Kind::Sell, ranking.back()};
    }
    return std::nullopt;
}

std::vector<int> Flock::Ranking() const {
    std::vector<int> left = owned_;
    std::ranges::sort(left);
    const std::set kinds(left.begin(), left.end());
    std::vector<int> ranking;
    const auto addKinds = [&](const auto& isWanted) {
        for (const int hen : kinds) {
            if (!Contains(ranking, hen) && isWanted(hen)) {
                Transfer(hen, left, ranking);
            }
        }
    };
    const auto addKindsOfRecipes = [&](bool unlocked) {
        for (const auto& [id, flag] : UnitFactory::State().MenuDic) {
            const Menu& dish = *GetConfig<Menu>(id);
            const auto isOwned = [this](int hen) { return Owns(hen); };
            // An unlocked recipe is held to this too, and one that asks for no hens passes.
            if ((flag != 0) == unlocked && std::ranges::all_of(ParseUnlockPrice(dish.Limit).hens, isOwned)) {
                addKinds([&](int hen) { return LaysFor(hen, dish); });
            }
        }
    };

    addKindsOfRecipes(true);
    if (UnitFactory::State().CurMainTaskId == TaskId::GetGradeBHen) {
        addKinds([](int hen) { return GetConfig<Chicken>(hen)->PingZhi == HenGrade::B; });
    }
    addKindsOfRecipes(false);
    addKinds([](int) { return true; });
    // Seconds follow in the order of the firsts, and so on.
    for (std::size_t next = 0; !left.empty(); ++next) {
        // Each kind has its first in the ranking by now, so the index cannot run past the end
        // while hens are left. For hens 1, 1, 1, 2 ranked 1, 2 so far, the result is 1, 2, 1, 1.
        Transfer(ranking[next], left, ranking);
    }
    return ranking;
}

}  // namespace playtest::autoplay
