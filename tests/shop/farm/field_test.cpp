/*
 * Checks how the field keeps its chicks and eggs: pooled objects come back without the state of
 * their last use, a changed egg is saved and starts a fresh clock, and a full field sells a chick
 * when a hen lays. The pooling tests spoil an object, give it back with `OnDestroy(true)` and
 * create another in its place. The capacity test compares population and coins before and after
 * one lay.
 */
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/save/collections.h"
#include "data/save/ids.h"
#include "shop/shop_test.h"
#include "support/param_name.h"

namespace OrvModel {
namespace {

constexpr int kPlainChick = 1;
constexpr int kPlainEgg = 1001;
constexpr int kGoldEgg = 1005;

int Capacity() {
    return UnitFactory::CurrentBuildingLevel(BuildingId::Field).effect;
}

EggMode& OnlyEgg() {
    EXPECT_EQ(Farm().EggModeDic.size(), 1U);
    return *Farm().EggModeDic.begin()->second;
}

TEST_F(ShopTest, AReusedChickCanBeSoldAgain) {
    Open({{kPlainChick}});
    ChickMode& chick = *Farm().ChickModeDic.begin()->second;
    // Only the address is kept, to tell later whether the pool gave the same object back.
    const engine::SceneObject* object = &chick.Owner();
    chick.IsSuoDing = true;  // as when it was caught for an order
    chick.OnDestroy(true);

    Farm().CreateChick(kPlainChick, false, Farm().RandomFieldPoint(), 0);
    ChickMode& hatched = *Farm().ChickModeDic.begin()->second;
    ASSERT_EQ(&hatched.Owner(), object) << "the pool hands out the object that it was given last";
    EXPECT_FALSE(hatched.IsSuoDing);
    const int coins = Coins();
    Shop().CleanAllChickEvent();
    EXPECT_EQ(Coins(), coins + GetConfig<Chick>(kPlainChick)->Price);
    EXPECT_TRUE(Farm().ChickModeDic.empty());
}

TEST_F(ShopTest, AReusedEggHatchesOnItsOwnClock) {
    Open({{kPlainEgg}});
    EggMode& used = OnlyEgg();
    const engine::SceneObject* object = &used.Owner();
    used.SpellEffectTime = 4;  // a neighbour's spell 2
    used.t_fuHuaTime = true;   // laid for the tutorial
    // Four times the speed hatches in a quarter of the time, so this stops half a second short:
    // after 9.5 s for an egg of 40 s.
    game->Wait(GetConfig<Egg>(kPlainEgg)->IncubationSpeed / 4 - 0.5);
    used.OnDestroy(true);

    Farm().CreateEgg(kPlainEgg, 0, true, engine::Vec3(0));
    EggMode& egg = OnlyEgg();
    ASSERT_EQ(&egg.Owner(), object);
    EXPECT_EQ(egg.SpellEffectTime, 1);
    EXPECT_FALSE(egg.t_fuHuaTime);
    // Also half a second short, but of a full incubation: time or speed left from the first use
    // would show as an early chick.
    game->Wait(GetConfig<Egg>(kPlainEgg)->IncubationSpeed - 0.5);
    EXPECT_TRUE(Farm().ChickModeDic.empty()) << "hatched early";
    game->Wait(2);
    EXPECT_EQ(Farm().ChickModeDic.size(), 1U);
}

TEST_F(ShopTest, AnEggChangedBySpellThreeIsSavedAndStartsItsClockAfresh) {
    Open({{kGoldEgg}});
    // A gold egg, nearly hatched, goes back to the pool, and the change takes its object.
    game->Wait(GetConfig<Egg>(kGoldEgg)->IncubationSpeed - 1);
    OnlyEgg().OnDestroy(true);
    UnitFactory::SetFHChiInfo(kPlainEgg, 0, true);
    Farm().CreateEgg(kPlainEgg, 0, true, engine::Vec3(0));

    OnlyEgg().ChangEgg(kGoldEgg);
    EXPECT_EQ(SavedField(), (FieldContents{{kGoldEgg, 0}}));
    // The pooled object had about one second left when it was given back, so a clock carried over
    // would run out within these three.
    game->Wait(3);
    EXPECT_EQ(OnlyEgg().EggConfig->Id, kGoldEgg) << "hatched on the old egg's clock";

    game->Restart();
    Enter();
    EXPECT_EQ(OnlyEgg().EggConfig->Id, kGoldEgg);
}

struct CoopCase {
    int belowCapacity;  ///< How many fewer than the capacity the field holds; negative for more.
    bool sells;

    /// Names the test.
    friend void PrintTo(const CoopCase& coop, std::ostream* out) {
        if (coop.belowCapacity > 0) {
            *out << coop.belowCapacity << " below capacity";
        } else if (coop.belowCapacity == 0) {
            *out << "at capacity";
        } else {
            *out << -coop.belowCapacity << " over capacity";
        }
    }
};

class FullCoop : public ShopTest, public testing::WithParamInterface<CoopCase> {};

TEST_P(FullCoop, MakesRoomBeforeALay) {
    Open({}, {{SaveKey::kWarehouse, playtest::NestedHens(std::vector{1})}}, "hens");
    // With a capacity of 10, the three cases hold 9, 10 and 12.
    const int held = Capacity() - GetParam().belowCapacity;
    while (Farm().Population() < held) {
        Farm().CreateChick(kPlainChick, true, engine::Vec3(0), 0);
    }

    const int coins = Coins();
    ASSERT_TRUE(game->WaitFor([] { return !Farm().EggModeDic.empty(); }, 20)) << "the hen never laid";
    const int sold = GetParam().sells ? 1 : 0;
    // The new egg adds one and a sale takes one away. An overfull field of 12 thus stays at 12:
    // one chick is sold for the lay, not as many as would bring it down to capacity.
    EXPECT_EQ(Farm().Population(), held + 1 - sold);
    EXPECT_EQ(Coins(), coins + sold * GetConfig<Chick>(kPlainChick)->Price);
}

INSTANTIATE_TEST_SUITE_P(Capacities, FullCoop,
                         testing::Values(CoopCase{1, false}, CoopCase{0, true}, CoopCase{-2, true}),
                         support::PrintedName());

}  // namespace
}  // namespace OrvModel
