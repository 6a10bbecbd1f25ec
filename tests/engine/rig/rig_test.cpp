/*
 * Loads a small stage whose files it writes itself and checks how a rig is cut into parts, ordered
 * and animated. The fixture writes the pictures, the rig and the scene before loading, since the
 * scene refers to them by name. Tests then paint into a draw list and read sprite paths and
 * transforms from it.
 */
#include "engine/rig/rig.h"

#include "engine/base/errors.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class RigTest : public support::EngineTest {
protected:
    RigTest() {
        // Only the top-level groups become parts: neither the nested "inner" nor the group inside
        // the comment does. The hat follows the bone named in data-bone, the body the bone of its
        // own name.
        files.Write("skin.svg", R"(<svg width="20" height="20" data-pivot="10 20" data-ppu="1">
            <defs><linearGradient id="shine"/></defs> <!-- <g id="comment"> -->
            <g id="body"><g id="inner"><rect/></g></g> <g id="hat" data-bone="head"><circle/></g></svg>)");
        files.Write("dot.svg", R"(<svg width="2" height="2"/>)");
        files.Write("walker.rig", R"({
            "bones": [{"name": "body", "joint": [10, 20]}, {"name": "head", "parent": "body"}],
            "clips": {"bow": {"seconds": 1, "tracks": {
                "body": {"rotation": [[0, 0, "linear"], [1, 90]]}, "head": {"y": [[0, 0], [1, -5]]}}}}})");
        files.Write("Scenes/Stage.json", R"({"children": [
            {"name": "eye", "Camera": {"main": true, "size": 640}},
            {"name": "near", "position": [0, -1], "Sprite": {"sprite": "dot"}},
            {"name": "walker", "Rig": {"rig": "walker", "skin": "skin", "aliases": {"greet": "bow"}}},
            {"name": "offScreen", "position": [900, 0], "Sprite": {"sprite": "dot"}},
            {"name": "ground", "position": [0, -9], "Sprite": {"sprite": "skin", "order": -1}}]})");
        GetSceneLoader().LoadNow("Stage");
        rig = GetScene().Find("walker")->Get<Rig>();
    }

    std::vector<PictureDraw> Paint() {
        DrawList list;
        run->Paint(list);
        std::vector<PictureDraw> pictures;
        for (const Draw& draw : list.draws) {
            // std::get throws if a draw is not a picture, so an unexpected kind of draw fails the
            // test.
            pictures.push_back(std::get<PictureDraw>(draw));
        }
        return pictures;
    }

    /// Where the top of the hat is on the screen, from the walker's feet.
    Vec2 HatTop() { return Paint().at(2).transform.Apply({10, 0}) - kDesignSize * 0.5F; }

    Handle<Rig> rig;
};

TEST_F(RigTest, PartsAreCutOutAndDrawnByOrderThenFromTheTopDown) {
    std::vector<std::string> paths;
    for (const PictureDraw& picture : Paint()) {
        paths.push_back(picture.sprite->Path());
    }
    // "ground" comes first through its order of -1. "near" stands at y -1, below the walker, so it
    // is drawn after it although the file lists it earlier. The dot at x 900 is out of view and
    // left out.
    EXPECT_THAT(paths, ElementsAre("skin", "skin#body", "skin#hat", "dot"));
    EXPECT_THAT(Paint().at(2).sprite->Svg(),
                AllOf(HasSubstr("shine"), HasSubstr("circle"), Not(HasSubstr("rect"))));
}

TEST_F(RigTest, AClipMovesChildBonesHoldsItsEndAndRestartsOnlyAfterAClear) {
    rig->Play("greet");
    RunSeconds(2);
    // "greet" is an alias of "bow", so this asks for the clip already playing and must not restart
    // it.
    rig->Play("bow");
    // The hat's top is 20 above the joint, and the head track adds 5. Turning the body by 90
    // degrees swings that 25 to the side, giving (25, 0).
    EXPECT_NEAR(HatTop().x, 25, 1e-3);
    EXPECT_NEAR(HatTop().y, 0, 1e-3);

    rig->Clear();
    rig->Play("bow");
    // Back at the clip's first key: upright, 20 above the feet, and negative because y grows
    // downwards here.
    EXPECT_NEAR(HatTop().y, -20, 1e-3);
    EXPECT_THROW(rig->Play("dance"), MissingError);
}

}  // namespace
}  // namespace engine
