#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A flat rectangle in its object's plane that rays can hit.
class Collider final : public Behaviour {
public:
    Vec2 size{1};
    Vec2 offset{0};

    Vec3 WorldCenter() const { return Owner().LocalToWorld(Vec3(offset, 0)); }
    bool Covers(Vec2 worldPoint) const;

    void Read(const Properties& properties) override;
};

/// The object of the first running collider, on one of the masked layers, that the ray meets within `length`.
/// Of several at the same depth it is the one whose centre is nearest to the ray, which is the one a finger
/// meant.
ObjectHandle Raycast(const Ray& ray, float length, LayerMask layers);

}  // namespace engine
