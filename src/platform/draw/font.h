#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/draw/font_metrics.h"
#include "platform/draw/raster.h"

namespace platform {

/// The file of Noto Sans CJK Bold among the machine's fonts. Throws `StartupError` when it is not installed.
std::string FindFontFile();

/// The game's one typeface. The engine lays out text by it and the renderer draws with it, so the host shares
/// it between them. It needs no display.
class Font final : public engine::FontMetrics {
public:
    /// Throws `StartupError`.
    explicit Font(const std::string& file = FindFontFile());
    ~Font() override;

    float Advance(char32_t character) const override;

    /// The character in white at a font size of `size` pixels or, with an `outline` of some pixels, the band
    /// around it. Its own space is that of `engine::GlyphDraw`.
    Raster Rasterise(char32_t character, int size, int outline);

private:
    class Face;

    /// Two, because changing a face's size drops all that it has cached.
    std::unique_ptr<Face> measuring_;
    std::unique_ptr<Face> drawing_;
    mutable std::unordered_map<char32_t, float> advances_;
};

}  // namespace platform
