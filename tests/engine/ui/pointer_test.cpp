/*
 * Drives presses, moves and releases over nested buttons, a raw pointer receiver and toggles, and
 * checks who hears what. Button listeners append names to one string, so both the choice of target
 * and the order of clicks can be compared. Every pointer step of the fixture runs frames of its
 * own, which is why the per-frame records in these tests have a predictable length.
 */
#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/toggle.h"
#include "widget_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class WidgetPointerTest : public WidgetFixture {
protected:
    // The panel reaches 200 from the centre, the inner button 50 and the icon 10, so each point
    // has a different topmost target.
    static constexpr Vec2 kOnIcon{0, 0};
    static constexpr Vec2 kOnPanel{150, 0};
    static constexpr Vec2 kOutside{300, 0};

    WidgetPointerTest() {
        panel->onClick.Add([this] { clicks += "panel "; });
        inner->onClick.Add([this] { clicks += "inner "; });
    }

    // The view must be declared before the two handles, as their initialisers search it.
    ObjectHandle view = Show(R"(
        {"name": "panel", "rect": {"size": 400}, "Image": {}, "Button": {"gives": false}, "children": [
            {"name": "inner", "rect": {"size": 100}, "Image": {"sprite": "plain"},
             "Button": {"disabledSprite": "sliced"}, "children": [{"rect": {"size": 20}, "Image": {}}]}]})");
    Handle<Button> panel = view->Find<Button>("panel");
    Handle<Button> inner = view->Find<Button>("panel/inner");
    std::string clicks;
};

TEST_F(WidgetPointerTest, AClickGoesToTheNearestButtonIfItEndsThere) {
    Tap(kOnIcon);
    Tap(kOnPanel);
    Tap(kOutside);
    Press(kOnIcon);
    // Off the icon but still on the inner button, which is what counts for a click.
    Release({40, 40});
    EXPECT_EQ(clicks, "inner panel inner ");

    clicks.clear();
    Press(kOnIcon);
    Release(kOnPanel);
    Press(kOutside);
    Release(kOnIcon);
    // A disabled button still takes the tap: it does not fall through to the panel behind.
    inner->clickable = false;
    Tap(kOnIcon);
    EXPECT_EQ(clicks, "");
}

TEST_F(WidgetPointerTest, PressingAndDisablingChangeOnlyTheLook) {
    Press(kOnIcon);
    // The inner button's picture comes second, after the panel's. It shrinks while pressed, yet
    // the object's own scale stays 1, so code that reads the scale is not disturbed.
    EXPECT_LT(WorldBox(Painted<PictureDraw>().at(1)).Size().x, 99);
    EXPECT_EQ(inner->Owner().LocalScale(), Vec3(1));
    Release(kOnIcon);
    // Gives the button time to return to full size before it is measured again.
    RunSeconds(0.5);
    Press(kOnPanel);
    EXPECT_THAT(WorldBox(Painted<PictureDraw>().at(1)), IsBox(-50, -50, 50, 50));

    inner->clickable = false;
    panel->clickable = false;
    const std::vector<PictureDraw> draws = Painted<PictureDraw>();
    // A button with a disabled sprite swaps its picture. The panel has none and tints instead, and
    // that tint reaches down to the icon, the last picture painted.
    EXPECT_EQ(draws.at(1).sprite, inner->disabledSprite.get());
    EXPECT_EQ(draws.back().sprite, nullptr);
    EXPECT_EQ(draws.back().tint, panel->disabledTint);
}

/// Asks in each update, as the shop does.
struct World final : Behaviour {
    std::vector<bool> covered;
    void OnUpdate() override { covered.push_back(IsPointerOverUI(GetPointer().Position())); }
};

