/*
 * Plays clips on a small view and checks where its dot is painted, how opaque it is and where the
 * pointer finds it. The marker starts "rise" by itself when it is shown, so each test begins with
 * that clip running. Time is advanced before each look at the picture, except where a fresh start
 * is the point.
 */
#include "engine/ui/animation_player.h"

#include "engine/base/errors.h"
#include "engine/ui/hit_test.h"
#include "widget_fixture.h"

namespace engine {
namespace {

class AnimationPlayerTest : public WidgetFixture {
protected:
    PictureDraw Dot() { return Painted<PictureDraw>().back(); }

    ObjectHandle marker = Show(R"(
        {"rect": {}, "children": [{"name": "dot", "rect": {"size": [20, 10]}, "Image": {}}],
         "AnimationPlayer": {"play": "rise", "clips": {
            "rise": {"seconds": 1, "tracks": {".": {"alpha": [[0, 1, "linear"], [1, 0.5]]},
                                              "dot": {"y": [[0, 0, "linear"], [1, 100]]}}},
            "spin": {"seconds": 1, "loop": true,
                     "tracks": {"dot": {"scale": [[0, 2]], "rotation": [[0, 0, "linear"], [1, 360]]}}}}}})")
                              ->Child(0);
    Handle<AnimationPlayer> player = marker->Get<AnimationPlayer>();
};

TEST_F(AnimationPlayerTest, AClipIsLaidOverTheObjectsAndHoldsItsEnd) {
    marker->SetLocalPosition({100, 0, 0});
    RunSeconds(0.5);
    EXPECT_THAT(WorldBox(Dot()), IsBox(90, 45, 110, 55));
    EXPECT_NEAR(Dot().tint.a, 0.75, 0.001);
    // The dot is painted 50 higher by now, but the pointer still finds it at its own place: a clip
    // moves the picture and not the hit area.
    EXPECT_TRUE(TopGraphicAt(OnScreen({100, 0})));

    RunSeconds(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(WorldBox(Dot()), IsBox(90, 95, 110, 105));
}

TEST_F(AnimationPlayerTest, AClipReplacesTheLastAndEnablingStartsAfresh) {
    RunSeconds(1);
    player->Play("spin");
    RunSeconds(1.25);
    EXPECT_TRUE(player->IsPlaying());
    // 1.25 loops leave a quarter turn, and scale 2 makes the 20 by 10 dot 40 by 20, so it stands
    // 20 wide and 40 high. Nothing of the height and alpha of "rise" remains.
    EXPECT_THAT(WorldBox(Dot()), IsBox(-10, -20, 10, 20));
    EXPECT_EQ(Dot().tint.a, 1);
    EXPECT_THROW(player->Play("nothing"), MissingError);

    marker->SetActive(false);
    marker->SetActive(true);
    EXPECT_THAT(WorldBox(Dot()), IsBox(-10, -5, 10, 5));
}

TEST_F(AnimationPlayerTest, ACopyPlaysOnItsOwn) {
    RunSeconds(1);
    GetScene().Instantiate(*marker, *marker->Parent());
    // The copy is the later sibling and is painted last, so index 0 is the original, held at its
    // end.
    EXPECT_THAT(WorldBox(Painted<PictureDraw>().at(0)), IsBox(-10, 95, 10, 105));
    EXPECT_THAT(WorldBox(Dot()), IsBox(-10, -5, 10, 5));
}

}  // namespace
}  // namespace engine
