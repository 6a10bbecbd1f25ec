#pragma once

#include <array>
#include <ostream>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

// What the player sees of the views, as boxes in screen pixels, for the tests that check the layout.
namespace OrvModel::screen_boxes {

/// The screens that the game is looked at on.
struct Screen {
    engine::Vec2 size;

    /// Names the tests.
    friend void PrintTo(const Screen& screen, std::ostream* out) {
        *out << screen.size.x << "x" << screen.size.y;
    }
};

inline constexpr std::array kScreens{Screen{{720, 1280}}, Screen{{720, 1680}}, Screen{{1080, 1920}}};

/// Where the characters of a text lie: the rows that its layout sets, down to the letters that hang below the
/// last one.
inline engine::Box TextBox(const engine::SceneObject& object) {
    constexpr float kDescent = 0.12F;
    const engine::Text& label = *object.Get<engine::Text>();
    const engine::TextLayout& layout = label.Layout();
    const engine::Vec2 room = object.LocalBox().Size();
    const float left = (room.x - layout.extent.x) * label.format.align.x;
    const float top = layout.extent.y + (room.y - layout.extent.y) * label.format.align.y;
    const engine::Box screen = engine::ScreenBox(object);
    const engine::Vec2 scale = screen.Size() / room;
    const engine::Vec2 low{left, top - layout.extent.y - layout.size * kDescent};
    const engine::Vec2 high{left + layout.extent.x, top};
    return {screen.min + low * scale, screen.min + high * scale};
}

inline bool Holds(const engine::Box& outer, const engine::Box& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

inline bool Overlap(const engine::Box& one, const engine::Box& other) {
    return !one.Intersection(other).IsEmpty();
}

}  // namespace OrvModel::screen_boxes
