#pragma once

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// An orthographic camera that looks along +z and fills the screen. Screen points are pixels and viewport
/// points fractions of the screen, both from its bottom left.
class Camera final : public Behaviour {
public:
    /// The camera that draws the world: the newest running one that is marked as main. A scene load replaces
    /// it, so ask each time.
    static Handle<Camera> Main();

    /// Half the height that it shows, in world units.
    float size = 5;
    Color background{0, 0, 0, 1};
    bool isMain = false;

    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec3 point) const;
    /// The point in the camera's own plane.
    Vec3 ScreenToWorld(Vec2 point) const;
    Vec2 ScreenToViewport(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const { return {ScreenToWorld(point)}; }
    /// From the world's plane to the pixels of a `DrawList`, whose y points down.
    Affine WorldToPicture() const;

    void Read(const Properties& properties) override;

private:
    void OnCreate() override;
};

}  // namespace engine
