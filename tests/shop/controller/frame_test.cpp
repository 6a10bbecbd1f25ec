/*
 * Tests what the shop does as time passes and on taps: the clock of special events, the rich
 * customer's visits, and the small payment for tapping hens and eggs. The flag t_teShuEvent ties
 * the first two together: the clock counts while it is true, an event or a visit turns it false,
 * and it is true again when the visit ends or RevoidChuFaEvent is raised.
 */
#include <gmock/gmock.h>

#include <array>
#include <string_view>

#include "engine/scene/camera.h"
#include "shop/layer.h"
#include "shop/shop_test.h"
#include "support/sounds.h"

namespace OrvModel {
namespace {

constexpr double kSpecialEventSeconds = 300;
constexpr std::array<std::string_view, 3> kSpecialEvents{"UIHuoDongEvent", "UITalkEvent", "UIDialogueEvent"};

// Counts the open views, so that two events at once would not pass for one.
int OpenSpecialEvents(const playtest::Driver& game) {
    int open = 0;
    for (const std::string_view view : kSpecialEvents) {
        open += game.Shown(view) ? 1 : 0;
    }
    return open;
}

bool IsVisiting() {
    return Shop().tuHaoClass->Owner().IsActive();
}

TEST_F(ShopTest, ASpecialEventComesEveryFiveMinutesOfRunningClock) {
    Open();
    Shop().t_teShuEvent = true;
    // 299 s pass without an event; the next 1.5 s reach 300.5 s, just past the mark.
    game->Wait(kSpecialEventSeconds - 1);
    EXPECT_EQ(OpenSpecialEvents(*game), 0);
    game->Wait(1.5);
    EXPECT_EQ(OpenSpecialEvents(*game), 1);
    EXPECT_FALSE(Shop().t_teShuEvent) << "the clock waits for the event to end";

    game->Wait(kSpecialEventSeconds + 1);
    // No time is saved up while the flag is off, so a long event is not followed by another the
    // moment it ends.
    EXPECT_EQ(Shop().t_jianGeTime, 0);
    game->Raise("RevoidChuFaEvent");
    EXPECT_TRUE(Shop().t_teShuEvent);
}

TEST_F(ShopTest, TheRichCustomerCalledForWhileTheClockStandsComesWhenItRuns) {
    Open();
    game->Raise("TuHaoJinChangEvent");
    game->Wait(5);
    EXPECT_FALSE(IsVisiting());

    game->Raise("GoToTeShuEvent");
    game->Wait(playtest::Driver::kFrameSeconds);
    EXPECT_TRUE(IsVisiting());
    EXPECT_FALSE(Shop().t_teShuEvent);
    // The waiting call must be used up once he is in, or it could bring him a second time.
    EXPECT_FALSE(Shop().t_tuHaoReadyAction);

    // He walks in and out, and the clock runs again.
    ASSERT_TRUE(game->WaitFor([] { return !IsVisiting(); }, 16));
    EXPECT_TRUE(Shop().t_teShuEvent);
    game->Raise("TuHaoJinChangEvent");
    game->Raise("RevoidChuFaEvent");
    game->Wait(playtest::Driver::kFrameSeconds);
    EXPECT_TRUE(IsVisiting()) << "a visit that is due resumes with the clock";
}

TEST_F(ShopTest, TapsOnHensAndEggsPayALittleAndCountAsActivity) {
    Open({{1001}}, {}, "hens");
    for (const int layer : {Layer::Hen, Layer::Egg}) {
        // Lets the idle time grow above zero, so that the 0 found after the tap proves a reset.
        game->Wait(1);
        const int coins = Coins();
        game->TapLayer(layer);
        EXPECT_GE(Coins(), coins + 1) << layer;
        EXPECT_LE(Coins(), coins + 4) << layer;
        EXPECT_EQ(Shop().m_xzTime, 0) << layer;
        if (layer == Layer::Hen) {
            EXPECT_TRUE(support::IsPlaying("noisy1") || support::IsPlaying("noisy2") ||
                        support::IsPlaying("noisy3") || support::IsPlaying("noisy4"));
        }
    }
    engine::SceneObject& camera = engine::Camera::Main()->Owner();
    camera.SetPosition({0, -30, camera.Position().z});
    game->Wait(1);
    game->TapLayer(Layer::PiggyBank);
    // About 1 s has passed since the last tap; a reset would have left the value near 0.
    EXPECT_GT(Shop().m_xzTime, 0.9F) << "the piggy bank's tap leaves the idle clock running";
}

}  // namespace
}  // namespace OrvModel
