#pragma once

#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Sprite;

/// A rectangle of a sprite, or without a sprite a rectangle of plain colour.
struct PictureDraw {
    /// Kept alive by the assets for the whole run.
    const Sprite* sprite = nullptr;
    /// In the sprite's pixels.
    Box source;
    /// From the sprite's pixels to the screen's.
    Affine transform;
    /// Screen pixels to one pixel of the sprite: how finely to rasterise it. The stretched middle of a sliced
    /// image asks for no more than its corners.
    float density = 1;
    Color tint;
};

/// One character, or the outline around one.
struct GlyphDraw {
    char32_t character = 0;
    /// From the glyph's own space to the screen. In that space the pen is at the origin, on the baseline, y
    /// points down, and the font's size is 1.
    Affine transform;
    /// Above 0: the glyph thickened all round by this fraction of the font's size.
    float outline = 0;
    Color color;
};

/// What follows is cut to this box.
struct ClipDraw {
    Box box;
};

using Draw = std::variant<PictureDraw, GlyphDraw, ClipDraw>;

/// One frame's picture, from back to front, in screen pixels from the top left. The engine fills it and the
/// platform, which owns it, draws it. It starts clipped to the whole screen.
struct DrawList {
    Vec2 size{0};
    Color background{0, 0, 0, 1};
    std::vector<Draw> draws;

    /// Adds a whole sprite, unless it is invisible or off the screen.
    void AddSprite(const Sprite& sprite, const Affine& transform, Color tint);
};

}  // namespace engine
