#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class FontMetrics;

/// What decides where the characters of a text go. Sizes are canvas units.
struct TextFormat {
    float size = 28;
    /// Above 0: a text that does not fit shrinks until it does, but not below this size.
    float minSize = 0;
    /// The size of all that follows the first line break, as a share of the size before it.
    float secondScale = 1;
    /// From one line to the next, in sizes.
    float lineSpacing = 1.25F;
    /// Where the lines sit in the room that is left over, as fractions from the bottom left.
    Vec2 align{0.5F};
    bool wraps = true;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// A text set in a rectangle.
struct TextLayout {
    struct Glyph {
        char32_t character;
        /// On the baseline, from the rectangle's bottom left, with y pointing up.
        Vec2 pen;
        float size;
    };

    /// In reading order, without the spaces.
    std::vector<Glyph> glyphs;
    /// The size after shrinking.
    float size = 0;
    /// The width of the longest line, and the height of all.
    Vec2 extent{0};
    /// Whether it stays inside the rectangle with no word cut in two.
    bool fits = true;
};

/// Sets UTF-8 text; a malformed byte shows as the replacement character. Lines break at spaces, after hyphens
/// and around Chinese characters, but never before closing or after opening punctuation. An axis on which
/// `room` is 0 sets no limit.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 room, const FontMetrics& font);

}  // namespace engine
