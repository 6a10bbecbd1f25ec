#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/config/columns.h"
#include "data/save/collections.h"
#include "data/save/ids.h"
#include "shop/counter/gu_ke_mode.h"
#include "shop/shop_test.h"
#include "support/soak.h"

namespace OrvModel {
namespace {

constexpr int kDishes = 15;

/// Every egg and chick alive, as (kind, spell).
FieldContents LiveField() {
    FieldContents live;
    for (const auto& [onlyId, egg] : Farm().EggModeDic) {
        live.emplace_back(egg->EggConfig->Id, egg->CurSpellConfig ? egg->CurSpellConfig->Id : 0);
    }
    for (const auto& [onlyId, chick] : Farm().ChickModeDic) {
        live.emplace_back(chick->CurCickConfig->Id, chick->SpellId);
    }
    return Sorted(std::move(live));
}

/// The longest that a customer may stand at the counter: the walk there from the street, the bubble's wait,
/// the biggest of the dishes caught and fried, the hand-over and a few frames.
double LongestOrderSeconds() {
    int most = 0;
    for (int dish = 1; dish <= kDishes; ++dish) {
        int chicks = 0;
        for (const IdAmount& need : ParseAmounts(GetConfig<Menu>(dish)->Materials)) {
            chicks += need.amount;
        }
        most = std::max(most, chicks);
    }
    const auto& workers = Shop().m_puGongClassDic;
    const double catching = most * (workers.at(PuGongType::FuDanNpc)->FuHuaTime + 800) / 1000.0;
    const double frying = workers.at(PuGongType::ZhaJiNpc)->ZhaJiTime / 1000.0;
    return BuildMode::LinePosTimeList[0] + 2 + catching + 5.5 + frying + 0.4 + 0.5;
}

class Business : public ShopTest {
protected:
    /// From laying hens, one of whose chicks stand in for others, with every dish on the menu, customers
    /// coming in and the special events on.
    void SetUp() override {
        std::vector<std::string> recipes;
        for (int dish = 1; dish <= kDishes; ++dish) {
            recipes.push_back(fmt::format("{}_1", dish));
        }
        Open({},
             {{SaveKey::kBuildings, "1_3|2_1|3_1|4_1|5_1"},
              {SaveKey::kWarehouse, playtest::NestedHens(std::vector{1, 2, 7})},
              {SaveKey::kRecipes, fmt::to_string(fmt::join(recipes, "|"))}},
             "hens");
        Customers().IsYingYe = true;
        Shop().t_teShuEvent = true;
    }
};

TEST_F(Business, ARestartBringsBackTheSameField) {
    game->Wait(45);
    const FieldContents saved = SavedField();
    ASSERT_GT(saved.size(), 2U);
    EXPECT_EQ(LiveField(), saved) << "one saved slot for each egg and chick";

    game->Restart();
    Enter();
    EXPECT_EQ(SavedField(), saved);
    EXPECT_EQ(LiveField(), saved);
}

TEST_F(Business, AnHourNeverHoldsTheQueueUp) {
    const double allowed = LongestOrderSeconds();
    engine::Handle<GuKeMode> head;
    double headSince = 0;
    double longest = 0;
    int served = 0;
    std::size_t mostAlive = 0;
    game->WatchFrames([&] {
        const engine::Handle<GuKeMode> now = Customers().CurBuildMode->LineUpDic[0];
        if (now != head) {
            head = now;
            headSince = game->Seconds();
        } else if (head) {
            longest = std::max(longest, game->Seconds() - headSince);
        }
        served = std::max(served, static_cast<int>(Shop().m_moneyList.size()));
        mostAlive = std::max(mostAlive, Customers().GuKeModeDic.size());
    });

    const int minutes = support::SoakAmount(60, 240);
    game->Wait(minutes * 60.0);
    EXPECT_LT(longest, allowed);
    EXPECT_GT(served, minutes) << "fewer than one order a minute";
    EXPECT_EQ(mostAlive,
              static_cast<std::size_t>(UnitFactory::CurrentBuildingLevel(BuildingId::Street).effect))
        << "the street lets in as many customers as it holds, and no more";
}

}  // namespace
}  // namespace OrvModel
