/*
 * Base for the widget tests: it turns JSON into a live view, feeds the pointer and reads back what
 * is painted. Press, MoveTo, Release and Tap take world points, convert them to the screen and run
 * frames, so the effect is there when they return. Painted filters the current picture by kind of
 * draw, and the WorldBox overloads bring objects and pictures into the same space, where IsBox
 * compares them.
 */
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/device/pointer.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace engine {

// Works on anything with min and max. The tolerance of 0.05 absorbs rounding in the transforms.
MATCHER_P4(IsBox, left, bottom, right, top, "") {
    *result_listener << "is " << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
    const auto near = [](float actual, double expected) { return std::abs(actual - expected) < 0.05; };
    return near(arg.min.x, left) && near(arg.min.y, bottom) && near(arg.max.x, right) && near(arg.max.y, top);
}

/// Builds views from JSON and works the pointer. Points and boxes are in the views' world.
class WidgetFixture : public support::EngineTest {
protected:
    // The sprites are written here because derived fixtures call Show from their member
    // initialisers, which run after this constructor.
    WidgetFixture() {
        files.Write("plain.svg", R"(<svg width="40" height="20" viewBox="0 0 40 20"></svg>)");
        files.Write("sliced.svg",
                    R"(<svg width="40" height="40" viewBox="0 0 40 40" data-slice="10 10 10 10"></svg>)");
    }

    /// Instantiates a root canvas with these children.
    ObjectHandle Show(std::string_view children, int order = 0) {
        // A new name for each view keeps a second call from asking for the template of the first.
        const std::string path = "view" + std::to_string(++views_);
        files.Write(path + ".json", R"({"Canvas": {"order": )" + std::to_string(order) +
                                        R"(}, "children": [)" + std::string(children) + "]}");
        return GetScene().Instantiate(GetAssets().Require<Template>(path)->Root());
    }

    static Vec2 OnScreen(Vec2 point) { return CanvasToScreen().Apply(point); }
    static Box WorldBox(const ObjectHandle& object) {
        return object->ToWorldPlane().Bounds(object->LocalBox());
    }

    void Press(Vec2 point) {
        GetPointer().QueuePress(OnScreen(point));
        RunFrames();
    }
    void MoveTo(Vec2 point) {
        GetPointer().QueueMove(OnScreen(point));
        RunFrames();
    }
    void Release(Vec2 point) {
        GetPointer().QueueRelease(OnScreen(point));
        RunFrames();
    }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }

    /// The draws of one kind in the picture as it is now.
    template <class Kind>
    std::vector<Kind> Painted() {
        // Each call paints into a fresh list, so earlier results stay as they were and can be
        // compared with later ones.
        DrawList list;
        run->Paint(list);
        std::vector<Kind> found;
        for (const Draw& draw : list.draws) {
            if (const auto* match = std::get_if<Kind>(&draw)) {
                found.push_back(*match);
            }
        }
        return found;
    }

    /// Where a picture lands, on a screen of the design size.
    static Box WorldBox(const PictureDraw& draw) {
        // A picture starts at the top left with y down, the world at the centre with y up. So y is
        // flipped and the origin moves by half the design size: the picture's (0, 0) becomes
        // (-width / 2, height / 2).
        const Affine toWorld{{1, 0}, {0, -1}, Vec2(-0.5F, 0.5F) * kDesignSize};
        return (toWorld * draw.transform).Bounds(draw.source);
    }

private:
    int views_ = 0;
};

}  // namespace engine
