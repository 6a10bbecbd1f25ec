/*
 * Ties canvas units to screen pixels by one factor for both axes: the width in units is fixed and
 * the height follows the screen's shape. At 720 units, a screen of 1440 by 2560 pixels has a
 * factor of 2 and a canvas 1280 units high. Only root canvases register with the widget system and
 * are fitted to the screen.
 */
#include "engine/ui/canvas.h"

#include "engine/assets/properties.h"
#include "engine/engine.h"
#include "engine/ui/widget_system.h"
#include "engine/ui/widget_walk.h"

namespace engine {
namespace {

float PixelsPerUnit() {
    return ScreenSize().x / kDesignSize.x;
}

float Reciprocal(float value) {
    return value != 0 ? 1 / value : 1;
}

}  // namespace

void Canvas::FitToScreen() {
    if (nested_) {
        return;
    }
    const Vec2 size = CanvasSize();
    SceneObject& object = Owner();
    const Rect* rect = object.GetRect();
    if (rect == nullptr || rect->size != size || object.ToWorldPlane() != Affine{}) {
        object.SetRect({.size = size});
        // Cancels the ancestors' scale: under a parent scaled by 2 the canvas gets 0.5.
        const Vec3 inherited = object.Parent() ? object.Parent()->Scale() : Vec3(1);
        object.SetLocalScale({Reciprocal(inherited.x), Reciprocal(inherited.y), 1});
        object.SetRotation(FromEulerAngles(Vec3(0)));
        // Comes after SetRect(), because the position is stored as an offset from the new
        // rectangle's anchor.
        object.SetPosition(Vec3(0));
    }
    if (camera) {
        camera->size = size.y / 2;
    }
}

void Canvas::Adjust(Placement& placement) const {
    placement.order = order.value_or(placement.order);
    // Replaces the inherited clip instead of narrowing it.
    placement.clip = {Vec2(0), ScreenSize()};
}

void Canvas::Read(const Properties& properties) {
    if (int given = 0; properties.Read("order", given)) {
        order = given;
    }
}

void Canvas::OnAssembled() {
    // The search starts at the parent, as from its own object the canvas would find itself.
    nested_ = nested_ || FindAtOrAbove<Canvas>(Owner().Parent().Get()) != nullptr;
    if (Owner().GetRect() == nullptr) {
        Owner().SetRect({.anchorMin = Vec2(0), .anchorMax = Vec2(1)});
    }
}

void Canvas::OnCreate() {
    if (!nested_) {
        GetWidgetSystem().AddRoot(*this);
        FitToScreen();
    }
}

Vec2 CanvasSize() {
    return {kDesignSize.x, ScreenSize().y / PixelsPerUnit()};
}

Affine CanvasToScreen() {
    return Affine::Translation(ScreenSize() * 0.5F) * Affine::Scaling(Vec2(PixelsPerUnit()));
}

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    // Undoes CanvasToScreen() first: at a factor of 2 on a screen 1440 wide, pixel 1080 is x =
    // 180.
    return object.WorldToLocal(Vec3((screenPoint - ScreenSize() * 0.5F) / PixelsPerUnit(), 0));
}

Box ScreenBox(const SceneObject& object) {
    return (CanvasToScreen() * object.ToWorldPlane()).Bounds(object.LocalBox());
}

}  // namespace engine
