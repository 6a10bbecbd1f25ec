/*
 * Drives the blind box shop through its buttons and compares what the panel shows with what is
 * saved. A purchase goes from a row to a confirmation box and then to a result view, and coins,
 * bought marks and the new hen are checked along that path. Refreshing clears the bought marks and
 * raises prices, up to a daily limit. Rows count from 0 while saved boxes and warehouse slots
 * count from 1, so row 1 is box 2.
 */
#include <gmock/gmock.h>

#include <map>
#include <stdexcept>
#include <string>

#include "panel_test.h"
#include "ui/panels/hen_rules.h"

namespace OrvModel::panel_test {
namespace {

using testing::ElementsAre;

// The saved form is box number, underscore, then 1 if bought, so buying only box 2 turns 2_0 into
// 2_1.
constexpr char kNoneBought[] = "1_0|2_0|3_0|4_0|5_0|6_0";
/// Box 2's price after each number of refreshes.
constexpr int kSecondBoxPrices[] = {300, 400, 500, 650, 800};

class BlindBoxPanelTest : public PanelTest {
protected:
    BlindBoxPanelTest() : PanelTest("ShopView", "UIGame/shopBtn") {}

    /// Asks for box `row` and says yes.
    void Buy(int row) {
        Tap(Row(row));
        Tap("okView/okBtn");
    }

