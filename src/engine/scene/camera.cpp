/*
 * Converts between world, screen and picture coordinates, and keeps a per-run list of cameras from
 * which the main one is chosen on each request.
 */
#include "engine/scene/camera.h"

#include <algorithm>

#include "engine/assets/properties.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct Cameras {
    std::vector<Handle<Camera>> newestFirst;
};

}  // namespace

Handle<Camera> Camera::Main() {
    for (const Handle<Camera>& camera : PerRun<Cameras>().newestFirst) {
        // A handle may outlive its camera, and the list also holds inactive cameras, so both are
        // checked here.
        if (camera && camera->isMain && camera->IsRunning()) {
            return camera;
        }
    }
    return Handle<Camera>::Missing("the scene has no main camera");
}

float Camera::PixelsPerUnit() const {
    // The screen height shows twice `size`: at 1280 pixels and a size of 5, a unit is 128 pixels.
    return ScreenSize().y / (2 * size);
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    return Vec2(point - Owner().Position()) * PixelsPerUnit() + ScreenSize() * 0.5F;
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    return Owner().Position() + Vec3((point - ScreenSize() * 0.5F) / PixelsPerUnit(), 0);
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    return point / ScreenSize();
}

Affine Camera::WorldToPicture() const {
    const float scale = PixelsPerUnit();
    // The y scale is negative because pictures count y downwards. On a 720 by 1280 screen with a
    // size of 5 and the camera at the origin, (0, 1) goes to (360, 512), whereas `WorldToScreen`
    // gives (360, 768).
    return Affine::Translation(ScreenSize() * 0.5F) * Affine::Scaling({scale, -scale}) *
           Affine::Translation(-Vec2(Owner().Position()));
}

void Camera::Read(const Properties& properties) {
    properties.Read("size", size);
    properties.Read("background", background);
    properties.Read("main", isMain);
    // `PixelsPerUnit` divides by the size.
    if (size <= 0) {
        properties.Fail("size", "must be above 0");
    }
}

void Camera::OnCreate() {
    auto& cameras = PerRun<Cameras>().newestFirst;
    // Clears out empty handles, so the list does not grow with every scene load.
    std::erase(cameras, Handle<Camera>());
    cameras.emplace(cameras.begin(), this);
}

}  // namespace engine
