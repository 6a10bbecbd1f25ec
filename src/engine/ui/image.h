#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Fills its rectangle with a sprite tinted by `color`, or without a sprite with that colour. A sprite that
/// has borders is nine-sliced.
class Image final : public Graphic {
public:
    SpriteRef sprite;
    /// Shows the sprite whole and undistorted, as large as fits, in the middle of the rectangle.
    bool keepAspect = false;
    /// Canvas units to one pixel of a sliced sprite's borders.
    float sliceScale = 1;
    /// The share of the width that is drawn, from the left. A sliced sprite never gets narrower than its two
    /// ends, short of vanishing at 0.
    float fill = 1;

    void Paint(const Placement& placement, DrawList& list) const override;
    void Read(const Properties& properties) override;
};

/// Stretches a sprite over `box`, whose y points up, keeping its borders at `sliceScale` units a pixel. Where
/// they do not fit they all shrink alike, so round corners stay round.
void AddSlicedSprite(DrawList& list, const Sprite& sprite, const Affine& toScreen, const Box& box,
                     float sliceScale, Color tint);

}  // namespace engine