TEST_F(WidgetPointerTest, AGestureThatBeganOnAWidgetNeverReachesTheWorld) {
    const Handle<World> world = GetScene().Create("world")->Add<World>();
    Press(kOnPanel);
    MoveTo(kOutside);
    Release(kOutside);
    RunFrames();
    // One entry for each frame of press, move, release and the idle frame after. The pointer is
    // off the panel from the second on, but the gesture still belongs to the widget until its
    // release is over.
    EXPECT_THAT(std::exchange(world->covered, {}), ElementsAre(true, true, true, false));

    panel->onClick.Add([&] { view->SetActive(false); });
    Tap(kOnPanel);
    Tap(kOnPanel);
    // The click hides the view during the release, and that frame still counts as covered. The
    // second tap finds no widget and belongs to the world.
    EXPECT_THAT(world->covered, ElementsAre(true, true, false, false));
}

TEST_F(WidgetPointerTest, SurvivesAThrowingListenerAndATargetDestroyedMidGesture) {
    inner->onClick.Set([] { throw std::runtime_error("broken"); });
    Tap(kOnIcon);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("broken")));

    Press(kOnIcon);
    inner->Owner().Destroy();
    RunFrames();
    Release(kOnIcon);
    // The release lands on the panel, which the destroyed button had covered, but the press did
    // not begin there.
    EXPECT_EQ(clicks, "");
}

struct Recorder final : PointerReceiver {
    std::vector<PointerEvent> events;
    void OnPointer(PointerEvent event) override { events.push_back(event); }
};

TEST_F(WidgetPointerTest, AReceiverHearsTheWholeGesture) {
    using enum PointerEvent;
    auto& events = inner->Owner().Add<Recorder>()->events;
    MoveTo({40, 0});
    Tap(kOnIcon);
    // Moving from the button onto its icon is neither an exit nor a second enter, since the icon
    // is the button's child.
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre(Enter, Select, Press, Grab, UpdateSelected, Release, Click, UpdateSelected));

    GetPointer().QueueWheel({0, 1});
    // The enumerators brought in above hide the fixture's methods of the same names, hence the
    // qualified calls.
    WidgetFixture::Press(kOnIcon);
    WidgetFixture::Release(kOnPanel);
    Tap(kOnPanel);
    // No second Select comes, as the object is still selected. The final tap on the panel adds
    // nothing here.
    EXPECT_THAT(events, ElementsAre(Press, Grab, Scroll, UpdateSelected, Exit, Drag, Release, EndDrag,
                                    UpdateSelected));
}

using ToggleTest = WidgetFixture;

TEST_F(ToggleTest, AGroupKeepsOneOnAndALoneToggleFlips) {
    const ObjectHandle view = Show(R"(
        {"name": "group", "ToggleGroup": {}, "children": [
            {"name": "a", "rect": {"size": 50}, "Image": {}, "Toggle": {"on": true, "mark": "y", "offMark": "n"},
             "children": [{"name": "y"}, {"name": "n"}]},
            {"name": "b", "rect": {"at": [100, 0], "size": 50}, "Image": {}, "Toggle": {}}]},
        {"name": "lone", "rect": {"at": [200, 0], "size": 50}, "Image": {}, "Toggle": {}})");
    std::string changes;
    for (const std::string name : {"a", "b", "lone"}) {
        view->FindNearest(name)->Get<Toggle>()->onValueChanged.Add(
            [&changes, name](bool on) { changes += name + (on ? "+ " : "- "); });
    }
    EXPECT_FALSE(view->Find("group/a/n")->IsActive());

    // Tapping a group's toggle that is already on changes nothing, so the second tap at 100 is
    // silent; the lone one flips both times.
    for (const int x : {0, 100, 100, 200, 200}) {
        Tap({x, 0});
    }
    EXPECT_EQ(changes, "a- b+ lone+ lone- ");
    EXPECT_FALSE(view->Find("group/a/y")->IsActive());
    EXPECT_TRUE(view->Find("group/a/n")->IsActive());
}

}  // namespace
}  // namespace engine
