#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class Pointer;

/// Turns what the pointer does into events for the receivers under it. Owned by the widget system.
class PointerRouter {
public:
    /// Once a frame. `hit` is the object of the top graphic under the pointer, or null.
    void Route(const Pointer& pointer, SceneObject* hit);

    /// Whether a press that began on a widget is held, or was released in this frame.
    bool OwnsGesture() const { return ownsGesture_; }

private:
    void Hover(SceneObject* hit);
    void Press(Vec2 position, SceneObject* hit);
    void Drag(Vec2 position);
    void Release(SceneObject* hit);

    ObjectHandle hovered_;
    ObjectHandle selected_;

    // The gesture under way, and who gets its events.
    ObjectHandle pressTarget_;
    ObjectHandle clickTarget_;
    ObjectHandle dragTarget_;
    Vec2 pressedAt_{0};
    bool dragging_ = false;
    bool ownsGesture_ = false;
};

}  // namespace engine
