#pragma once

#include <optional>

#include "engine/scene/camera.h"
#include "engine/ui/widget.h"

namespace engine {

/// The top of a tree of widgets. A root canvas covers the screen: it is 720 units wide and centred on the
/// world's origin, with one world unit to a canvas unit, whatever its parent's transform. A canvas inside
/// another only gives its subtree a sorting order of its own, and frees it from clipping.
class Canvas final : public Widget {
public:
    /// Higher is drawn later and hit first. Among root canvases of equal order, the newer one is on top.
    /// Without one, a root has 0 and a nested canvas that of its parent.
    std::optional<int> order;
    /// The views' camera. The canvas keeps it sized so that it shows exactly the canvas.
    Handle<Camera> camera;

    bool IsRoot() const { return !nested_; }
    /// Gives a root canvas the screen's shape and its place in the world.
    void FitToScreen();

    void Adjust(Placement& placement) const override;
    void Read(const Properties& properties) override;

private:
    void OnAssembled() override;
    void OnCreate() override;
    void OnEnable() override { FitToScreen(); }

    /// Never reset, so that the copy of a nested canvas keeps its rectangle while it waits for a parent.
    bool nested_ = false;
};

/// The size of a root canvas, in its own units.
Vec2 CanvasSize();
/// From the views' world to screen pixels from the bottom left.
Affine CanvasToScreen();

/// A screen point in the space of a widget's object, which is that of its children's local positions.
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
/// The box around a widget's rectangle, in screen pixels from the bottom left, without regard to clipping.
Box ScreenBox(const SceneObject& object);

}  // namespace engine
