/*
 * Tracks whether a button is held, and turns that into a brief change of its Placement each time
 * it is drawn. OnPointer records the press and the time of the release, from which Dress works out
 * the depth, so no update per frame is needed.
 */
#include "engine/ui/pressable.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/properties.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.93F;
/// How far an edge moves at most, in canvas units, so that a wide row does not lurch.
constexpr float kDeepestGive = 8;
constexpr double kSpringBackSeconds = 0.12;

}  // namespace

bool Pressable::Handles(PointerEvent event) const {
    return event == PointerEvent::Press || event == PointerEvent::Release || event == PointerEvent::Click;
}

void Pressable::OnPointer(PointerEvent event) {
    if (event == PointerEvent::Press) {
        // A press while not clickable shows no give, and its release then leaves `releasedAt_`
        // alone.
        pressed_ = clickable;
    } else if (event == PointerEvent::Release && pressed_) {
        pressed_ = false;
        releasedAt_ = TimeSinceStart();
    } else if (event == PointerEvent::Click && clickable) {
        OnClick();
    }
}

void Pressable::Dress(Placement& placement) const {
    if (!clickable) {
        placement.standIn = disabledSprite.get();
        placement.tint = placement.tint * disabledTint;
    }
    // Falls from 1 to 0 in the 0.12 seconds after a release. Before the first release it is minus
    // infinity, so nothing moves.
    const double depth = pressed_ ? 1 : 1 - (TimeSinceStart() - releasedAt_) / kSpringBackSeconds;
    if (gives && depth > 0) {
        // With a longer side of 100 the scale is 0.93; with 600 it is 1 - 8 / 300, about 0.97,
        // which moves the edge by 8.
        const float reach = std::max({placement.box.Size().x / 2, placement.box.Size().y / 2, kDeepestGive});
        const float scale =
            std::lerp(1.0F, std::max(kPressedScale, 1 - kDeepestGive / reach), static_cast<float>(depth));
        const Vec2 center = placement.box.Center();
        placement.toScreen = placement.toScreen * Affine::Translation(center) * Affine::Scaling(Vec2(scale)) *
                             Affine::Translation(-center);
    }
}

void Pressable::Read(const Properties& properties) {
    properties.Read("clickable", clickable);
    properties.Read("gives", gives);
    // A sprite of its own replaces the grey, unless a tint is given as well.
    if (properties.Read("disabledSprite", disabledSprite)) {
        disabledTint = {};
    }
    properties.Read("disabledTint", disabledTint);
}

}  // namespace engine
