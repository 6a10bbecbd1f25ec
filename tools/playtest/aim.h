#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"

namespace playtest {

/// Where a finger would go to tap an object, as things stand.
struct Aim {
    /// In screen pixels from the bottom left. A world object has no size here.
    engine::Box box;
    /// Why a tap there would not reach it, such as "is off the screen"; empty when it would.
    std::string obstacle;

    engine::Vec2 Point() const { return box.Center(); }
};

/// At the centre of a widget's rectangle, or of a world object's collider.
Aim AimAt(const engine::SceneObject& object);

/// A point at which a tap reaches a collider of the layer. One that no collider of another layer shares is
/// preferred, since the game may give that one the tap.
std::optional<engine::Vec2> AimAtLayer(int layer);

}  // namespace playtest
