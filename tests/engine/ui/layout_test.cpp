/*
 * Checks where list and grid layouts put their children and how large a fitted layout becomes.
 * Each test builds a nested view from JSON and reads world boxes. Most layouts hang from the
 * world's origin by their top left pivot, so y values run downwards from 0.
 */
#include "widget_fixture.h"

namespace engine {
namespace {

using LayoutTest = WidgetFixture;

TEST_F(LayoutTest, AListPlacesItsActiveChildrenAndFitsThem) {
    const ObjectHandle list = Show(R"(
        {"rect": {"pivot": [0, 1], "size": [200, 0]},
         "ListLayout": {"fit": true, "padding": [10, 20, 0, 5], "spacing": 4, "align": "left"}, "children": [
            {"name": "a", "rect": {"size": [100, 30]}},
            {"name": "b", "active": false, "rect": {"size": [100, 30]}},
            {"name": "c", "rect": {"anchor": "bottom-right", "size": [50, 10]}}]})")
                                  ->Child(0);
    // The height is padding 20 above, 30 for "a", spacing 4, 10 for "c" and padding 5 below: 69.
    // The inactive "b" adds neither its size nor a gap, and the anchor of "c" has no say in its
    // place.
    EXPECT_THAT(WorldBox(list), IsBox(0, -69, 200, 0));
    EXPECT_THAT(WorldBox(list->Find("a")), IsBox(10, -50, 110, -20));
    EXPECT_THAT(WorldBox(list->Find("c")), IsBox(10, -64, 60, -54));

    const ObjectHandle copy = GetScene().Instantiate(*list->Find("a"), *list);
    // The copy follows "c", which ends at -64, after a gap of 4.
    EXPECT_THAT(WorldBox(copy), IsBox(10, -98, 110, -68));

    list->Find("a")->SetActive(false);
    copy->SetAsFirstSibling();
    RunFrames();
    EXPECT_THAT(WorldBox(copy), IsBox(10, -50, 110, -20));
    EXPECT_THAT(WorldBox(list), IsBox(0, -69, 200, 0));
}

TEST_F(LayoutTest, ARowCentresAListThatFitsItself) {
    const ObjectHandle row = Show(R"(
        {"rect": {"size": 400}, "ListLayout": {"direction": "horizontal", "align": "center"}, "children": [
            {"name": "a", "rect": {"size": 40}},
            {"name": "inner", "rect": {}, "ListLayout": {"direction": "horizontal", "fit": true},
             "children": [{"name": "b", "rect": {"size": [60, 20]}}]}]})")
                                 ->Child(0);
    // The inner list must have fitted itself to 60 before the row centres: 40 + 60 = 100, so the
    // row starts at -50.
    EXPECT_THAT(WorldBox(row->Find("a")), IsBox(-50, -20, -10, 20));
    EXPECT_THAT(WorldBox(row->Find("inner/b")), IsBox(-10, -10, 50, 10));
}

TEST_F(LayoutTest, AGridFillsLinesOfEqualCells) {
    struct Case {
        std::string properties;
        Vec2 thirdCenter;
        Vec2 size;
    };
    const Case cases[] = {
        {R"("fit": true, "spacing": 10)", {25, -70}, {100, 90}},
        {R"("fit": true, "columns": 3, "cell": [30, 50], "align": "left")", {75, -25}, {100, 50}},
        {R"("fit": true, "direction": "horizontal", "rows": 2)", {60, -30}, {80, 100}},
    };
    for (const Case& expected : cases) {
        const ObjectHandle grid =
            Show(R"({"rect": {"pivot": [0, 1], "size": 100}, "GridLayout": {)" + expected.properties + R"(},
                "children": [{"name": "a", "rect": {"size": 40}}, {"name": "b", "rect": {"size": 40}},
                             {"name": "c", "rect": {"size": 20}}]})")
                ->Child(0);
        EXPECT_EQ(WorldBox(grid->Find("c")).Center(), expected.thirdCenter) << expected.properties;
        EXPECT_EQ(WorldBox(grid).Size(), expected.size) << expected.properties;
    }
}

}  // namespace
}  // namespace engine
