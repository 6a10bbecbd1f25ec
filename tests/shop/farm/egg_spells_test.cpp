/*
 * Runs the shop with chosen eggs in its hatching field and checks what spells two, four and five
 * do to the eggs, the saved field and the coins. `Open` fills the field, `EggOf` finds a live egg
 * by its kind, and simulated time then passes until an egg is gone or coins show. Expected times
 * and payments are read from the config.
 */
#include <gmock/gmock.h>

#include <map>

#include "shop/coins/money_mode.h"
#include "shop/farm/spells.h"
#include "shop/layer.h"
#include "shop/shop_test.h"

namespace OrvModel {
namespace {

constexpr int kHoopEgg = 1002;
constexpr int kSharkEgg = 1004;
constexpr int kGoldEgg = 1005;

float SecondsOf(int egg) {
    return GetConfig<Egg>(egg)->IncubationSpeed;
}

// Null once no egg of the kind is live, which the tests take as the sign that it hatched or was
// eaten.
EggMode* EggOf(int kind) {
    for (const auto& [onlyId, egg] : Farm().EggModeDic) {
        if (egg->EggConfig->Id == kind) {
            return egg.Get();
        }
    }
    return nullptr;
}

int ShowCoins() {
    int shown = 0;
    for (const engine::SceneObject& object : Farm().FuHuaJiWoObj->Children()) {
        shown += object.IsActive() && object.Get<MoneyMode>() ? 1 : 0;
    }
    return shown;
}

TEST_F(ShopTest, SpellTwoHurriesTheNearestEgg) {
    Open({{kHoopEgg, EggSpell::HurryNeighbour}, {kGoldEgg}});
    const double start = game->Seconds();
    ASSERT_TRUE(game->WaitFor([] { return EggOf(kHoopEgg) == nullptr; }, SecondsOf(kHoopEgg) + 1));
    EXPECT_EQ(EggOf(kGoldEgg)->SpellEffectTime, GetConfig<Spell>(EggSpell::HurryNeighbour)->Value);

    ASSERT_TRUE(game->WaitFor([] { return EggOf(kGoldEgg) == nullptr; }, SecondsOf(kGoldEgg)));
    // At its own speed until its neighbour hatches, and at twice that for the rest.
    EXPECT_NEAR(game->Seconds() - start,
                SecondsOf(kHoopEgg) + (SecondsOf(kGoldEgg) - SecondsOf(kHoopEgg)) / 2, 1);
}

TEST_F(ShopTest, SpellFourEatsTheNearestEggAndHatchesAtOnce) {
    Open({{kSharkEgg, EggSpell::EatNeighbour}, {kGoldEgg}});
    EggMode& shark = *EggOf(kSharkEgg);
    // Its chance is small, so it lands again and again until it eats.
    for (int landing = 0; landing < 100 && EggOf(kGoldEgg); ++landing) {
        // Called without letting a frame run, so the gold egg can only vanish by being eaten, not
        // by hatching.
        shark.StartHatch();
    }
    ASSERT_EQ(EggOf(kGoldEgg), nullptr);
    EXPECT_EQ(SavedField(), (FieldContents{{kSharkEgg, EggSpell::EatNeighbour}}));
    game->Wait(1);
    EXPECT_EQ(EggOf(kSharkEgg), nullptr);
    EXPECT_EQ(ChicksWhere([](const ChickMode&) { return true; }),
              (std::map<std::pair<int, int>, int>{
                  {{GetConfig<Egg>(kSharkEgg)->ChickId, EggSpell::EatNeighbour}, 1}}));
}

TEST_F(ShopTest, SpellFivePaysOnHatchingAndShowsTwoCoinsThatCannotBeTapped) {
    Open({{kGoldEgg, EggSpell::PayCoins}});
    const int coins = Coins();
    ASSERT_TRUE(game->WaitFor([] { return ShowCoins() > 0; }, SecondsOf(kGoldEgg) + 1));
    EXPECT_EQ(Coins(), coins + static_cast<int>(GetConfig<Spell>(EggSpell::PayCoins)->Value));
    EXPECT_EQ(ShowCoins(), 2);
    EXPECT_EQ(game->CountLayer(Layer::LooseCoin) + game->CountLayer(Layer::CounterCoin), 0);
    game->Wait(4);
    EXPECT_EQ(ShowCoins(), 0);
    // Compared again once the shown coins are gone, since their end must not pay a second time.
    EXPECT_EQ(Coins(), coins + static_cast<int>(GetConfig<Spell>(EggSpell::PayCoins)->Value));
}

}  // namespace
}  // namespace OrvModel
