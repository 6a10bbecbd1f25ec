#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl_handles.h"

namespace platform {

/// Not premultiplied, which is the only kind that all of SDL's renderers can blend.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

/// A rectangle of whole pixels.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    Area Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

/// A picture in memory, row by row from the top left.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int width, int height);
    /// The part of a surface that `area` covers; what lies beyond the surface is transparent.
    Bitmap(SDL_Surface& surface, const Area& area);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels_[IndexOf(x, y)]; }

    /// The smallest area around all that is not transparent.
    Area VisibleArea() const;
    /// Where `area` reaches beyond this picture, the pixels at the edge are repeated.
    Bitmap Cut(const Area& area) const;
    void Paste(const Bitmap& other, int left, int top);
    /// Each pixel of the result is the mean of four.
    Bitmap Halved() const;
    /// Gives transparent pixels the colour of a visible neighbour, or filtering would mix black into the
    /// edges.
    void BleedColors();

    /// A surface that shows this picture's own pixels, for reading only.
    Owned<SDL_Surface> View() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

private:
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace platform
