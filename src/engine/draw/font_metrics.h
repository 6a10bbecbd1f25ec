#pragma once

namespace engine {

/// What laying out text needs to know of the font, in fractions of its size. This base estimates it, for runs
/// without a platform.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// How far the pen moves after a character.
    virtual float Advance(char32_t character) const {
        constexpr char32_t kFirstWideCharacter = U'\u2E80';
        constexpr float kNarrowAdvance = 0.56F;
        return character >= kFirstWideCharacter ? 1 : kNarrowAdvance;
    }

    /// The share of the square of a Chinese character that lies above the baseline.
    static constexpr float kAscent = 0.88F;
};

const FontMetrics& GetFontMetrics();

}  // namespace engine
