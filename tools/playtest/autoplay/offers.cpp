/*
 * Turns the save and the price tables into one list of things to buy. CurrentOffers lets four
 * helpers append to it in turn, and each leaves out what can go no further. Nothing is cached, so
 * a list describes the game only until the next purchase or refresh. The order matters as well:
 * NextWish keeps the earlier of two equally good offers.
 */
#include "playtest/autoplay/offers.h"

#include <algorithm>

#include "data/config/config.h"
#include "data/config/constants.h"
#include "data/packed_text.h"
#include "data/save/saved_game.h"
#include "playtest/autoplay/flock.h"

namespace playtest::autoplay {
namespace {

using namespace OrvModel;
using Kind = Offer::Kind;

void AddBoxes(std::vector<Offer>& offers) {
    if (UnitFactory::GetChiles() >= kWarehouseSlots) {
        return;
    }
    // The saved count of today's refreshes may be anything; a box beyond the day's last refresh, or before
    // the first, is not for sale.
    const int usedRefreshes = DataHelper::State().UpdateShops;
    if (usedRefreshes < 0 || usedRefreshes > ConstantInt(ConstantId::BoxRefreshesPerDay)) {
        return;
    }
    // The map of bought boxes lags behind a purchase, and the text does not.
    for (const std::string& record : PackedText::Split(DataHelper::State().ShopBuyWeiStr)) {
        const std::vector<int> boxAndBought = PackedText::ParseInts(record, '_', 2);
        const int box = boxAndBought[0];
        // Small enough that one more cannot overflow.
        const int refreshes = usedRefreshes + (boxAndBought[1] != 0 ? 1 : 0);
        // With two refreshes used, the record 7_0 takes entry 2 of box 7's prices. 7_1 is already
        // bought, so it takes entry 3, the price after one more refresh.
        const std::vector<int> prices = PackedText::ParseInts(GetConfig<ChickenShop>(box)->Material);
        if (refreshes <= ConstantInt(ConstantId::BoxRefreshesPerDay) && refreshes < std::ssize(prices)) {
            offers.push_back({Kind::Box, box, refreshes, prices[static_cast<std::size_t>(refreshes)]});
        }
    }
}

void AddRecipes(std::vector<Offer>& offers) {
    const Flock flock;
    for (const auto& [id, unlocked] : UnitFactory::State().MenuDic) {
        const UnlockPrice price = ParseUnlockPrice(GetConfig<Menu>(id)->Limit);
        // A recipe that asks for no hens passes too, since all_of holds for an empty list.
        if (unlocked == 0 && std::ranges::all_of(price.hens, [&](int hen) { return flock.Owns(hen); })) {
            offers.push_back({Kind::Recipe, id, 1, price.coins});
        }
    }
}

void AddWorkers(std::vector<Offer>& offers) {
    for (const auto& [id, level] : UnitFactory::State().PuGongDic) {
        if (level < kTopWorkerLevel) {
            // The price sits in the row for the level that is left behind: with a Spell of 20 and
            // level 3 it is row 23, and the offer leads to level 4.
            const int price = GetConfig<Spell>(GetConfig<Staff>(id)->Spell + level)->Price;
            offers.push_back({Kind::Worker, id, level + 1, price});
        }
    }
}

void AddBuildings(std::vector<Offer>& offers) {
    for (const auto& [id, level] : UnitFactory::State().MyBuildDic) {
        // Of five levels, level 4 still gets an offer and level 5 does not.
        if (level < std::ssize(UnitFactory::LevelsOfBuilding(id))) {
            offers.push_back({Kind::Building, id, level + 1, UnitFactory::CurrentBuildingLevel(id).price});
        }
    }
}

}  // namespace

std::vector<Offer> CurrentOffers() {
    std::vector<Offer> offers;
    AddBoxes(offers);
    AddRecipes(offers);
    AddWorkers(offers);
    AddBuildings(offers);
    return offers;
}

bool NeedsRefresh(const Offer& offer) {
    // Compares with the save as it is now, so the same offer stops needing a refresh once the shop
    // has been refreshed.
    return offer.kind == Kind::Box && offer.level > DataHelper::State().UpdateShops;
}

bool IsTaskClaimable() {
    const int task = UnitFactory::State().CurMainTaskId;
    // The bound comes first, so that past the last task neither the progress nor the table is
    // looked up.
    return task <= ConstantInt(ConstantId::LastMainTask) &&
           UnitFactory::State().MainTaskDic.at(task).progress >= GetConfig<Maintask>(task)->Num;
}

}  // namespace playtest::autoplay
