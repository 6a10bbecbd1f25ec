/*
 * Works out where a finger must go to tap an object and what, if anything, stops the tap there.
 * AimAt finds the object's place on the screen and checks it for obstacles; AimAtLayer does so for
 * a layer's objects until one has a point to itself. Both read the scene as it stands, so an aim
 * is out of date once something moves.
 */
#include "playtest/aim.h"

#include <limits>

#include "engine/engine.h"
#include "engine/scene/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pressable.h"
#include "engine/ui/widget_walk.h"
#include "playtest/objects.h"

namespace playtest {
namespace {

using namespace engine;

bool IsWidget(const SceneObject& object) {
    return FindAtOrAbove<Canvas>(&object) != nullptr;
}

Box PlaceOnScreen(const SceneObject& object) {
    if (IsWidget(object)) {
        return ScreenBox(object);
    }
    const Collider* collider = object.TryGetInTree<Collider>();
    const Vec2 point =
        Camera::Main()->WorldToScreen(collider != nullptr ? collider->WorldCenter() : object.Position());
    return {point, point};
}

/// A label lets the pointer through to its button, and that is as good as hitting the label.
bool Reaches(const SceneObject& hit, const SceneObject& target) {
    const Pressable* button = FindAtOrAbove<Pressable>(&target);
    // Three hits count: a part of the target, anything under the same nearest button and, for a
    // target without a button, a graphic that encloses it.
    return hit.IsWithin(target) ||
           (button != nullptr ? FindAtOrAbove<Pressable>(&hit) == button : target.IsWithin(hit));
}

std::string ObstacleAt(Vec2 point, const SceneObject& object) {
    if (!object.IsActiveInScene()) {
        return "is hidden";
    }
    if (!Box{Vec2(0), ScreenSize()}.Contains(point)) {
        return "is off the screen";
    }
    if (const Handle<Graphic> hit = TopGraphicAt(point)) {
        return Reaches(hit->Owner(), object) ? "" : "is covered by " + hit->Owner().Path();
    }
    // A button needs a graphic to take the tap; for an object without one, such as a world object,
    // the way is clear.
    return FindAtOrAbove<Pressable>(&object) != nullptr ? "has nothing at its centre that takes a tap" : "";
}

}  // namespace

Aim AimAt(const SceneObject& object) {
    const Box box = PlaceOnScreen(object);
    return {box, ObstacleAt(box.Center(), object)};
}

std::optional<Vec2> AimAtLayer(int layer) {
    constexpr float kAnyDepth = std::numeric_limits<float>::max();

    std::optional<Vec2> shared;
    for (const ObjectHandle& object : ObjectsOnLayer(layer)) {
        const Collider* collider = object->TryGet<Collider>();
        if (collider == nullptr || !collider->IsEnabled()) {
            continue;
        }
        const Aim aim = AimAt(*object);
        if (!aim.obstacle.empty()) {
            continue;
        }
        // The mask leaves out the layer itself, so its own colliders do not count as sharing the
        // point.
        if (!Raycast(Camera::Main()->ScreenPointToRay(aim.Point()), kAnyDepth, ~MaskOf(layer))) {
            return aim.Point();
        }
        // Keeps the first shared point, in case no free one follows.
        shared = shared.value_or(aim.Point());
    }
    return shared;
}

}  // namespace playtest
