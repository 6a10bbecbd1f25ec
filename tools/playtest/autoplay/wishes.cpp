/*
 * Chooses what to save up for. NextWish gives each current offer a keenness, built from what the
 * offer is and how the flock stands, multiplies it when the current task asks for it, and keeps
 * the lowest price per keenness. The coins in hand play no part here; the caller compares them
 * with the price.
 */
#include "playtest/autoplay/wishes.h"

#include <algorithm>
#include <limits>

#include "data/config/config.h"
#include "data/save/saved_game.h"
#include "playtest/autoplay/flock.h"
#include "shop/workers/pu_gong_class.h"

namespace playtest::autoplay {
namespace {

using namespace OrvModel;
using Kind = Offer::Kind;

// The player would as soon pay 300 coins for something of keenness 3 as 100 for something of keenness 1.
constexpr double kUnwanted = 0;
constexpr double kOrnament = 0.5;
constexpr double kUseful = 1;
constexpr double kSpeedsUpOrders = 2;
constexpr double kOpensUpMore = 3;
/// A factor on top of those.
constexpr double kAskedByTask = 3;
/// Likewise. Refreshes are few, and raise every price.
constexpr double kCostsRefresh = 0.5;

/// The share of a box's draws that give a hen for which `isWanted` holds.
double ChanceOf(int box, const auto& isWanted) {
    // The weights need not add up to 1: with 60, 30 and 10, and the last two wanted, the share is
    // 40 / 100 = 0.4.
    double wanted = 0;
    double all = 0;
    for (const auto& [hen, weight] : ParseAmounts(GetConfig<ChickenShop>(box)->Probability)) {
        wanted += isWanted(hen) ? weight : 0;
        all += weight;
    }
    return wanted / all;
}

double KeennessOnBox(const Offer& box, const Flock& flock) {
    // While nests would stay empty any hen will do and the chance is 1; otherwise only kinds not
    // yet owned count.
    const double chance = ChanceOf(box.id, [&](int hen) { return flock.LacksHens() || !flock.Owns(hen); });
    // A free box costs 0 per keenness and so beats everything with a price. It must therefore be
    // unwanted when it would waste a refresh on a flock that has hens enough.
    if (box.price == 0) {
        return !NeedsRefresh(box) || flock.LacksHens() ? kUseful : kUnwanted;
    }
    // A box with a chance of 0.4, nests to spare and a refresh to pay for gets 0.4 * 3 * 0.5 =
    // 0.6. At 300 coins that makes 500 per keenness.
    return chance * (flock.LacksNests() ? kUseful : kOpensUpMore) * (NeedsRefresh(box) ? kCostsRefresh : 1);
}

/// A dish on the menu whose chicks nobody lays only sends customers away.
double KeennessOnRecipe(int recipe, const Flock& flock) {
    const std::vector<int> hens = ParseUnlockPrice(GetConfig<Menu>(recipe)->Limit).hens;
    // Stricter than the list of offers, which asks only that the hens are owned.
    return std::ranges::all_of(hens, [&](int hen) { return flock.IsLaying(hen); }) ? kOpensUpMore : kUnwanted;
}

double KeennessOnWorker(int worker) {
    const auto type = static_cast<PuGongType>(worker);
    return type == PuGongType::FuDanNpc || type == PuGongType::ZhaJiNpc ? kSpeedsUpOrders : kUseful;
}

double KeennessOnBuilding(int building, const Flock& flock) {
    if (building == BuildingId::HenHouse && flock.LacksNests()) {
        return kOpensUpMore;
    }
    return building == BuildingId::Kitchen || building == BuildingId::Counter ? kOrnament : kUseful;
}

double Keenness(const Offer& offer, const Flock& flock) {
    switch (offer.kind) {
        case Kind::Box:
            return KeennessOnBox(offer, flock);
        case Kind::Recipe:
            return KeennessOnRecipe(offer.id, flock);
        case Kind::Worker:
            return KeennessOnWorker(offer.id);
        case Kind::Building:
            return KeennessOnBuilding(offer.id, flock);
    }
    return kUnwanted;
}

bool IsAskedByTask(const Offer& offer) {
    const auto raises = [&](int building) { return offer.kind == Kind::Building && offer.id == building; };
    // An offer that leads to level 1 is for a worker at level 0, so later training does not count
    // as hiring.
    const bool hires = offer.kind == Kind::Worker && offer.level == 1;
    switch (UnitFactory::State().CurMainTaskId) {
        case TaskId::GetGradeBHen:
        case TaskId::CollectHenKinds:
            return offer.kind == Kind::Box;
        case TaskId::HireFrontDesk:
            return hires && offer.id == static_cast<int>(PuGongType::QianTaiNpc);
        case TaskId::HireWorkers:
        case TaskId::HireMoreWorkers:
            return hires;
        case TaskId::UnlockRecipes:
        case TaskId::UnlockMoreRecipes:
            return offer.kind == Kind::Recipe;
        case TaskId::RaiseHenHouse:
        case TaskId::PlaceHens:
        case TaskId::PlaceMoreHens:
            return raises(BuildingId::HenHouse);
        case TaskId::RaiseField:
            return raises(BuildingId::Field);
        case TaskId::RaiseCounter:
            return raises(BuildingId::Counter);
        case TaskId::RaiseStreet:
            return raises(BuildingId::Street);
        case TaskId::TrainTopWorkers:
            // Picks the workers that speed up orders, whatever their level; a change to their
            // keenness changes this task too.
            return offer.kind == Kind::Worker && KeennessOnWorker(offer.id) > kUseful;
        default:
            return false;
    }
}

}  // namespace

std::optional<Offer> NextWish() {
    const Flock flock;
    std::optional<Offer> wish;
    double lowest = std::numeric_limits<double>::max();
    for (const Offer& offer : CurrentOffers()) {
        // The factor cannot revive an unwanted offer, as 0 * 3 is still 0.
        const double keenness = Keenness(offer, flock) * (IsAskedByTask(offer) ? kAskedByTask : 1);
        // The first test also keeps the division from dividing by 0. An offer of 300 coins and
        // keenness 3 (100) beats one of 150 and keenness 1, unless the task asks for the latter
        // (150 / 3 = 50). Equal offers leave the first in place.
        if (keenness > kUnwanted && offer.price / keenness < lowest) {
            lowest = offer.price / keenness;
            wish = offer;
        }
    }
    return wish;
}

}  // namespace playtest::autoplay
