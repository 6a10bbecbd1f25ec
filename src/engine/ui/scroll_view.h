#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_receiver.h"

namespace engine {

/// Slides a descendant, the content, behind its parent, the viewport: by a drag, which coasts on and springs
/// back from the ends, or by the wheel. It makes the viewport clip and block, and draws a position indicator
/// along its edge while there is something to scroll.
class ScrollView final : public PointerReceiver {
public:
    bool vertical = true;
    Color indicatorColor{0, 0, 0, 0.3F};

    /// How far the content has been scrolled from its top or left end, in canvas units.
    float Offset() const { return offset_; }
    /// The offset at the far end; 0 when the content fits.
    float MaxOffset() const;
    /// Goes there at once, or to the nearer end, and stops.
    void ScrollTo(float offset);
    /// Scrolls no further than it takes to show all of a descendant of the content, and stops.
    void ScrollIntoView(const SceneObject& object);

    bool Handles(PointerEvent event) const override;
    void OnPointer(PointerEvent event) override;
    void Arrange() override;
    void Paint(const Placement& placement, DrawList& list) const override;
    bool PaintsOverChildren() const override { return true; }
    void Read(const Properties& properties) override;

private:
    void OnAssembled() override;
    void OnCreate() override { LayOut(Owner()); }
    void OnDisable() override;
    void OnUpdate() override;

    int Axis() const { return vertical ? 1 : 0; }
    /// Where a point of the viewport lies along the way that a growing offset moves the content.
    float Along(Vec2 point) const { return vertical ? point.y : -point.x; }
    float PointerAlong() const;
    float Clamped(float offset) const;
    void FollowDrag();

    std::string contentPath_ = "Viewport/Content";
    ObjectHandle content_;
    ObjectHandle viewport_;

    float offset_ = 0;
    float velocity_ = 0;
    /// The offset less the pointer's place, when it was pressed.
    float grip_ = 0;
    /// Set while it is dragged or moving, when the offset may lie beyond an end.
    bool dragged_ = false;
    bool coasting_ = false;
};

/// Scrolls every list that `object` is in until it shows.
void ScrollIntoView(const SceneObject& object);

}  // namespace engine
