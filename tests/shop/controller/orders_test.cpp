/*
 * Follows a dish order from acceptance to payment: which chicks are reserved, what a refusal
 * leaves behind, where the money goes, and how an order waits during the tutorial.
 * AcceptMenuHandEvent takes a customer's number and a dish, then either reserves the chicks to
 * catch or refuses, which leaves CurMenu unset and m_errorDan at 1. A finished order shows as an
 * entry in m_moneyList, so the tests wait for that before comparing the field, the save and the
 * coins.
 */
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/camera.h"
#include "shop/layer.h"
#include "shop/shop_test.h"
#include "support/param_name.h"

namespace OrvModel {
namespace {

using testing::IsEmpty;
using Chicks = std::map<std::pair<int, int>, int>;

// Only a chick of this kind that also carries this spell can stand in for a missing one.
constexpr int kTin = 7;
constexpr int kTinSpell = 7;

bool IsReserved(const ChickMode& chick) {
    return chick.IsSuoDing;
}

bool IsAnywhere(const ChickMode&) {
    return true;
}

// One order against one field. A recipe lists kind-amount pairs, so "7-1|3-1" asks for one chick 7
// and one chick 3. The keys of caught are (kind, spell), with spell 0 for a plain chick.
struct CheckCase {
    std::string_view name;
    std::vector<playtest::Occupant> field;
    std::string recipe;
    /// Nothing when the order is refused.
    std::optional<Chicks> caught;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase.
void PrintTo(const CheckCase& check, std::ostream* out) {
    *out << check.name;
}

const CheckCase kChecks[] = {
    {"a spelled chick 7 stands in for a missing one",
     {{3}, {kTin, kTinSpell}},
     "3-2",
     Chicks{{{3, 0}, 1}, {{kTin, kTinSpell}, 1}}},
    {"a plain chick 7 stands in for nothing", {{3}, {kTin}}, "3-2", std::nullopt},
    {"a chick 7 that the dish needs cannot stand in as well", {{kTin, kTinSpell}}, "7-1|3-1", std::nullopt},
    {"the plain chick 7 serves the dish, the spelled one stands in",
     {{kTin, kTinSpell}, {kTin}},
     "7-1|3-1",
     Chicks{{{kTin, 0}, 1}, {{kTin, kTinSpell}, 1}}},
    {"stand-ins for two kinds add up",
     {{kTin, kTinSpell}, {kTin, kTinSpell}},
     "3-1|5-1",
     Chicks{{{kTin, kTinSpell}, 2}}},
    {"one stand-in covers one gap only", {{kTin, kTinSpell}, {5}}, "3-1|5-1|1-1", std::nullopt},
    {"a stand-in stays when the dish's own chicks suffice",
     {{1}, {kTin, kTinSpell}},
     "1-1",
     Chicks{{{1, 0}, 1}}},
    {"two of a kind are two chicks, not one counted twice", {{2}}, "2-2", std::nullopt},
};

class OrderCheck : public ShopTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(OrderCheck, CatchesExactlyWhatItCountedAndCompletes) {
    const CheckCase& check = GetParam();
    Open(check.field);
    const Chicks before = ChicksWhere(IsAnywhere);

    Shop().AcceptMenuHandEvent(1, Dish(check.recipe));
    if (!check.caught) {
        EXPECT_FALSE(Shop().CurMenu);
        EXPECT_EQ(Shop().m_errorDan, 1);
        // A refusal is all or nothing: no chick stays reserved, not even for the part of the
        // recipe that the field could serve.
        EXPECT_THAT(ChicksWhere(IsReserved), IsEmpty());
        EXPECT_EQ(ChicksWhere(IsAnywhere), before);
        return;
    }
    EXPECT_EQ(ChicksWhere(IsReserved), *check.caught);
    Shop().AcceptMenuHandEvent(1, Dish(check.recipe));
    EXPECT_EQ(ChicksWhere(IsReserved), *check.caught)
        << "the bubble's tap and the customer's hand are one order";

