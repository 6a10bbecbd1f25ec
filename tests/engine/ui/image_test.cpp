/*
 * Checks the pictures that images and a slider's fill produce, by painting a view and measuring
 * the resulting draws. The two sprites come from the fixture: "plain" is 40 by 20, and "sliced" is
 * 40 by 40 with margins of 10.
 */
#include "engine/ui/slider.h"
#include "widget_fixture.h"

namespace engine {
namespace {

using ImageTest = WidgetFixture;

TEST_F(ImageTest, KeepsItsAspectAndTakesTheTintOfItsGroup) {
    Show(R"({"Group": {"alpha": 0.5}, "children": [
        {"rect": {"size": 100}, "Image": {"sprite": "plain", "keepAspect": true, "color": "#FF0000"}}]})");
    const PictureDraw draw = Painted<PictureDraw>().at(0);
    EXPECT_THAT(WorldBox(draw), IsBox(-50, -25, 50, 25));
    EXPECT_EQ(draw.tint, (Color{1, 0, 0, 0.5F}));
    // The bounds are the same for a flipped picture, so the direction of its y axis is checked
    // apart.
    EXPECT_GT(draw.transform.y.y, 0) << "upside down";
}

TEST_F(ImageTest, SlicesKeepTheirCornersOrShrinkThemAlike) {
    const ObjectHandle view = Show(R"({"rect": {"size": [200, 100]}, "Image": {"sprite": "sliced"}})");
    std::vector<PictureDraw> slices = Painted<PictureDraw>();
    ASSERT_EQ(slices.size(), 9);
    EXPECT_THAT(slices[0].source, IsBox(0, 0, 10, 10));
    EXPECT_THAT(WorldBox(slices[0]), IsBox(-100, 40, -90, 50));
    EXPECT_THAT(WorldBox(slices[4]), IsBox(-90, -40, 90, 40));
    EXPECT_EQ(slices[4].density, 1);

    view->Child(0)->GetRect()->size.y = 10;
    slices = Painted<PictureDraw>();
    // Two corners of 10 do not fit into a height of 10, so they shrink to 5 in both directions.
    // The middle row has no height left and its three slices are dropped.
    ASSERT_EQ(slices.size(), 6);
    EXPECT_THAT(WorldBox(slices[0]), IsBox(-100, 0, -95, 5));
}

TEST_F(ImageTest, ASlidersFillKeepsItsEndsAndStaysInRange) {
    const Handle<Slider> slider = Show(R"({"name": "bar", "Slider": {"max": 100}, "children": [
        {"name": "Fill", "rect": {"pivot": 0, "size": [220, 30]}, "Image": {"sprite": "sliced"}}]})")
                                      ->Find<Slider>("bar");
    EXPECT_THAT(Painted<PictureDraw>(), testing::IsEmpty());
    // The fill is its two ends of 10 plus a share of the remaining 200: 1 of 100 gives 20 + 2 =
    // 22. 500 is held at the maximum. The last slice painted is the bottom right corner, whose
    // right edge is the fill's end.
    for (const auto& [value, right] : {std::pair(1, 22), {50, 120}, {500, 220}}) {
        slider->SetValue(static_cast<float>(value));
        EXPECT_THAT(WorldBox(Painted<PictureDraw>().back()), IsBox(right - 10, 0, right, 10));
    }
    EXPECT_EQ(slider->Value(), 100);
    // A range of no length must give an empty fill.
    slider->SetMaxValue(0);
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_THAT(Painted<PictureDraw>(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