    // The hen is drawn at random, so tests read her from the warehouse instead of expecting a
    // fixed one.
    static int HenInSlot(int slot) { return UnitFactory::State().MyCangKuDic.at(slot).hen; }
};

TEST_F(BlindBoxPanelTest, TheFirstBoxIsFreeAndABoughtBoxIsSoldOutUntilARefresh) {
    Start({});
    EXPECT_FALSE(game->Shown("UIGame/InfoView"));
    EXPECT_EQ(Text(Row(0, "nameTxt")), "免费");
    EXPECT_FALSE(Shown(Row(0, "glob")));
    EXPECT_EQ(Picture(Row(0, "icon")), "manghe1");
    EXPECT_EQ(Text(Row(1, "globTxt")), std::to_string(kSecondBoxPrices[0]));
    EXPECT_EQ(Picture(Row(1, "icon")), "manghe2");

    Tap(Row(0));
    EXPECT_EQ(Text("okView/globTxt"), "0");
    Tap("okView/okBtn");
    ASSERT_TRUE(Shown("resultView"));
    EXPECT_FALSE(Shown("okView"));
    EXPECT_EQ(Text("resultView/nameTxt"), HenName(HenInSlot(1)));
    EXPECT_EQ(game->Pref(SaveKey::kWarehouse), Warehouse({{HenInSlot(1), 0}}));
    EXPECT_EQ(game->Pref(SaveKey::kBoxes), "1_1|2_0|3_0|4_0|5_0|6_0");
    EXPECT_EQ(Coins(), 1000);

    Tap("resultView");
    EXPECT_EQ(Text(Row(0, "nameTxt")), "已售罄");
    EXPECT_EQ(Picture(Row(0, "icon")), "zhanwei2");
    // A sold-out row must not open the confirmation.
    Tap(Row(0));
    EXPECT_FALSE(Shown("XiangQing"));

    Tap("shuaXinBtn");
    EXPECT_EQ(game->Pref(SaveKey::kRefreshes), "1");
    EXPECT_EQ(game->Pref(SaveKey::kBoxes), kNoneBought);
    EXPECT_EQ(Text(Row(0, "nameTxt")), "免费");
    EXPECT_EQ(Text(Row(1, "globTxt")), std::to_string(kSecondBoxPrices[1]));

    // Prices follow the saved number of refreshes, so a restart must not bring the first price
    // back.
    RestartAndOpen();
    EXPECT_EQ(Text(Row(0, "nameTxt")), "免费");
    EXPECT_EQ(Text(Row(1, "globTxt")), std::to_string(kSecondBoxPrices[1]));
}

TEST_F(BlindBoxPanelTest, TheDaysRefreshesRunOut) {
    // Three refreshes are already used, so one tap reaches the limit of four and the last price,
    // 800.
    Start({{SaveKey::kRefreshes, "3"}});
    EXPECT_FALSE(Shown("djsTimeTxt"));
    Tap("shuaXinBtn");
    EXPECT_EQ(game->Pref(SaveKey::kRefreshes), "4");
    EXPECT_EQ(Text(Row(1, "globTxt")), std::to_string(kSecondBoxPrices[4]));
    EXPECT_TRUE(Shown("djsTimeTxt"));
    EXPECT_FALSE(Clickable("shuaXinBtn"));
    // A disabled button gives no answer at all, not even the tip.
    Tap("shuaXinBtn");
    EXPECT_FALSE(game->Shown("UIGame/tiShiView/tsTxt"));

    // In the next run the button answers, but only with the tip.
    RestartAndOpen();
    EXPECT_TRUE(Clickable("shuaXinBtn"));
    EXPECT_FALSE(Shown("djsTimeTxt"));
    // Buying the free box first leaves a visible mark: if the refused refresh did anything, the
    // row would no longer read as sold out.
    Buy(0);
    Tap("resultView");
    Tap("shuaXinBtn");
    ExpectTip("当天次数已用完!");
    EXPECT_EQ(game->Pref(SaveKey::kRefreshes), "4");
    EXPECT_EQ(Text(Row(0, "nameTxt")), "已售罄");
}

// Tries both sides of the limit: 299 coins leave the button disabled, and 300 buy the box and
// leave 0.
TEST_F(BlindBoxPanelTest, ABoxCostsExactlyItsPrice) {
    Start({});
    const int price = kSecondBoxPrices[0];
    SetCoins(price - 1);
    Tap(Row(1));
    EXPECT_EQ(Text("okView/globTxt"), std::to_string(price));
    EXPECT_TRUE(support::IsPlaying("lesscoin"));
    EXPECT_FALSE(Clickable("okView/okBtn"));
    Tap("okView/okBtn");
    EXPECT_FALSE(Shown("resultView"));
    Tap("okView/cancelBtn");
    EXPECT_FALSE(Shown("XiangQing"));
    EXPECT_EQ(Coins(), price - 1);

    SetCoins(price);
    Tap(Row(1));
    EXPECT_TRUE(support::IsPlaying("lottery"));
    EXPECT_TRUE(Clickable("okView/okBtn"));
    Tap("okView/okBtn");
    EXPECT_TRUE(Shown("resultView"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(game->Pref(SaveKey::kCoins), "0");
    EXPECT_EQ(game->Pref(SaveKey::kBoxes), "1_0|2_1|3_0|4_0|5_0|6_0");
    EXPECT_NE(HenInSlot(1), 0);
}

// The button is enabled when the box opens with 300 coins, and the balance then falls to 100. The
// tap has to compare again, refuse with the tip and sound, and leave coins, boxes and warehouse as
// they were.
TEST_F(BlindBoxPanelTest, TheOkButtonTestsThePriceAgainstTheCoinsOfThatMoment) {
    Start({});
    const int price = kSecondBoxPrices[0];
    SetCoins(price);
    Tap(Row(1));
    ASSERT_TRUE(Clickable("okView/okBtn"));
    const std::string boxes = game->Pref(SaveKey::kBoxes);
    const std::string warehouse = game->Pref(SaveKey::kWarehouse);
    // Coins taken while the box is asked about, as a choice dialogue's penalty takes them.
    SetCoins(price - 200);
    Tap("okView/okBtn");
    ExpectTip("金币不够哦!", true);
    EXPECT_FALSE(Shown("resultView"));
    EXPECT_FALSE(Clickable("okView/okBtn"));
    EXPECT_EQ(Coins(), price - 200);
    EXPECT_EQ(game->Pref(SaveKey::kBoxes), boxes);
    EXPECT_EQ(game->Pref(SaveKey::kWarehouse), warehouse);
}

TEST_F(BlindBoxPanelTest, AFullWarehouseTakesNoCoins) {
    // A save written by hand may hold fewer slots than a new game has; those can be full too.
    for (const std::string& full :
         {Warehouse(std::vector<WarehouseSlot>(kWarehouseSlots, {1, 0})), std::string("1_1_0|2_2_0")}) {
        SCOPED_TRACE(full);
        Start({{SaveKey::kWarehouse, full}, {SaveKey::kBoxes, kNoneBought}});
        // Box 2 costs 300 and the save holds 1000 coins, so only the missing space can stop the
        // purchase.
        Buy(1);
        ExpectTip("背包已没有空间了");
        EXPECT_TRUE(Shown("okView"));
        EXPECT_FALSE(Shown("resultView"));
        EXPECT_EQ(Coins(), 1000);
        EXPECT_EQ(game->Pref(SaveKey::kBoxes), kNoneBought);
        EXPECT_EQ(game->Pref(SaveKey::kWarehouse), full);
    }
}

TEST_F(BlindBoxPanelTest, OnlyTheFirstOpeningEverTellsTheTutorial) {
    ExpectOnlyTheFirstOpeningTellsTheTutorial(SaveKey::kShopOpened, "closeBtn", 77);
}

// The weights add up to 3, so of 3000 draws hen 3 should get about 1000 and hen 7 about 2000,
// while weight 0 is never drawn. The tolerance of 150 is more than five standard deviations, so
// chance alone hardly ever fails it.
TEST_F(BlindBoxPanelTest, AHenIsDrawnByHerShareOfTheWeights) {
    Start({});
    constexpr int kDraws = 3000;
    std::map<int, int> drawn;
    for (int draw = 0; draw < kDraws; ++draw) {
        ++drawn[DrawByWeight({{3, 1}, {5, 0}, {7, 2}})];
    }
    EXPECT_FALSE(drawn.contains(5));
    EXPECT_NEAR(drawn[3], kDraws / 3, kDraws / 20);
    EXPECT_NEAR(drawn[7], 2 * kDraws / 3, kDraws / 20);
    // With no weight above zero there is nothing to draw, and the function throws instead of
    // picking a hen.
    EXPECT_THROW(DrawByWeight({{3, 0}, {5, 0}}), std::invalid_argument);
}

}  // namespace
}  // namespace OrvModel::panel_test
