#pragma once

#include "engine/base/math.h"

namespace engine {

/// The anchored rectangle of a widget's scene object. It follows the size of its parent's rectangle, so it is
/// valid at all times without a layout pass.
struct Rect {
    /// Fractions of the parent's box. Where the two differ, the rectangle stretches with the parent.
    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    /// The fractions of this rectangle at which the object's position lies.
    Vec2 pivot{0.5F};
    /// From the anchor to the pivot.
    Vec2 offset{0};
    /// Added to the span of the anchors.
    Vec2 size{0};

    /// The point in the parent's space from which `offset` is measured.
    Vec2 AnchorPoint(const Box& parent) const {
        return parent.At(anchorMin + (anchorMax - anchorMin) * pivot);
    }

    /// The rectangle in the object's own space.
    Box LocalBox(const Box& parent) const {
        const Vec2 extent = parent.Size() * (anchorMax - anchorMin) + size;
        return {-extent * pivot, extent * (1.0F - pivot)};
    }
};

}  // namespace engine
