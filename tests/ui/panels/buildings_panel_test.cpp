/*
 * Checks the list of building upgrades: the texts and price colours of its rows, what a tap costs
 * and saves, and what the new level changes in the shop. Colours are set when rows are drawn,
 * while a tap tests the price anew, so the tests look at both. Saved levels count buildings from 1
 * and rows from 0, so row 2 is building 3.
 */
#include <gmock/gmock.h>

#include <string>

#include "panel_test.h"

namespace OrvModel::panel_test {
namespace {

using testing::ElementsAre;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

class BuildingsPanelTest : public PanelTest {
protected:
    BuildingsPanelTest() : PanelTest("ZhuanShiView", "UIGame/zhuangShiBtn") {}

    // The colour is how a row tells whether its price can be paid: white if so, red if not.
    engine::Color PriceColour(int row) const {
        return game->Find(Below(Row(row, "upBtn/globTxt")))->Get<engine::Text>()->color;
    }
};

TEST_F(BuildingsPanelTest, PricesAreCheckedWhenTheRowsAreDrawn) {
    // With 400 coins the kitchen at 400 is just affordable and the counter at 500 is not, which
    // pins the comparison at equality.
    Start({{SaveKey::kCoins, "400"}});
    const struct {
        const char* name;
        const char* effect;
        const char* price;
        bool affordable;
    } rows[] = {
        {"鸡舍 Coop", "+1员工槽位", "300", true},       {"孵化场 Field", "+20小鸡容纳量", "250", true},
        {"厨房 Kitchen", "+10%炸鸡效率", "400", true},  {"柜台 Counter", "+20最多小费", "500", false},
        {"门面 Street", "+1最大排队位置", "150", true},
    };
    for (int row = 0; const auto& [name, effect, price, affordable] : rows) {
        EXPECT_EQ(Text(Row(row, "nameTxt")), name);
        EXPECT_EQ(Text(Row(row, "lvTxt")), "LV.1") << name;
        EXPECT_EQ(Text(Row(row, "xqTxt")), effect);
        EXPECT_EQ(Text(Row(row, "jyTxt")), "+10经验") << name;
        EXPECT_EQ(Text(Row(row, "upBtn/globTxt")), price);
        EXPECT_EQ(PriceColour(row), affordable ? kWhite : kRed) << name;
        EXPECT_FALSE(Shown(Row(row, "maxObj"))) << name;
        ++row;
    }

    // The counter's price is above the balance, so the tap must change neither coins nor level.
    Tap(Row(3, "upBtn"));
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(Text(Row(3, "lvTxt")), "LV.1");

    // Exactly enough; afterwards nothing is affordable.
    Tap(Row(2, "upBtn"));
    EXPECT_EQ(game->Pref(SaveKey::kCoins), "0");
    EXPECT_EQ(game->Pref(SaveKey::kBuildings), "1_1|2_1|3_2|4_1|5_1");
    EXPECT_EQ(Text(Row(2, "lvTxt")), "LV.2");
    EXPECT_EQ(Text(Row(2, "xqTxt")), "+20%炸鸡效率");
    EXPECT_EQ(Text(Row(2, "jyTxt")), "+40经验");
    EXPECT_EQ(Text(Row(2, "upBtn/globTxt")), "1500");
    // One purchase must redraw the rows that were not tapped as well, since it lowered the balance
    // for all of them.
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(PriceColour(row), kRed) << row;
    }
    Tap(Row(4, "upBtn"));
    EXPECT_EQ(game->Pref(SaveKey::kBuildings), "1_1|2_1|3_2|4_1|5_1");

    RestartAndOpen();
    EXPECT_EQ(Text(Row(2, "lvTxt")), "LV.2");
}

TEST_F(BuildingsPanelTest, ATapTestsThePriceAgainstTheCoinsOfThatMoment) {
    // Coins taken while the panel is open, as a choice dialogue's penalty takes them.
    Start({{SaveKey::kCoins, "400"}});
    EXPECT_EQ(PriceColour(0), kWhite);
    const std::string levels = game->Pref(SaveKey::kBuildings);
    // The balance drops below the price of 300 without the row being touched. The refused tap is
    // then expected to turn the price red.
    SetCoins(80);
    Tap(Row(0, "upBtn"));
    ExpectTip("金币不够哦!", true);
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(game->Pref(SaveKey::kBuildings), levels);
    EXPECT_EQ(Text(Row(0, "lvTxt")), "LV.1");
    EXPECT_EQ(PriceColour(0), kRed);
}

TEST_F(BuildingsPanelTest, TheCoopBringsANestAndAWorkSlot) {
    // Each pair is a hen and her nest, with 0 for none: hen 1 sits in nest 1 and hen 2 is idle. No
    // nest is free until the coop reaches level 2.
    Start({{SaveKey::kWarehouse, Warehouse({{1, 1}, {2, 0}})}});
    EXPECT_FALSE(game->Shown("UIGame/midJiWo/chieckItem[0]"));
    Tap(Row(0, "upBtn"));
    EXPECT_EQ(Text(Row(0, "xqTxt")), "+2员工槽位");
    Tap("jianZhuList/closeBtn");
    EXPECT_FALSE(game->Shown("UIGame/ZhuanShiView"));

    // Only the new second nest is free.
    game->Tap("UIGame/midJiWo/chieckItem[0]");
    game->Tap("UIGame/YuanGongView/oneScrollView/Item[1]");
    game->Tap("UIGame/YuanGongView/one/upBtn");
    // Hen 2 now has nest 2, and hen 1 has kept hers.
    EXPECT_EQ(game->Pref(SaveKey::kWarehouse), Warehouse({{1, 1}, {2, 2}}));
    EXPECT_FALSE(game->Shown("UIGame/midJiWo/chieckItem[0]"));
}

TEST_F(BuildingsPanelTest, ABuildingAtItsTopLevelShowsItsMark) {
    Start({{SaveKey::kBuildings, "1_8|2_1|3_1|4_1|5_1"}});
    EXPECT_TRUE(Shown(Row(0, "maxObj")));
    EXPECT_FALSE(Shown(Row(0, "upBtn")));
    EXPECT_EQ(Text(Row(0, "lvTxt")), "LV.8");
    EXPECT_EQ(Text(Row(0, "xqTxt")), "+8员工槽位");
    // The values expected in these tests fit ten times the level squared: 10 at level 1, 40 at
    // level 2 and 640 at level 8.
    EXPECT_EQ(Text(Row(0, "jyTxt")), "+640经验");
    // The top level is judged per building, so the next row keeps its button.
    EXPECT_TRUE(Shown(Row(1, "upBtn")));
}

TEST_F(BuildingsPanelTest, OnlyTheFirstOpeningEverTellsTheTutorial) {
    ExpectOnlyTheFirstOpeningTellsTheTutorial(SaveKey::kBuildingsOpened, "jianZhuList/closeBtn", 69);
}

}  // namespace
}  // namespace OrvModel::panel_test
