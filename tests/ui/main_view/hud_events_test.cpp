/*
 * Raises game events directly and checks what the main view then shows and what reaches the saved
 * preferences. The fixture waits on the title screen, where an event is enough to create the view,
 * so a test controls what the view sees and when. Coins, tips, the task bar and the order panel
 * are read back as text. The video tests build on the same fixture and follow a reward from its
 * request to the end of the video, or to its loss.
 */
#include <limits>
#include <memory>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/components/entity.h"
#include "data/config/config.h"
#include "data/save/save_keys.h"
#include "data/save/saved_game.h"
#include "playtest/driver.h"
#include "ui/framework/views.h"
#include "ui/main_view/ui_main_game_view_component.h"

namespace OrvModel {
namespace {

constexpr char kCoins[] = "UIGame/InfoView/globBg/InfoGlobTxt";
constexpr char kTip[] = "UIGame/tiShiView/Image/tsTxt";

/// The game stays on its title screen, so the main view is made by the first event, before the saved game
/// has been read, and no shop raises events of its own.
class HudEvents : public testing::Test {
protected:
    HudEvents() { game.Until("UILogin/inGameBtn"); }
    // Taking the errors also clears them, so a test that provokes one has to take it itself before
    // it ends.
    void TearDown() override { EXPECT_EQ(game.TakeErrors(), 0); }

    // `materials` lists entries of kind and count, parted by bars: "1-2|2-1" orders two of chick 1
    // and one of chick 2. The dish is an object, so it goes through the event system and not
    // through the driver's raise by name.
    void Order(const std::string& materials) {
        auto dish = std::make_shared<Menu>();
        dish->Materials = materials;
        Game::EventSystem().Run(EventIdType::MenuBadEvent, Record<Menu>(dish, 0));
    }

    /// The order panel's counts, with "-" for a hidden slot.
    std::string Counts() const {
        std::string counts;
        for (int slot = 1; slot <= 4; ++slot) {
            const std::string path = fmt::format("UIGame/menuObj/item{}/nameTxt", slot);
            counts += (game.Shown(path) ? game.Text(path) : "-") + "|";
        }
        return counts;
    }

    // The source decides what the tip stands for. With 1 the text and the money wait until a video
    // has been watched; with 0 the text is shown at once.
    void Tip(const std::string& text, int source = 0, int money = 0) {
        game.Raise("ShowTiShiTxtEvent", {text, source, money});
    }