    ASSERT_TRUE(game->WaitFor([] { return !Shop().m_moneyList.empty(); }, 60)) << "the order never ended";
    Chicks left = before;
    int caught = 0;
    for (const auto& [chick, count] : *check.caught) {
        caught += count;
        // A kind that is used up must leave the map, since an entry with count 0 would still make
        // the two maps differ.
        if ((left[chick] -= count) == 0) {
            left.erase(chick);
        }
    }
    EXPECT_EQ(ChicksWhere(IsAnywhere), left);
    EXPECT_EQ(std::ssize(SavedField()), std::ssize(check.field) - caught)
        << "each chick that reached the kitchen left the save";
}

INSTANTIATE_TEST_SUITE_P(Recipes, OrderCheck, testing::ValuesIn(kChecks), support::PrintedName());

TEST_F(ShopTest, APaidDishLeavesItsPriceAndTipOnTheCounterAndAFifthInThePiggyBank) {
    Open({{1}, {1}});
    Shop().m_xiaoFeiMoney = 3;
    const int piggyBank = DataHelper::State().CQGMongy;
    for (int customer = 1; customer <= 2; ++customer) {
        Shop().AcceptMenuHandEvent(customer, Dish("1-1", 12));
        // Each customer's order is finished before the next is placed. Each leaves a coin of 12 +
        // 3 = 15, and the piggy bank gains 3, a fifth of that.
        ASSERT_TRUE(game->WaitFor([&] { return std::ssize(Shop().m_moneyList) == customer; }, 60));
    }
    EXPECT_EQ(DataHelper::State().CQGMongy, piggyBank + 2 * 3);
    EXPECT_EQ(game->CountLayer(Layer::CounterCoin), 2);

    engine::SceneObject& camera = engine::Camera::Main()->Owner();
    camera.SetPosition({0, -30, camera.Position().z});
    game->Wait(0.1);
    const int coins = Coins();
    // One tap collects both coins, 2 * 15 = 30, and pays at once; the later wait shows that
    // nothing more is paid afterwards.
    game->TapLayer(Layer::CounterCoin);
    EXPECT_EQ(Coins(), coins + 2 * 15);
    EXPECT_EQ(game->CountLayer(Layer::CounterCoin), 0) << "a collected coin cannot be collected again";
    EXPECT_THAT(Shop().m_moneyList, IsEmpty());
    game->Wait(3);
    EXPECT_EQ(Coins(), coins + 2 * 15);
}

class ParkedOrder : public ShopTest {
protected:
    // Places an order while the tutorial is running. It is kept in m_xsydMune and reserves nothing
    // until GoToNoviceateDan releases it.
    void ParkDish(std::vector<playtest::Occupant> field, std::string recipe) {
        Open(field);
        UnitFactory::State().NoviciateModeIng = TutorialState::Running;
        Shop().AcceptMenuHandEvent(1, Dish(std::move(recipe)));
        ASSERT_TRUE(Shop().m_xsydMune);
        EXPECT_THAT(ChicksWhere(IsReserved), IsEmpty());
    }
};

TEST_F(ParkedOrder, StartsOnceWhenReleased) {
    ParkDish({{1}}, "1-1");
    game->Raise("GoToNoviceateDan");
    EXPECT_EQ(ChicksWhere(IsReserved), (Chicks{{{1, 0}, 1}}));
    ASSERT_TRUE(game->WaitFor([] { return !Shop().m_moneyList.empty(); }, 60));

    // A second release must find nothing to start: 30 s later there is still one payment.
    game->Raise("GoToNoviceateDan");
    game->Wait(30);
    EXPECT_EQ(std::ssize(Shop().m_moneyList), 1);
}

TEST_F(ParkedOrder, IsRefusedWhenItsChicksWereSoldMeanwhile) {
    ParkDish({{1}, {1}}, "1-2");
    // The field is emptied between parking and release, so the order can be refused only if the
    // chicks are counted at release.
    Shop().CleanAllChickEvent();
    game->Raise("GoToNoviceateDan");
    EXPECT_FALSE(Shop().CurMenu);
    EXPECT_EQ(Shop().m_errorDan, 1);

    // The refused order is no longer parked, so another release adds no second refusal.
    game->Raise("GoToNoviceateDan");
    EXPECT_EQ(Shop().m_errorDan, 1);
    game->Wait(5);
    EXPECT_THAT(Shop().m_moneyList, IsEmpty());
}

}  // namespace
}  // namespace OrvModel
