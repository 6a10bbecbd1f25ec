/*
 * Finds the font file, measures characters for layout and draws them as white rasters. Each `Font`
 * opens the file twice: the measuring face keeps its size for good, while the drawing face is set
 * anew for each glyph. Advances are remembered, rasters are not.
 */
#include "platform/draw/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/base/errors.h"

namespace platform {
namespace {

constexpr const char* kFontFileName = "NotoSansCJK-Bold.ttc";
constexpr long kSimplifiedChineseFace = 2;
/// The font's own grid, at which every advance is a whole number.
constexpr int kMeasuringSize = 1000;

}  // namespace

std::string FindFontFile() {
    namespace fs = std::filesystem;

    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
    }
    for (const fs::path& folder : folders) {
        // With an error code instead of exceptions, a folder that is missing or cannot be read
        // just ends its own search, and the next one follows.
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                                    error);
             !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->path().filename() == kFontFileName) {
                return entry->path().string();
            }
        }
    }
    throw engine::StartupError(
        fmt::format("the font {} is not installed (its package is fonts-noto-cjk)", kFontFileName));
}

class Font::Face {
public:
    explicit Face(const std::string& file) {
        // The library counts its starts, so each face pairs its own start with one `TTF_Quit`.
        if (TTF_Init() != 0) {
            throw engine::StartupError(fmt::format("cannot start the font library: {}", TTF_GetError()));
        }
        font_ = TTF_OpenFontIndex(file.c_str(), kMeasuringSize, kSimplifiedChineseFace);
        if (font_ == nullptr) {
            // Copied before `TTF_Quit`, which could disturb the message. The destructor does not
            // run when a constructor throws, so the library is left by hand here.
            const std::string reason = TTF_GetError();
            TTF_Quit();
            throw engine::StartupError(fmt::format("cannot open the font {}: {}", file, reason));
        }
        // Text is scaled and moved freely, so fitting it to the pixel grid would only distort it.
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    ~Face() {
        // The font must be closed while the library is still running.
        TTF_CloseFont(font_);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* Get() const { return font_; }

private:
    TTF_Font* font_ = nullptr;
};

Font::Font(const std::string& file)
    : measuring_(std::make_unique<Face>(file)), drawing_(std::make_unique<Face>(file)) {}

// Defined here because `Face` is complete only in this file, and the pointers need that to delete
// it.
Font::~Font() = default;

float Font::Advance(char32_t character) const {
    // One lookup both finds and inserts. This writes to the cache although the method is const, so
    // calls must not overlap.
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring_->Get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // In parts of the font size: 500 on the grid of 1000 is 0.5.
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

Raster Font::Rasterise(char32_t character, int size, int outline) {
    constexpr SDL_Color kWhite{SDL_ALPHA_OPAQUE, SDL_ALPHA_OPAQUE, SDL_ALPHA_OPAQUE, SDL_ALPHA_OPAQUE};
    // Transparent all round, so that the glyph's edges are filtered like those inside it.
    constexpr int kMargin = 2;

    TTF_Font* font = drawing_->Get();
    // The bare glyph is measured first, without an outline left over from the last call, because
    // the outline is added to the origin separately below.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // The library moves the pen just far enough for the glyph to fit its surface.
    const engine::Vec2 pen(std::max(-left, 0), std::max(TTF_FontAscent(font), top));

    TTF_SetFontOutline(font, outline);
    const Owned<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, character, kWhite));
    if (!surface) {
        // It refuses characters without width.
        return {};
    }
    return {Bitmap(*surface, Area{0, 0, surface->w, surface->h}.Grown(kMargin)), static_cast<float>(size),
            pen + static_cast<float>(outline + kMargin)};
}

}  // namespace platform
