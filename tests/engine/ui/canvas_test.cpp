/*
 * Checks how a canvas fits the screen, in which order canvases paint and take the pointer, and how
 * a bad path in a widget's data is reported. Views are built from JSON by the shared fixture.
 * World boxes, screen boxes and the camera's projection are compared with each other, so a change
 * to one of these mappings shows up against the rest.
 */
#include "engine/base/errors.h"
#include "engine/ui/hit_test.h"
#include "widget_fixture.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using CanvasTest = WidgetFixture;

TEST_F(CanvasTest, CoversTheScreenWhateverItsShapeAndTheParent) {
    const ObjectHandle view =
        Show(R"({"name": "corner", "rect": {"anchor": "top-right", "size": [100, 50]}})");
    const ObjectHandle corner = view->Find("corner");
    EXPECT_THAT(WorldBox(corner), IsBox(260, 590, 360, 640));

    const ObjectHandle parent = GetScene().Create("parent");
    parent->SetPosition({5, 7, 0});
    parent->SetLocalScale({2, 2, 0});
    view->SetParent(*parent, Keep::Local);
    const Handle<Camera> camera = GetScene().Create("camera")->Add<Camera>();
    view->Get<Canvas>()->camera = camera;
    run->SetScreenSize({360, 840});

    // The width stays 720 units on 360 pixels, 2 units to a pixel, so 840 pixels of height make
    // 1680 units and the top edge lies at 840. The parent's offset and scale leave no trace.
    EXPECT_THAT(WorldBox(corner), IsBox(260, 790, 360, 840));
    EXPECT_THAT(ScreenBox(*corner), IsBox(310, 815, 360, 840));
    // The local origin is the corner's pivot at its top right, so its bottom left is at (-100,
    // -50).
    EXPECT_EQ(ScreenToLocal(*corner, {310, 815}), Vec2(-100, -50));
    EXPECT_EQ(camera->WorldToScreen(corner->Position()), Vec2(360, 840));
}

TEST_F(CanvasTest, PaintsAndHitsByOrderThenByTree) {
    const ObjectHandle upper = Show(R"({"name": "upper", "rect": {"size": 30}, "Image": {}})", 5);
    const ObjectHandle lower = Show(R"(
        {"name": "lifted", "rect": {"size": 20}, "Canvas": {"order": 9}, "Image": {}},
        {"name": "first", "rect": {"size": 50}, "Image": {}},
        {"name": "second", "rect": {"size": 40}, "Image": {}},
        {"name": "hidden", "active": false, "rect": {"size": 99}, "Image": {}},
        {"name": "glass", "rect": {"size": 60}, "Image": {"blocks": false}, "Text": {}})");

    std::vector<float> widths;
    for (const PictureDraw& draw : Painted<PictureDraw>()) {
        widths.push_back(WorldBox(draw).Size().x);
    }
    // Order 0 comes first in tree order, then 5, then 9. The nested canvas leaves its parent's
    // sequence, and the inactive 99 is absent.
    EXPECT_THAT(widths, testing::ElementsAre(50, 40, 60, 30, 20));

    // Each x lies outside the half widths of the images above the expected one: 12 is past the 10
    // of "lifted" but within the 15 of "upper".
    for (const auto& [x, name] : {std::pair(0, "lifted"), {12, "upper"}, {17, "second"}, {22, "first"}}) {
        EXPECT_EQ(TopGraphicAt(OnScreen({x, 0}))->Owner().Name(), name);
    }
    // 27 is inside "glass" alone, which is painted but does not block the pointer.
    EXPECT_FALSE(TopGraphicAt(OnScreen({27, 0})));
    lower->SetActive(false);
    upper->Destroy();
    RunFrames();
    EXPECT_FALSE(TopGraphicAt(OnScreen({0, 0})));
}

TEST_F(CanvasTest, AWrongPathInAWidgetIsAnErrorOfTheTemplate) {
    for (const char* node : {
             R"({"Slider": {"fill": "nowhere"}})",
             R"({"Toggle": {"mark": "nowhere"}})",
             R"({"ScrollView": {"content": "nowhere"}})",
             R"({"AnimationPlayer": {"clips": {"a": {"seconds": 1, "tracks": {"nowhere": {}}}}}})",
         }) {
        EXPECT_THAT([&] { Show(node); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(".json"), HasSubstr("nowhere"))))
            << node;
    }
}

}  // namespace
}  // namespace engine
