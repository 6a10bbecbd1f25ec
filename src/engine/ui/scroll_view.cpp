/*
 * Keeps a scroll offset and turns it into the position of the content within the viewport. Pointer
 * events set the offset and a velocity, OnUpdate lets these run on after a drag, and Arrange
 * writes the offset into the content's rectangle. While `dragged_` or `coasting_` is set the
 * offset may lie beyond an end; once both are off, Arrange clamps it. OnAssembled has to find the
 * content and the viewport before anything can be measured.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/properties.h"
#include "engine/device/pointer.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/widget_walk.h"

namespace engine {
namespace {

// Lengths are canvas units. A rate is the exponent by which something dies away in a second.
constexpr float kWheelStep = 90;
constexpr float kFurthestOverscroll = 140;
constexpr float kFastestCoast = 6000;
constexpr float kSlowestCoast = 12;
constexpr float kSettled = 0.5F;
constexpr float kFrictionRate = 3;
constexpr float kBrakeRate = 30;
constexpr float kSpringRate = 12;
constexpr float kVelocityMemoryRate = 25;

constexpr float kIndicatorWidth = 6;
constexpr float kIndicatorMargin = 3;
/// Keeps it clear of round corners.
constexpr float kIndicatorEndMargin = 14;
constexpr float kShortestIndicator = 40;

struct IndicatorPicture {
    Sprite capsule{"scroll indicator",
                   R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8" )"
                   R"(data-slice="3 3 3 3"><rect width="8" height="8" rx="3" fill="#FFFFFF"/></svg>)"};
};

/// The share that is left after this frame.
float Decay(float rate) {
    return std::exp(-rate * FrameTime());
}

/// How far the content follows a pull beyond an end: ever less readily.
float Resist(float pull) {
    // A small pull moves the content by half; a pull of 280 moves it by 70, and no pull reaches
    // 140.
    return kFurthestOverscroll * pull / (std::abs(pull) + 2 * kFurthestOverscroll);
}

}  // namespace

float ScrollView::MaxOffset() const {
    return std::max((content_->LocalBox().Size() - viewport_->LocalBox().Size())[Axis()], 0.0F);
}

void ScrollView::ScrollTo(float offset) {
    offset_ = offset;
    velocity_ = 0;
    // Both flags have to be off before the layout, as Arrange clamps the offset only then.
    coasting_ = false;
    dragged_ = false;
    LayOut(Owner());
}

void ScrollView::ScrollIntoView(const SceneObject& object) {
    if (!object.IsWithin(*content_)) {
        return;
    }
    // Stops any motion and settles the layout, so that the positions below are measured at a valid
    // offset.
    ScrollTo(offset_);
    const Box window = viewport_->LocalBox();
    const Box box = object.LocalBox();
    const auto inViewport = [&](Vec2 corner) {
        return Along(viewport_->WorldToLocal(object.LocalToWorld(Vec3(corner, 0))));
    };
    // Along grows towards the start, so the larger value is the start. With a window from 0 to
    // -300 and a row from -280 to -340, the end lacks 40 and the offset grows by 40.
    const auto [windowEnd, windowStart] = std::minmax({Along(window.min), Along(window.max)});
    const auto [end, start] = std::minmax({inViewport(box.min), inViewport(box.max)});
    // Of something longer than the window, the start is shown.
    ScrollTo(offset_ + std::min(std::max(windowEnd - end, 0.0F), windowStart - start));
}

bool ScrollView::Handles(PointerEvent event) const {
    return event == PointerEvent::Scroll || event == PointerEvent::Grab || event == PointerEvent::Drag ||
           event == PointerEvent::EndDrag;
}

void ScrollView::OnPointer(PointerEvent event) {
    if (event == PointerEvent::Scroll && !dragged_) {
        const Vec2 wheel = GetPointer().Wheel();
        // A sideways list also answers an ordinary vertical wheel.
        ScrollTo(offset_ + (vertical ? -wheel.y : wheel.x - wheel.y) * kWheelStep);
    } else if (event == PointerEvent::Grab) {
        // Halts a coasting list under the finger. `coasting_` stays as it is, so an offset beyond
        // an end still springs back.
        velocity_ = 0;
        grip_ = offset_ - PointerAlong();
    } else if (event == PointerEvent::Drag) {
        FollowDrag();
    } else if (event == PointerEvent::EndDrag) {
        dragged_ = false;
        coasting_ = true;
    }
}

float ScrollView::PointerAlong() const {
    return Along(ScreenToLocal(*viewport_, GetPointer().Position()));
}

float ScrollView::Clamped(float offset) const {
    return std::clamp(offset, 0.0F, MaxOffset());
}

void ScrollView::FollowDrag() {
    dragged_ = true;
    const float wanted = grip_ + PointerAlong();
    // Worked out from the grip each time, so resistance does not add up over frames: with a far
    // end of 500, a wanted offset of 780 gives 500 + 70.
    const float reached = Clamped(wanted) + Resist(wanted - Clamped(wanted));
    const float speed = std::clamp((reached - offset_) / FrameTime(), -kFastestCoast, kFastestCoast);
    // Smooths out uneven frames. Drag also comes while the pointer rests, so a finger that stops
    // before lifting leaves little speed to coast on.
    velocity_ = std::lerp(speed, velocity_, Decay(kVelocityMemoryRate));
    offset_ = reached;
}

void ScrollView::OnUpdate() {
    if (!coasting_ || dragged_) {
        return;
    }
    const float rate = offset_ == Clamped(offset_) ? kFrictionRate : kBrakeRate;
    // The exact distance covered while the speed dies away over the frame, so a coast goes equally
    // far at any frame rate. It needs the velocity from before the decay.
    offset_ += velocity_ * (1 - Decay(rate)) / rate;
    velocity_ *= Decay(rate);

    const float inside = Clamped(offset_);
    const float beyond = std::clamp(offset_ - inside, -kFurthestOverscroll, kFurthestOverscroll);
    offset_ = inside + beyond * Decay(kSpringRate);
    // What remains beyond an end by now is under half a unit, and Arrange removes it.
    coasting_ = std::abs(velocity_) > kSlowestCoast || std::abs(beyond) > kSettled;
}

void ScrollView::OnDisable() {
    // A receiver that is not running gets no EndDrag, so the drag has to be ended here.
    dragged_ = false;
    coasting_ = false;
}

void ScrollView::Arrange() {
    if (!content_ || !viewport_) {
        return;
    }
    if (!dragged_ && !coasting_) {
        offset_ = Clamped(offset_);
    }
    const Box window = viewport_->LocalBox();
    Rect& rect = *content_->GetRect();
    const Box box = rect.LocalBox(window);
    // At offset 0 the top left corners meet; a growing offset moves the content up or to the left.
    // Only the component along the axis is used.
    const Vec2 position(window.min.x - box.min.x - offset_, window.max.y - box.max.y + offset_);
    rect.offset[Axis()] = (position - rect.AnchorPoint(window))[Axis()];
}

void ScrollView::Paint(const Placement& placement, DrawList& list) const {
    const float range = content_ && viewport_ ? MaxOffset() : 0;
    // This also keeps `range` from being 0 where it divides below.
    if (range < kSettled || indicatorColor.a <= 0) {
        return;
    }
    Vec2 margin(kIndicatorMargin);
    margin[Axis()] = kIndicatorEndMargin;
    const Box track{placement.box.min + margin, placement.box.max - margin};
    const float trackLength = track.Size()[Axis()];
    // Equals viewport over content: 300 of 1200 gives 0.25, so a track of 272 gets an indicator of
    // 68. Halfway through, at offset 450, it starts at 102.
    const float shownShare = 1 - range / content_->LocalBox().Size()[Axis()];
    const float length = std::min(std::max(trackLength * shownShare, kShortestIndicator), trackLength);
    const float start = (trackLength - length) * Clamped(offset_) / range;

    // A vertical indicator runs down the right edge from the top, a horizontal one along the
    // bottom edge from the left.
    const Vec2 corner =
        vertical ? track.max - Vec2(kIndicatorWidth, start + length) : track.min + Vec2(start, 0);
    const Vec2 size = vertical ? Vec2(kIndicatorWidth, length) : Vec2(length, kIndicatorWidth);
    AddSlicedSprite(list, PerRun<IndicatorPicture>().capsule, placement.toScreen, {corner, corner + size}, 1,
                    indicatorColor * placement.tint);
}

void ScrollView::Read(const Properties& properties) {
    properties.ReadChoice("direction", vertical, {{"vertical", true}, {"horizontal", false}});
    properties.Read("content", contentPath_);
    properties.Read("indicator", indicatorColor);
}

void ScrollView::OnAssembled() {
    content_ = Owner().Find(contentPath_);
    viewport_ = content_->Parent();
    // Arrange writes its offset into this rectangle, so the content must have one.
    if (content_->GetRect() == nullptr) {
        content_->SetRect({});
    }
    viewport_->GetOrAdd<Clip>();
    // So that a drag may begin in a gap between the rows.
    if (viewport_->TryGet<Graphic>() == nullptr) {
        viewport_->Add<Image>()->color.a = 0;
    }
}

void ScrollIntoView(const SceneObject& object) {
    const SceneObject* inner = &object;
    // Works from the innermost list outwards, as each list moves the object within the next. The
    // search starts at the parent, so no list is found twice.
    while (auto* list = FindAtOrAbove<ScrollView>(inner->Parent().Get())) {
        list->ScrollIntoView(object);
        inner = &list->Owner();
    }
}

}  // namespace engine
