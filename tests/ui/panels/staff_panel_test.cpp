/*
 * Checks the staff panel, where hens are placed in nests, taken out or sold and workers are hired
 * and raised. A test starts from a save with chosen warehouse slots, taps rows and the buttons of
 * the detail that opens, then compares the panel with the coins, the saved strings and the shop
 * behind it. The later tests cover taps beside the panel and the tutorial, whose messages are
 * collected in a list. Row numbers are positions in a sorted list and not ids, so they shift when
 * a hen moves or, after a restart, when a worker's level has changed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/components/entity.h"
#include "data/config/config.h"
#include "data/save/save_keys.h"
#include "data/save/saved_game.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "panel_test.h"
#include "playtest/aim.h"
#include "playtest/driver.h"
#include "playtest/starts.h"
#include "shop/controller/game_mode_component.h"
#include "shop/layer.h"
#include "support/sounds.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A full path, for calls on the game itself. The fixture's own helpers take paths below the panel.
constexpr std::string_view kPanel = "UIGame/YuanGongView";
// The index counts the buttons that show, not the nests, so with the first nest taken [0] belongs
// to a later one.
constexpr std::string_view kPlusButton = "UIGame/midJiWo/chieckItem[0]";
constexpr int kCatcher = 2;
constexpr int kFryer = 3;
constexpr int kFrontDesk = 4;

using panel_test::HenName;
using panel_test::Warehouse;

// A worker's Spell is the id of the row for level 0, and the rows of the higher levels follow it.
// Level 0 gives the price of hiring, and level 9 the price of going from 9 to 10.
int PriceOfStep(int worker, int level) {
    return GetConfig<Spell>(GetConfig<Staff>(worker)->Spell + level)->Price;
}

/// A shop with three nests and a fryer of level 9. Paths are below the panel.
class StaffPanelTest : public panel_test::PanelTest {
protected:
    StaffPanelTest() : PanelTest("YuanGongView", "UIGame/yuanGongBtn") {}

    // A slot is a hen's id and her nest, with nest 0 for a hen at rest. In the workers' entry
    // level 0 means not hired, so only worker 2 at level 1 and worker 3 at level 9 are at work.
    void StartWith(const std::vector<WarehouseSlot>& slots) {
        Start({{SaveKey::kBuildings, "1_3|2_1|3_1|4_1|5_1"},
               {SaveKey::kWorkers, "1_0|2_1|3_9|4_0|5_0"},
               {SaveKey::kWarehouse, Warehouse(slots)}});
    }

    static std::string Hen(int row, std::string_view part = {}) {
        return ListRow("oneScrollView", row, part);
    }
    static std::string Worker(int row, std::string_view part = {}) {
        return ListRow("twoScrollView", row, part);
    }

private:
    // Rows count from 0. Row 2 with the part "name" gives oneScrollView/Item[2]/name, and without
    // a part the path is the row itself, which is what a tap needs.
    static std::string ListRow(std::string_view list, int row, std::string_view part) {
        return fmt::format("{}/Item[{}]{}{}", list, row, part.empty() ? "" : "/", part);
    }
};

TEST_F(StaffPanelTest, RowsAndPagesShowWhatEachHenIsAndDoes) {
    StartWith({{1, 3}, {3, 0}, {5, 0}});
    EXPECT_EQ(Text(Hen(0, "name")), HenName(1));
    EXPECT_EQ(Text(Hen(0, "scxTxt")), "3号生产线");
    EXPECT_TRUE(Shown(Hen(0, "scxNum")));
    EXPECT_FALSE(Shown(Hen(1, "scxNum")));
    EXPECT_EQ(Picture(Hen(1, "icon")), GetConfig<Chicken>(3)->Icon);
    // Joining the three pictures checks them in one comparison: c for hen 1, b for hen 3 and a for
    // hen 5.
    EXPECT_EQ(Picture(Hen(0, "pzImage")) + Picture(Hen(1, "pzImage")) + Picture(Hen(2, "pzImage")), "cba");

    // A hen at work can only be taken out. Placing and selling are offered once she rests.
    Tap(Hen(0));
    EXPECT_EQ(Text("one/typeTxt"), "3号线工作中");
    EXPECT_TRUE(Shown("one/downBtn"));
    EXPECT_FALSE(Shown("one/upBtn") || Shown("one/sellBtn") || Shown("two"));
    Tap("jxqKuangBtn/closeBtn");

    Tap(Hen(2));
    EXPECT_EQ(Text("one/nameTxt"), HenName(5));
    EXPECT_EQ(Text("one/jianJieTxt"), GetConfig<Chicken>(5)->Info);
    EXPECT_EQ(Text("one/typeTxt"), "休息中");
    EXPECT_EQ(Text("one/upTxt"), "上场");
    EXPECT_EQ(Text("one/sellTxt"), std::to_string(GetConfig<Chicken>(5)->Price));
    EXPECT_EQ(Picture("one/jibieImage"), "a");
    EXPECT_FALSE(Shown("one/downBtn"));
}

TEST_F(StaffPanelTest, ARowThatWasEmptyShowsTheHenWhoMovesIntoIt) {
    StartWith({{1, 1}});
    EXPECT_TRUE(Shown(Hen(1, "icon")));
    EXPECT_EQ(Picture(Hen(1, "icon")), "zhanwei2");
    // Tapping the page's button fills the list anew. This hides the icon and the grade of the
    // empty row, so the next filling has to turn both on again and not just change their pictures.
    Tap("shengChanYuanBtn");
    EXPECT_FALSE(Shown(Hen(1, "icon")) || Shown(Hen(1, "pzImage")));

    UnitFactory::BuyCangKuInfo(4);
    Tap("shengChanYuanBtn");
    EXPECT_TRUE(Shown(Hen(1, "icon")) && Shown(Hen(1, "pzImage")));
    EXPECT_EQ(Picture(Hen(1, "icon")), GetConfig<Chicken>(4)->Icon);
    // The list has one row for each warehouse slot, filled or not, so the first index past the
    // last slot must find nothing.
    EXPECT_TRUE(Shown(Hen(kWarehouseSlots - 1)));
    EXPECT_FALSE(Shown(Hen(kWarehouseSlots)));
}

TEST_F(StaffPanelTest, AHenGoesToTheLowestFreeNestUntilAllAreTaken) {
    StartWith({{1, 1}, {2, 3}, {3, 0}, {4, 0}});
    Tap(Hen(3));
    Tap("one/upBtn");
    // Nests 1 and 3 are taken, so hen 4 gets nest 2. The save lists hens at work before those at
    // rest, which moves her ahead of hen 3 and into row 2.
    const std::string filled = Warehouse({{1, 1}, {2, 3}, {4, 2}, {3, 0}});
    EXPECT_EQ(game->Pref(SaveKey::kWarehouse), filled);
    EXPECT_TRUE(StaffMng::HasHenIn(2));
    EXPECT_FALSE(game->Shown(kPlusButton));
    EXPECT_FALSE(Shown("jxqKuangBtn"));
    EXPECT_EQ(Text(Hen(2, "name")), HenName(4));

    RestartAndOpen();
    EXPECT_EQ(Text(Hen(2, "scxTxt")), "2号生产线");
    // Row 3 is now hen 3. With no nest free the tap must change neither the save nor the hens in
    // the shop, and the detail stays open.
    Tap(Hen(3));
    Tap("one/upBtn");
    ExpectTip("工作槽位已满!", true);
    EXPECT_TRUE(Shown("jxqKuangBtn"));
    EXPECT_EQ(game->Pref(SaveKey::kWarehouse), filled);
    EXPECT_EQ(game->CountLayer(Layer::Hen), 3);
}

TEST_F(StaffPanelTest, AHenTakenOutRestsAndThePlusButtonsDoNotChooseHerNest) {
    StartWith({{1, 1}, {2, 2}});
    Tap(Hen(0));
    Tap("one/downBtn");
    // Hen 1 drops behind hen 2, who still works, so she is found in row 1 from here on.
    EXPECT_EQ(game->Pref(SaveKey::kWarehouse), Warehouse({{2, 2}, {1, 0}}));
    EXPECT_EQ(game->CountLayer(Layer::Hen), 1);
    EXPECT_FALSE(Shown(Hen(1, "scxNum")));

    // The first nest has its button again, so the third nest's is the second that shows.
    Tap("puGongBtn");
    Tap("closeBtn");
    // Nests 1 and 3 are free, and this button belongs to nest 3. Hen 1 must still go to nest 1,
    // the lowest. The panel was closed on the workers' page, yet opening it from a nest has to
    // show the hens for the next tap to work.
    game->Tap("UIGame/midJiWo/chieckItem[1]");
    Tap(Hen(1));
    Tap("one/upBtn");
    EXPECT_EQ(game->Pref(SaveKey::kWarehouse), Warehouse({{2, 2}, {1, 1}}));
}

TEST_F(StaffPanelTest, AnyRestingHenCanBeSoldButTheLast) {
    StartWith({{3, 0}, {2, 0}});
    // Taken before any sale and raised by one price, so the last check also proves that the
    // refused sale paid nothing.
    const int coins = Coins() + GetConfig<Chicken>(3)->Price;
    // Thinking better of it must not leave that hen on the button.
    Tap(Hen(1));
    Tap("one/sellBtn");
    Tap("sellView/cancelBtn");
    Tap("jxqKuangBtn/closeBtn");

    Tap(Hen(0));
    Tap("one/sellBtn");
    EXPECT_EQ(Text("sellView/nameTxt"), HenName(3));
    EXPECT_EQ(Text("sellView/sellTxt"), std::to_string(GetConfig<Chicken>(3)->Price));
    Tap("sellView/sellBtn");
    ExpectTip("成功出售" + HenName(3) + "!");
    EXPECT_EQ(Text(Hen(0, "name")), HenName(2));
    // Only one hen is left, so row 1 is empty and a tap on it must open nothing.
    Tap(Hen(1));
    EXPECT_FALSE(Shown("jxqKuangBtn") || Shown("sellView"));

    RestartAndOpen();
    Tap(Hen(0));
    Tap("one/sellBtn");
    Tap("sellView/sellBtn");
    ExpectTip("不可售卖最后一只生产员!");
    EXPECT_TRUE(Shown("sellView"));
    EXPECT_EQ(game->Pref(SaveKey::kWarehouse), Warehouse({{2, 0}}));
    EXPECT_EQ(Coins(), coins);
}

TEST_F(StaffPanelTest, HiringTakesExactlyThePriceAndPutsTheWorkerToWork) {
    StartWith({});
    Tap("puGongBtn");
    EXPECT_FALSE(Shown("oneScrollView"));
    EXPECT_EQ(Picture("shengChanYuanBtn") + " " + Picture("puGongBtn"), "noChooseSCY choosePG");
    // Rows go by falling level and then by id: workers 3, 2, 1, 4 and 5, which puts the front desk
    // in row 3.
    const int row = 3;
    const std::string name = GetConfig<Staff>(kFrontDesk)->Name;
    EXPECT_EQ(Text(Worker(row, "name")), name);
    EXPECT_EQ(Text(Worker(row, "lvTxt")), "0级");
    EXPECT_TRUE(Shown(Worker(row, "mengBan")));

    const int price = PriceOfStep(kFrontDesk, 0);
    // One coin short must be refused and cost nothing. The exact price is then accepted and leaves
    // 0.
    SetCoins(price - 1);
    Tap(Worker(row));
    EXPECT_EQ(Text("two/spellTxt"), "当前0级");
    EXPECT_EQ(Text("two/sellTxt"), std::to_string(price));
    EXPECT_EQ(Picture("two/guYongBtn"), "guYong");
    Tap("two/guYongBtn");
    ExpectTip("金币不够哦!", true);
    EXPECT_EQ(Coins(), price - 1);

    SetCoins(price);
    Tap("two/guYongBtn");
    ExpectTip("雇佣 " + name + " 成功!");
    EXPECT_EQ(Text("globBg"), "0");
    // The open list keeps its order after a hire, so the worker is still in row 3 although her
    // level has changed.
    EXPECT_EQ(Text(Worker(row, "lvTxt")), "1级");
    EXPECT_FALSE(Shown(Worker(row, "mengBan")) || Shown("jxqKuangBtn"));
    EXPECT_TRUE(FindShop()->m_puGongClassDic.contains(PuGongType::QianTaiNpc));
    EXPECT_GT(FindShop()->m_xiaoFeiMoney, 0);

    // A new list is in the order of the levels.
    RestartAndOpen();
    Tap("puGongBtn");
    EXPECT_EQ(Text(Worker(2, "name")), name);
    EXPECT_EQ(Text(Worker(2, "lvTxt")), "1级");
    EXPECT_EQ(Coins(), 0);
}

TEST_F(StaffPanelTest, EachLevelHasItsOwnPriceAndTheTenthIsTheLast) {
    StartWith({});
    Tap("puGongBtn");
    // Pays for exactly three steps: worker 3 from 9 to 10, and worker 2 from 1 to 2 and from 2 to
    // 3. Ending at 0 coins proves that each step took its own price.
    SetCoins(PriceOfStep(kFryer, 9) + PriceOfStep(kCatcher, 1) + PriceOfStep(kCatcher, 2));
    Tap(Worker(0));
    EXPECT_EQ(Picture("two/guYongBtn"), "zhangXin");
    Tap("two/guYongBtn");
    ExpectTip("升级成功!" + GetConfig<Staff>(kFryer)->Name + "当前等级10级");
    Tap(Worker(0));
    EXPECT_TRUE(Shown("two/maxLevel"));
    EXPECT_FALSE(Shown("two/guYongBtn"));
    Tap("jxqKuangBtn/closeBtn");

    for (int raise = 0; raise < 2; ++raise) {
        Tap(Worker(1));
        EXPECT_FALSE(Shown("two/maxLevel"));
        Tap("two/guYongBtn");
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(game->Pref(SaveKey::kWorkers), testing::StartsWith("3_10|2_3|"));
}

TEST_F(StaffPanelTest, ASecondTapWhereAWorkerWasPaidForOpensNoOtherWorker) {
    StartWith({});
    Tap("puGongBtn");
    SetCoins(100000);
    for (int row = 0; row < 5; ++row) {
        // The button's place is noted before paying, because the detail closes with the payment.
        // Dividing by the screen size turns pixels into the fractions that TapAt takes.
        Tap(Worker(row));
        const engine::Vec2 spot =
            playtest::AimAt(*game->Find(Below("two/guYongBtn"))).Point() / engine::ScreenSize();
        Tap("two/guYongBtn");
        ASSERT_FALSE(Shown("jxqKuangBtn"));
        game->TapAt(spot);
        EXPECT_FALSE(Shown("jxqKuangBtn"))
            << "a second tap after paying on row " << row << " opened a worker";
        EXPECT_TRUE(game->Shown(kPanel));
        EXPECT_TRUE(Shown("twoScrollView"));
    }
}

TEST_F(StaffPanelTest, ATapOutsideClosesOnlyWhatIsOnTop) {
    StartWith({{1, 0}});
    Tap(Hen(0));
    Tap("one/sellBtn");
    // Goes from the top layer down. The check at the start of each round also proves that the tap
    // before it did not close the layer underneath.
    for (const std::string& top : {Below("sellView"), Below("jxqKuangBtn"), std::string(kPanel)}) {
        game->Wait(0.3);
        game->TapAt({0.1F, 0.5F});
        ASSERT_TRUE(game->Shown(top)) << "a tap on its bare ground closed " << top;
        game->TapAt({0.5F, 0.02F});
        EXPECT_FALSE(game->Shown(top)) << top;
    }
}

TEST_F(StaffPanelTest, TheTutorialIsToldOfTheFirstHenPlacedAndOfNoOther) {
    StartWith({{1, 0}});
    EXPECT_FALSE(Shown("YinDaoUI"));
    Tap("closeBtn");
    RecordTalks();
    UnitFactory::State().NoviciateModeIng = TutorialState::Running;
    // Starts the nest step of the tutorial. The state has to be Running first, and the recording
    // must already be on so that no message is missed.
    game->Raise("MuseClickUI", {1});

    game->Tap(kPlusButton);
    EXPECT_TRUE(Shown("YinDaoUI"));
    EXPECT_FALSE(game->Shown("UIGame/midJiWo/effect_point"));
    Tap(Hen(0));
    Tap("one/upBtn");
    EXPECT_FALSE(game->Shown(kPanel) || game->Shown("UIGame/midJiWo/YinDaoUI"));
    EXPECT_THAT(talks, ElementsAre(10));

    DismissTutorial();
    game->Tap("UIGame/yuanGongBtn");
    EXPECT_FALSE(Shown("YinDaoUI"));
    // The hen is taken out after the step is over. The panel stays open this time and the list of
    // messages must not grow.
    Tap(Hen(0));
    Tap("one/downBtn");
    EXPECT_TRUE(game->Shown(kPanel));
    EXPECT_THAT(talks, ElementsAre(10));
}

TEST_F(StaffPanelTest, ThePanelClosedInTheNestStepGivesTheHandBack) {
    constexpr std::string_view kHand = "UIGame/midJiWo/effect_point";
    constexpr std::string_view kDimmer = "UIGame/midJiWo/YinDaoUI";
    StartWith({{1, 0}});
    Tap("closeBtn");
    UnitFactory::State().NoviciateModeIng = TutorialState::Running;
    game->Raise("MuseClickUI", {1});

    // Opened from the bottom bar instead of the nest, and closed with no hen placed.
    game->Tap("UIGame/yuanGongBtn");
    EXPECT_FALSE(game->Shown(kHand));
    Tap("closeBtn");
    EXPECT_TRUE(game->Shown(kDimmer));
    EXPECT_TRUE(game->Shown(kHand));

    game->Tap(kPlusButton);
    EXPECT_FALSE(game->Shown(kHand));
    Tap(Hen(0));
    Tap("one/upBtn");
    EXPECT_FALSE(game->Shown(kHand) || game->Shown(kDimmer));
    // With the step done, opening and closing the panel again must not bring the hand or the
    // dimmer back.
    DismissTutorial();
    game->Tap("UIGame/yuanGongBtn");
    Tap("closeBtn");
    EXPECT_FALSE(game->Shown(kHand) || game->Shown(kDimmer));
}

TEST_F(StaffPanelTest, TheTutorialIsToldOnceWhenThePanelThatItOpenedIsClosed) {
    StartWith({});
    RecordTalks();
    Tap("puGongBtn");
    Tap("closeBtn");
    EXPECT_THAT(talks, IsEmpty());

    // Only this event marks the panel as opened by the tutorial. Of the three closings in this
    // test just the one after it may send message 57, so the mark has to be dropped once used.
    game->Raise("OpenPuGongViewEvent");
    EXPECT_TRUE(Shown("twoScrollView"));
    Tap("closeBtn");
    DismissTutorial();
    game->Tap("UIGame/yuanGongBtn");
    Tap("closeBtn");
    EXPECT_THAT(talks, ElementsAre(57));
}

}  // namespace
}  // namespace OrvModel
