/*
 * Drags, flicks and wheels a list of ten rows and checks its offset, its clipping and which rows
 * were clicked. Build makes the list for one direction and must come first in each test, since the
 * handles are empty before it. The content is 1000 long in a window of 300, so offsets at rest run
 * from 0 to 700.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "widget_fixture.h"

namespace engine {
namespace {

/// Ten rows of 100 in a window of 300.
class ScrollViewTest : public WidgetFixture {
protected:
    void Build(const std::string& direction) {
        const std::string way = R"("direction": ")" + direction + '"';
        const ObjectHandle view = Show(R"(
            {"name": "list", "rect": {"size": 300}, "ScrollView": {)" +
                                       way + R"(}, "children": [
                {"name": "Viewport", "rect": {"anchor": "fill"}, "children": [
                    {"name": "Content", "rect": {}, "ListLayout": {"fit": true, )" +
                                       way + R"(}, "children": [
                        {"rect": {"size": 100}, "Image": {}, "Button": {}}]}]}]})");
        list = view->Find<ScrollView>("list");
        content = view->FindNearest("Content");
        while (content->ChildCount() < 10) {
            GetScene().Instantiate(*content->Child(0), *content);
        }
        for (int row = 0; row < content->ChildCount(); ++row) {
            // Listeners are added once all ten rows exist, each with its own row number.
            content->Child(row)->Get<Button>()->onClick.Add([this, row] { clicked.push_back(row); });
        }
        RunFrames();
    }

    /// Presses at `from` and moves by `step` in each of ten frames.
    Vec2 Pull(Vec2 from, Vec2 step) {
        Press(from);
        for (int frame = 0; frame < 10; ++frame) {
            MoveTo(from += step);
        }
        return from;
    }

    Handle<ScrollView> list;
    ObjectHandle content;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, ClipsThePictureAndThePointer) {
    Build("vertical");
    EXPECT_THAT(WorldBox(content->Child(0)), IsBox(-50, 50, 50, 150));
    EXPECT_THAT(Painted<ClipDraw>().at(0).box, IsBox(210, 490, 510, 790));
    // A row does lie at this height, but below the window's edge at -150, so it must not take the
    // pointer.
    EXPECT_FALSE(IsPointerOverUI(OnScreen({0, -200})));
    EXPECT_TRUE(IsPointerOverUI(OnScreen({120, 0}))) << "beside the rows";

    EXPECT_GT(WorldBox(Painted<PictureDraw>().back()).min.y, 0) << "the indicator";
    list->ScrollTo(list->MaxOffset());
    EXPECT_LT(WorldBox(Painted<PictureDraw>().back()).min.y, -130);
}

TEST_F(ScrollViewTest, ADragIsNoClickButASlipIs) {
    Build("vertical");
    const Vec2 end = Pull({0, -100}, {0, 10});
    // Holding still before the release lets the speed die, so the list stays at the 100 it was
    // dragged instead of coasting on.
    RunSeconds(0.5);
    Release(end);
    RunSeconds(1);
    EXPECT_NEAR(list->Offset(), 100, 1);

    Release(Pull({0, 0}, {0, 0.5F}));
    // The slip adds up to 5, too little for a drag. At offset 100 the window's middle shows 150 +
    // 100 = 250 into the content, which is row 2. The long drag before has left no click.
    EXPECT_THAT(clicked, testing::ElementsAre(2));
}

TEST_F(ScrollViewTest, AFlickCoastsUntilCaughtAndTheEndsSpringBack) {
    Build("horizontal");
    Release(Pull({100, 0}, {-10, 0}));
    RunSeconds(0.2);
    EXPECT_GT(list->Offset(), 150);
    // Beside the rows but inside the window: catching the list needs no row under the pointer.
    Press({0, 120});
    const float caughtAt = list->Offset();
    RunSeconds(0.2);
    EXPECT_EQ(list->Offset(), caughtAt);
    Release({0, 120});

    // 600 to the right pulls the content past its start, so the offset is negative until it
    // springs back to 0.
    Release(Pull({-140, 0}, {60, 0}));
    EXPECT_LT(list->Offset(), 0);
    RunSeconds(1.5);
    EXPECT_THAT(WorldBox(content->Child(0)), IsBox(-150, -50, -50, 50));
}

TEST_F(ScrollViewTest, TheWheelAndCodeStayWithinTheContent) {
    Build("vertical");
    GetPointer().QueueWheel({0, -100});
    MoveTo({0, 0});
    EXPECT_EQ(list->Offset(), 700);

    // The list moves no further than needed. Row 8 is already in view at 700, row 2 is brought to
    // the start at 200, and row 6 to the end: 700 - 300 = 400.
    for (const auto& [row, offset] : {std::pair(8, 700), {2, 200}, {6, 400}}) {
        ScrollIntoView(*content->Child(row));
        EXPECT_EQ(list->Offset(), offset);
    }

    for (int row = 2; row < content->ChildCount(); ++row) {
        content->Child(row)->Destroy();
    }
    RunFrames();
    // Two rows are shorter than the window, so the offset of 400 must return to 0.
    EXPECT_THAT(WorldBox(content->Child(0)), IsBox(-50, 50, 50, 150));
}

}  // namespace
}  // namespace engine
