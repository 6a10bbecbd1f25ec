/*
 * Tests the loose coins that the rich customer scatters, and the reuse of coin objects under
 * m_yuanBaoObj. CreateMoney drops coins on the LooseCoin layer, JieSuan pays one out, and
 * MoneyMode::Take hands out a coin for a given spot, value and layer, which may be an object whose
 * flight is over. Since an object can come back in a new role, its layer and active flag tell what
 * it is at present, and the tests check that nothing of the old role carries over.
 */
#include <gmock/gmock.h>

#include <vector>

#include "shop/coins/money_mode.h"
#include "shop/layer.h"
#include "shop/shop_test.h"

namespace OrvModel {
namespace {

constexpr int kLooseCoinValue = 5;
constexpr std::size_t kMostCoinsLying = 80;

// Coins that have landed stay as inactive children for reuse, and a tapped one has already changed
// its layer, so neither is counted. The scene owns the coins; the pointers only borrow them.
std::vector<MoneyMode*> LooseCoins() {
    std::vector<MoneyMode*> coins;
    for (engine::SceneObject& object : Shop().m_yuanBaoObj->Children()) {
        if (object.IsActive() && object.Layer() == Layer::LooseCoin) {
            coins.push_back(&*object.Get<MoneyMode>());
        }
    }
    return coins;
}

class RichCustomer : public ShopTest {
protected:
    // The visit is asked for first and begins once t_teShuEvent lets the event clock run. A failed
    // assertion here keeps the test body from running, so Visitor() needs no check of its own.
    void SetUp() override {
        Open();
        Shop().TuHaoJinChangEvent();
        Shop().t_teShuEvent = true;
        game->Wait(0.5);
        ASSERT_TRUE(Shop().tuHaoClass->Owner().IsActive());
    }

    static TuHaoClass& Visitor() { return *Shop().tuHaoClass; }
};

TEST_F(RichCustomer, PaysATappedCoinOnceThoughItsObjectComesBackAsACounterCoin) {
    Visitor().CreateMoney();
    ASSERT_FALSE(LooseCoins().empty());
    MoneyMode& tapped = *LooseCoins().front();
    const int coins = Coins();
    tapped.JieSuan();
    tapped.JieSuan();
    EXPECT_EQ(Coins(), coins + kLooseCoinValue);
    EXPECT_EQ(tapped.Owner().Layer(), Layer::Untappable);

    ASSERT_TRUE(game->WaitFor([&] { return !tapped.Owner().IsActive(); }, 5)) << "it never landed";
    MoneyMode& counterCoin = MoneyMode::Take(
        *Shop().m_yuanBaoObj, Customers().PathV3List.at(GuKeMng::kCounter), 99, Layer::CounterCoin);
    // The rest of the test means something only if the pool gave back the very object that was
    // tapped.
    ASSERT_EQ(&counterCoin, &tapped);

    // Past 80 coins lying about, a tap makes him pick them all up himself.
    while (LooseCoins().size() <= kMostCoinsLying) {
        Visitor().CreateMoney();
    }
    // Counted before the call that collects: the loop ends with at least 81 coins lying, and 81
    // would pay 81 * 5 = 405.
    const auto lying = static_cast<int>(LooseCoins().size());
    const int before = Coins();
    Visitor().CreateMoney();
    EXPECT_EQ(Coins(), before + lying * kLooseCoinValue);
    EXPECT_TRUE(LooseCoins().empty());
    // This object was once one of his loose coins, so collecting by remembered objects and not by
    // present role would sweep it up too.
    EXPECT_EQ(counterCoin.Owner().Layer(), Layer::CounterCoin);
    EXPECT_EQ(counterCoin.MoneyValue, 99);
}

TEST_F(RichCustomer, CollectsWhatLiesAboutEveryMinuteOfHisVisits) {
    Visitor().CreateMoney();
    const auto lying = static_cast<int>(LooseCoins().size());
    const int coins = Coins();
    ASSERT_TRUE(game->WaitFor([] { return !Visitor().Owner().IsActive(); }, 20)) << "his visit never ended";
    EXPECT_EQ(static_cast<int>(LooseCoins().size()), lying) << "his coins stay when he goes";

    // The clock counts only while he is about.
    game->Wait(60);
    EXPECT_EQ(Coins(), coins);
    // Allows up to four more waits of 16 s, 64 s in all, and stops as soon as the coins are paid.
    for (int visit = 0; visit < 4 && Coins() == coins; ++visit) {
        Shop().TuHaoJinChangEvent();
        game->Wait(16);
    }
    EXPECT_EQ(Coins(), coins + lying * kLooseCoinValue);
    EXPECT_TRUE(LooseCoins().empty());
}

TEST_F(ShopTest, ACoinFromThePoolKeepsNothingOfItsLastFlight) {
    Open();
    const engine::Vec3 spot = Customers().PathV3List.at(GuKeMng::kCounter);
    // Collected while it still scatters, so that its flight may end before its scatter would have.
    MoneyMode& flown = MoneyMode::Take(*Shop().m_yuanBaoObj, spot, 1, Layer::CounterCoin);
    flown.RandMove(false);
    flown.MoveRtop(Shop().main_rigthTopObj->Position());
    ASSERT_TRUE(game->WaitFor([&] { return !flown.Owner().IsActive(); }, 5));

    MoneyMode& coin = MoneyMode::Take(*Shop().m_yuanBaoObj, spot, 1, Layer::CounterCoin);
    ASSERT_EQ(&coin, &flown);
    // Looks at every frame, since a leftover scatter or flight could move or scale the coin for a
    // moment and be over before a single check at the end.
    for (int frame = 0; frame < 60; ++frame) {
        game->Wait(playtest::Driver::kFrameSeconds);
        ASSERT_EQ(coin.Owner().Position(), spot);
        ASSERT_EQ(coin.Owner().LocalScale(), engine::Vec3(1.2F, 1.2F, 1));
    }
    EXPECT_EQ(coin.Owner().Layer(), Layer::CounterCoin);
}

}  // namespace
}  // namespace OrvModel