    playtest::Driver game;
};

// The view comes to life here before the saved game is read. If it stored its own starting amounts
// at that point, it would overwrite the player's coins.
TEST_F(HudEvents, CreatingTheViewLeavesUnreadCoinsAlone) {
    game.Raise("SetMainTaskEvent", {2});
    game.Raise("UpdateJiWoPosEvent");
    game.Wait(0.1);
    EXPECT_EQ(game.Text("UIGame/minObj/valueTxt"), "0/10");
    EXPECT_EQ(game.Pref(SaveKey::kCoins), "");
    EXPECT_EQ(game.Pref(SaveKey::kPiggyBank), "");
}

TEST_F(HudEvents, AViewCreatedAfterTheServicesRefusedQuitsTheGame) {
    // Set before the view exists, so the view gets no signal of it and has to look at the state
    // when it is created.
    UnitFactory::State().CurScaneType = ScaneType::OutGame;
    game.Raise("CleanMenuShow");
    game.Wait(0.1);
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(HudEvents, TheTemplateKeepsWhatOnlyTheCodeShowsHidden) {
    // The event is only there to create the view, which must exist before its objects can be
    // found.
    game.Raise("UpdateJiWoPosEvent");
    const char* const hidden[] = {
        "UIGame/YuanGongView",
        "UIGame/ShopView",
        "UIGame/ZhuanShiView",
        "UIGame/MenuView",
        "UIGame/SetView",
        "UIGame/tiShiView/tiBgBtn",
        "UIGame/tiShiView/Image",
        "UIGame/tiShiView/money",
        "UIGame/InfoView/qiPao",
        "UIGame/InfoView/sqQiPao",
        "UIGame/menuObj/item1",
        "UIGame/menuObj/item2",
        "UIGame/menuObj/item3",
        "UIGame/menuObj/item4",
        "UIGame/InfoView/CD/cdObj",
        "UIGame/InfoView/CD/moneyObj",
        "UIGame/midJiWo/chieckItem",
        "UIGame/midJiWo/YinDaoUI",
        "UIGame/midJiWo/effect_point",
        "UIGame/taskPanl/maxObjBtn",
        "UIGame/taskPanl/minObj/ready",
        "UIGame/ShopView/djsTimeTxt",
        "UIGame/ShopView/XiangQing",
        "UIGame/ShopView/Content/Item",
        "UIGame/YuanGongView/YinDaoUI",
        "UIGame/YuanGongView/jxqKuangBtn",
        "UIGame/YuanGongView/sellView",
        "UIGame/YuanGongView/oneScrollView/Content/Item",
        "UIGame/YuanGongView/oneScrollView/Content/Item/scxNum",
        "UIGame/YuanGongView/twoScrollView/Content/Item",
        "UIGame/ZhuanShiView/Content/Item",
        "UIGame/MenuView/Content/Item",
        "UIGame/MenuView/xingQingKuang",
        "UIGame/MenuView/tiaoJianBtn",
    };
    for (const char* path : hidden) {
        // This asks for the object's own flag, so an item inside a hidden panel must be switched
        // off in its own right, or it would appear when the panel opens.
        EXPECT_FALSE(game.Find(path)->IsActive()) << path;
    }
    EXPECT_TRUE(game.Shown("UIGame/InfoView"));
}

// The player starts with 1000 coins, so taking 1200 leaves -200. Adding the largest int gives
// 2147483447, and another 1000 would pass the limit by 800, so the sum stops at 2147483647.
TEST_F(HudEvents, CoinsGoBelowZeroButDoNotWrap) {
    game.Raise("UpdateMoneyEvent", {-1200});
    EXPECT_EQ(game.Text(kCoins), "-200");
    EXPECT_EQ(game.Pref(SaveKey::kCoins), "-200");

    game.Raise("UpdateMoneyEvent", {std::numeric_limits<int>::max()});
    game.Raise("UpdateMoneyEvent", {1000});
    EXPECT_EQ(game.Text(kCoins), "2.1b");
    EXPECT_EQ(game.Pref(SaveKey::kCoins), "2147483647");
}

// The second tip replaces the text but does not restart the clock: it is visible 1.9 seconds after
// the first tip and gone at 2.1. Tips also appear while the rest of the HUD is hidden.
TEST_F(HudEvents, ASecondTipHasOnlyTheRestOfTheTime) {
    Tip("first");
    GetView<UIMainGameViewComponent>()->SetHudShown(false);
    game.Wait(1.5);
    Tip("second");
    game.Wait(0.4);
    EXPECT_TRUE(game.Shown(kTip));
    EXPECT_EQ(game.Text(kTip), "second");
    game.Wait(0.2);
    EXPECT_FALSE(game.Shown(kTip));
}

TEST_F(HudEvents, TheEventsThatTheShopNeverRaisesWorkToo) {
    game.Raise("ShowBigTanKuang", {std::string("Sure?"), 1});
    EXPECT_TRUE(game.Shown("UIGame/tiBgBtn"));
    EXPECT_EQ(game.Text("UIGame/tiBgBtn/smTxt"), "Sure?");

    game.Raise("PlayMoneyFlyEvent");
    EXPECT_TRUE(game.Shown("UIGame/tiShiView/money"));
}

TEST_F(HudEvents, TheOrderPanelCountsChicksDown) {
    // Five entries for four slots: the fifth is not shown and raises no error.
    Order("1-2|2-1|3-1|4-1|5-1");
    EXPECT_EQ(Counts(), "x2|x1|x1|x1|");

    Order("2-1|7-1");
    EXPECT_EQ(Counts(), "x1|x1|-|-|") << "nothing is left of the earlier dish";

    const struct {
        int chick;
        int spell;
        const char* counts;
    } arrivals[] = {
        {5, 0, "x1|x1|-|-|"},     // Not ordered.
        {7, 9, " x0|x1|-|-|"},    // Stands in for the first that is missing.
        {7, 0, " x0| x0|-|-|"},   // Without a spell it is only itself.
        {7, 9, " x0| x0|-|-|"},   // Nothing is missing.
        {2, 0, " x-1| x0|-|-|"},  // One too many.
    };
    // The arrivals build on one another, so their order matters. A count changed by an arrival is
    // written with a leading space, " x0", while the order's own is "x1", so the text also tells
    // which slots have been touched.
    for (const auto& [chick, spell, counts] : arrivals) {
        game.Raise("UpdateMenuEvent", {chick, spell});
        EXPECT_EQ(Counts(), counts);
    }

    game.Raise("CleanMenuShow");
    EXPECT_EQ(Counts(), "-|-|-|-|");
}

// One dish names a chick twice and the other an unknown chick. Either way the entry before the bad
// one stays, the good one after it is not reached, and one error is logged.
TEST_F(HudEvents, ABadDishStopsAtItsBadEntry) {
    for (const char* materials : {"1-2|1-1|2-1", "1-2|99-1|2-1"}) {
        Order(materials);
        EXPECT_EQ(game.TakeErrors(), 1) << materials;
        EXPECT_EQ(Counts(), "x2|-|-|-|") << materials;
    }
}

// Task 3 sets the bar to "0/5". Task 0 logs one error and leaves that text standing.
TEST_F(HudEvents, AnUnknownTaskLeavesTheBarAsItWas) {
    game.Raise("SetMainTaskEvent", {3});
    game.Raise("SetMainTaskEvent", {0});
    EXPECT_EQ(game.TakeErrors(), 1);
    EXPECT_EQ(game.Text("UIGame/minObj/valueTxt"), "0/5");
}

class VideoRewardsTest : public HudEvents {
protected:
    // The two seconds are waited before the first request, and again after a video is closed,
    // before the next one is asked for.
    VideoRewardsTest() { WaitForVideo(); }

    void WaitForVideo() { game.Wait(2); }
    void Watch() {
        // Waits for the card to go away, so it must be showing already, or this returns at once. A
        // failed ASSERT here leaves only this helper; the test itself goes on.
        ASSERT_TRUE(game.WaitFor([&] { return !game.Shown("VideoCard"); }));
    }
};

// Closing the card early gives neither the tip nor the money. The second request is watched to its
// end and pays 300 on top of 1000, although a tip with source 3 came in between.
TEST_F(VideoRewardsTest, PaysOnlyWhenWatchedToTheEnd) {
    Tip("doubled", 1, 300);
    game.Tap("VideoCard/closeBtn");
    WaitForVideo();
    EXPECT_EQ(game.Text(kTip), "");
    EXPECT_EQ(DataHelper::State().Glob, 1000);

    Tip("doubled", 1, 300);
    Tip("a plain tip leaves the request alone", 3, 5);
    Watch();
    EXPECT_EQ(game.Text(kTip), "doubled");
    EXPECT_EQ(game.Pref(SaveKey::kCoins), "1300");
}

// The first request would have paid 300. Coins still at 1000 show that it was dropped and not
// queued behind the second.
TEST_F(VideoRewardsTest, ANewRequestReplacesTheOld) {
    Tip("doubled", 1, 300);
    Tip("waived", 2, 50);
    Watch();
    EXPECT_EQ(game.Text(kTip), "waived");
    EXPECT_EQ(DataHelper::State().Glob, 1000);
}

TEST_F(VideoRewardsTest, ARemovedViewIsNotCalledBack) {
    Tip("doubled", 1, 300);
    game.Raise("HidQiPaoEvent", {true});
    // The request is still open when its view goes away. The video plays on to its end, and the
    // 300 coins must not be paid.
    Game::Scene().GetComponent<UIComponent>()->Remove(UIType::UIGame);
    Watch();
    EXPECT_EQ(DataHelper::State().Glob, 1000);
}

}  // namespace
}  // namespace OrvModel
