/*
 * Plays the running shop through a scripted driver and checks the widgets drawn over it: that they
 * sit over their world anchors, which of them take a tap, and how bubbles, tasks and sounds behave
 * over time. The fixture enters the shop before a test body starts, and its teardown fails the
 * test if the game logged an error. Tests act by tapping widget paths, raising named events or
 * calling the game's own functions, then let game time pass with waits where a change needs frames
 * to show. World points and widget positions use different units, so ExpectOver brings both to
 * screen pixels before comparing them.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/components/entity.h"
#include "data/config/config.h"
#include "data/save/save_keys.h"
#include "data/save/saved_game.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "playtest/driver.h"
#include "playtest/starts.h"
#include "support/sounds.h"

namespace OrvModel {
namespace {

using support::IsPlaying;

/// The running shop of a player who is past the tutorial and the sign-in.
class HudOverShop : public testing::Test {
protected:
    // The driver below is a member with its own initializer, so it is already running when this
    // body uses it.
    HudOverShop() { Enter(); }
    void TearDown() override { EXPECT_EQ(game.TakeErrors(), 0); }

    // Kept apart from the constructor because a test that restarts the game has to enter the shop
    // again by itself.
    void Enter() {
        playtest::EnterShop(game);
        game.Wait(0.5);
    }

    /// Without telling the view.
    void MoveCameraTo(float y) {
        engine::SceneObject& camera = engine::Camera::Main()->Owner();
        camera.SetPosition({0, y, camera.Position().z});
        // The widgets get a few frames to follow; they are expected to notice the camera by
        // themselves.
        game.Wait(0.1);
    }

    engine::ObjectHandle Anchor(const std::string& name) const {
        return game.Find("Global")->FindNearest(name);
    }

    // Passes when the widget is drawn within a tenth of a pixel of where the camera shows the
    // world point.
    void ExpectOver(const std::string& widget, engine::Vec3 point) const {
        // Widget positions are canvas units counted from the centre. Scaling by the width ratio
        // gives pixels, and half the screen moves the origin to the corner. With a canvas 1000
        // wide on a screen 500 wide, x = 100 becomes 100 * 500 / 1000 + 250 = 300.
        const engine::Vec2 shown =
            engine::Vec2(game.Find(widget)->Position()) * engine::ScreenSize().x / engine::CanvasSize().x +
            engine::ScreenSize() / 2.0F;
        EXPECT_LT(glm::distance(shown, engine::Camera::Main()->WorldToScreen(point)), 0.1F) << widget;
    }

    void ExpectAllInPlace() const {
        ExpectOver("UIGame/chieckItem[0]", Anchor("jiwo")->Child(0)->Position());
        ExpectOver("UIGame/menuObj", Anchor("menuPos")->Position());
        ExpectOver("UIGame/yiJianSellPanl", Anchor("yiJianSellJi")->Position());
        // The pig belongs one world unit below its anchor, unlike the three widgets above, which
        // sit right on theirs.
        ExpectOver("UIGame/pig", Anchor("cunqianguan")->Position() - engine::Vec3(0, 1, 0));
    }

    playtest::Driver game{playtest::StartingFrom("settled")};
};

TEST_F(HudOverShop, WidgetsStayOverTheirAnchors) {
    ExpectAllInPlace();
    MoveCameraTo(-21);
    ExpectAllInPlace();
    // A new screen shape changes both the pixel scale and the camera's projection, so widgets
    // placed only once would drift off here.
    game.Resize({450, 1050});
    game.Wait(0.1);
    ExpectAllInPlace();
}

// Opens each panel in turn and asks which graphic is topmost near the four corners. Each row must
// close its panel again, or it would cover the next row's opener. The task box is its own closer:
// a tap on it while nothing can be claimed shuts it.
TEST_F(HudOverShop, PanelsAndBoxesTakeEveryTapOnTheScreen) {
    const struct {
        const char* opener;
        const char* panel;
        const char* closer;
    } panels[] = {
        {"UIGame/shopBtn", "UIGame/ShopView", "UIGame/ShopView/closeBtn"},
        {"UIGame/yuanGongBtn", "UIGame/YuanGongView", "UIGame/YuanGongView/closeBtn"},
        {"UIGame/zhuangShiBtn", "UIGame/ZhuanShiView", "UIGame/ZhuanShiView/jianZhuList/closeBtn"},
        {"UIGame/caiDanBtn", "UIGame/MenuView", "UIGame/MenuView/jianZhuList/closeBtn"},
        {"UIGame/setBtn", "UIGame/SetView", "UIGame/SetView/closeBtn"},
        {"UIGame/minObj", "UIGame/maxObjBtn", "UIGame/maxObjBtn"},
        {"UIGame/yiJianSellPanl/sellBtn", "UIGame/tiBgBtn", "UIGame/tiBgBtn/cancelBtn"},
    };
    // Climbs from the graphic through its parents, so a hit on a child of the panel counts as well
    // as one on the panel itself. The climb ends with false past the topmost object.
    const auto isWithin = [](const engine::SceneObject* object, const engine::ObjectHandle& root) {
        for (; object != nullptr; object = object->Parent().Get()) {
            if (object == root.Get()) {
                return true;
            }
        }
        return false;
    };
    for (const auto& [opener, panel, closer] : panels) {
        game.Tap(opener);
        game.Wait(0.5);
        // The corners are fractions of the screen, one percent in from the edges, so the points
        // stay on the screen at any size.
        for (const engine::Vec2 corner : {engine::Vec2{0.01F, 0.01F}, engine::Vec2{0.99F, 0.01F},
                                          engine::Vec2{0.01F, 0.99F}, engine::Vec2{0.99F, 0.99F}}) {
            const auto graphic = engine::TopGraphicAt(corner * engine::ScreenSize());
            // Must stop the test, since the next line reads through the graphic.
            ASSERT_TRUE(graphic) << panel;
            EXPECT_TRUE(isWithin(&graphic->Owner(), game.Find(panel)))
                << panel << " at " << corner.x << ", " << corner.y;
        }
        game.Tap(closer);
        EXPECT_FALSE(game.Shown(panel));
    }
}

TEST_F(HudOverShop, TheTutorialsMarksLeaveTheNestTappable) {
    game.Raise("MuseClickUI", {1});
    EXPECT_TRUE(game.Shown("UIGame/midJiWo/YinDaoUI"));
    ExpectOver("UIGame/effect_point", Anchor("jiwo")->Child(0)->Position() - engine::Vec3(0, 1, 0));
    // The tap goes to the nest's own widget while the marks are up; the panel opens only if they
    // let it through.
    game.Tap("UIGame/chieckItem[0]");
    EXPECT_TRUE(game.Shown("UIGame/YuanGongView"));
}

TEST_F(HudOverShop, TenCoinTextsShowAtOnceAndLetTapsThrough) {
    const engine::Vec3 point{0, -3, 0};
    // Eleven amounts, one more than there are places: +10 lands in place 9, and +11 finds none and
    // is dropped. No time passes before the checks, so the texts must appear within the event
    // itself.
    for (int money = 1; money <= 11; ++money) {
        Game::EventSystem().Run(EventIdType::ShowMoneyText, point, money);
    }
    Game::EventSystem().Run(EventIdType::ShowCdText, point);
    ExpectOver("UIGame/cdObj[0]", point);
    ExpectOver("UIGame/moneyObj[0]", point);
    EXPECT_EQ(game.Text("UIGame/moneyObj[9]"), "+10");
    EXPECT_FALSE(game.Shown("UIGame/moneyObj[10]"));
    // The point lies under both kinds of text, so a text that caught the pointer would block taps
    // on the shop there.
    EXPECT_FALSE(engine::IsPointerOverUI(engine::Camera::Main()->WorldToScreen(point)));

    game.Wait(0.9);
    EXPECT_FALSE(game.Shown("UIGame/moneyObj[0]"));
    EXPECT_FALSE(game.Shown("UIGame/cdObj[0]"));
}

TEST_F(HudOverShop, TappingAnOrderThatCannotBeMetIsRefusedAtOnce) {
    // Brings the order's anchor into view before waiting for its bubble.
    MoveCameraTo(-30);
    game.Until("UIGame/qiPao");
    ExpectOver("UIGame/qiPao", Anchor("taskQP")->Position() + engine::Vec3(1.2F, 2, 0));
    game.Tap("UIGame/qiPao");
    EXPECT_FALSE(game.Shown("UIGame/qiPao"));
    game.Until("UIGame/sqQiPao", 0.5);
    // The refusal bubble sits one unit lower than the order bubble it replaces.
    ExpectOver("UIGame/sqQiPao", Anchor("taskQP")->Position() + engine::Vec3(1.2F, 1, 0));

    game.Raise("HidQiPaoEvent", {false});
    EXPECT_TRUE(game.Shown("UIGame/sqQiPao")) << "only its own timer hides it";
    EXPECT_TRUE(game.WaitFor([&] { return !game.Shown("UIGame/sqQiPao"); }, 3));
}

// The box is opened twice. The first time the task is unfinished, so there is no claim button and
// a tap on the box closes it. The second time the task completes while the box is open, and the
// same tap must leave it open.
TEST_F(HudOverShop, ATaskThatCompletesWhileItsBoxIsOpenCanBeClaimed) {
    game.Tap("UIGame/minObj");
    EXPECT_FALSE(game.Shown("UIGame/lingQuBtn"));
    game.Tap("UIGame/maxObjBtn");
    EXPECT_FALSE(game.Shown("UIGame/maxObjBtn"));

    game.Tap("UIGame/minObj");
    UnitFactory::SetMainTaskInfo(TaskId::OwnHen, 3, TaskState::Current);
    // A progress of 3 towards a goal of 1 is shown as 1/1, so the display stops at the goal.
    EXPECT_EQ(game.Text("UIGame/maxObjBtn/valueTxt"), "1/1");
    EXPECT_TRUE(game.Shown("UIGame/minObj/ready"));
    game.Tap("UIGame/maxObjBtn");
    EXPECT_TRUE(game.Shown("UIGame/maxObjBtn"));

    game.Tap("UIGame/lingQuBtn");
    EXPECT_EQ(game.Text("UIGame/tsTxt"), "恭喜获得金币奖励100!");
    // The settled save holds 1000 coins, and the reward adds 100.
    EXPECT_EQ(game.Pref(SaveKey::kCoins), "1100");
    EXPECT_FALSE(game.Shown("UIGame/maxObjBtn"));
    EXPECT_FALSE(game.Shown("UIGame/minObj/ready"));
    EXPECT_EQ(game.Text("UIGame/minObj/valueTxt"), "0/10");
}

TEST_F(HudOverShop, TheBarStaysAwayAfterTheLastTask) {
    const int last = TaskId::PlaceMoreHens;
    // Claims each task before the last one by counting up, which relies on the task ids being
    // consecutive.
    for (int id = TaskId::OwnHen; id < last; ++id) {
        UnitFactory::SetMainTaskInfo(id, 1, TaskState::Claimed);
    }
    UnitFactory::SetMainTaskInfo(last, 8, TaskState::Current);
    game.Tap("UIGame/minObj");
    game.Tap("UIGame/lingQuBtn");
    EXPECT_FALSE(game.Shown("UIGame/taskPanl"));

    // The panel must also stay away when the state is rebuilt from the save.
    game.Restart();
    Enter();
    EXPECT_FALSE(game.Shown("UIGame/taskPanl"));
}

// The hens' call comes after more than 10 + 3 = 13 and at most 16 seconds with the sound on. Had
// the 6 muted seconds counted too, 10 + 6 = 16 would already have used the call up before the
// switch came back on.
TEST_F(HudOverShop, TheSoundSwitchStopsTheMusicAndHoldsTheHensClock) {
    const auto hensCall = [] { return IsPlaying("noisy"); };
    game.Tap("UIGame/setBtn");
    EXPECT_TRUE(IsPlaying("bgm"));
    EXPECT_FALSE(game.WaitFor(hensCall, 10));

    game.Tap("UIGame/musice/off");
    EXPECT_FALSE(IsPlaying("bgm"));
    game.Wait(6);

    game.Tap("UIGame/musice/on");
    EXPECT_TRUE(IsPlaying("bgm"));
    EXPECT_FALSE(game.WaitFor(hensCall, 3));
    EXPECT_TRUE(game.WaitFor(hensCall, 3));
}

// Does without the fixture because the field has to be in the save before the game starts; hence
// its own error check at the end.
TEST(HudOrder, AChickWithoutASlotStillReachesTheKitchen) {
    playtest::Options options = playtest::StartingFrom("settled");
    options.prefs.emplace_back(SaveKey::kField, playtest::FieldOf(std::array{playtest::Occupant{1}}));
    playtest::Driver game(options);
    playtest::EnterShop(game);
    game.Until("UIGame/menuObj/item1");
    EXPECT_EQ(game.Text("UIGame/menuObj/item1/nameTxt"), "x1");

    const auto otherDish = std::make_shared<Menu>();
    otherDish->Materials = "5-3";
    Game::EventSystem().Run(EventIdType::MenuBadEvent, Record<Menu>(otherDish, 0));
    // Frying takes a while, so the test waits up to 60 seconds for the pig's total to leave 0.
    EXPECT_TRUE(game.WaitFor([&] { return game.Text("UIGame/pig/InfoGlobTxt") != "0"; }, 60))
        << "the dish is fried and paid for";
    EXPECT_EQ(game.Text("UIGame/menuObj/item1/nameTxt"), "x3");
    EXPECT_EQ(game.TakeErrors(), 0);
}

}  // namespace
}  // namespace OrvModel
