#include "platform/draw/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace platform {

Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(IndexOf(0, height)) {}

Bitmap::Bitmap(SDL_Surface& surface, const Area& area) : Bitmap(area.width, area.height) {
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_Rect place{-area.x, -area.y, 0, 0};
    if (SDL_BlitSurface(&surface, nullptr, View().get(), &place) != 0) {
        ThrowSdlError("cannot read a picture");
    }
}

Area Bitmap::VisibleArea() const {
    int left = width_;
    int right = 0;
    int top = height_;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        const Pixel* row = &At(0, y);
        int first = 0;
        while (first < width_ && row[first].a == 0) {
            ++first;
        }
        if (first == width_) {
            continue;
        }
        int end = width_;
        while (row[end - 1].a == 0) {
            --end;
        }
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return {left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cut(const Area& area) const {
    Bitmap cut(area.width, area.height);
    const int first = std::clamp(-area.x, 0, area.width);
    const int end = std::clamp(width_ - area.x, first, area.width);
    for (int y = 0; y < area.height; ++y) {
        const Pixel* from = &At(0, std::clamp(area.y + y, 0, height_ - 1));
        Pixel* to = &cut.At(0, y);
        std::fill(to, to + first, from[0]);
        std::copy_n(from + std::clamp(area.x, 0, width_), end - first, to + first);
        std::fill(to + end, to + area.width, from[width_ - 1]);
    }
    return cut;
}

void Bitmap::Paste(const Bitmap& other, int left, int top) {
    const Owned<SDL_Surface> from = other.View();
    SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_NONE);
    SDL_Rect place{left, top, 0, 0};
    SDL_BlitSurface(from.get(), nullptr, View().get(), &place);
}

Bitmap Bitmap::Halved() const {
    Bitmap half(width_ / 2, height_ / 2);
    for (int y = 0; y < half.height_; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, 2 * y + 1);
        for (int x = 0; x < half.width_; ++x, upper += 2, lower += 2) {
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>(
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

void Bitmap::BleedColors() {
    for (int y = 0; y < height_; ++y) {
        Pixel* row = &At(0, y);
        const Pixel* const rows[] = {&At(0, std::max(y - 1, 0)), row, &At(0, std::min(y + 1, height_ - 1))};
        for (int x = 0; x < width_; ++x) {
            if (row[x].a != 0) {
                continue;
            }
            const int first = x > 0 ? x - 1 : x;
            const int last = x + 1 < width_ ? x + 1 : x;
            Pixel strongest;
            for (const Pixel* neighbours : rows) {
                for (int column = first; column <= last; ++column) {
                    if (neighbours[column].a > strongest.a) {
                        strongest = neighbours[column];
                    }
                }
            }
            row[x] = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

Owned<SDL_Surface> Bitmap::View() const {
    constexpr int kBytes = sizeof(Pixel);
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_,
                                                  SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32), width_ * kBytes,
                                                  SDL_PIXELFORMAT_RGBA32),
               "cannot wrap a picture");
}

void Bitmap::SavePng(const std::string& path) const {
    if (IMG_SavePNG(View().get(), path.c_str()) != 0) {
        ThrowSdlError("cannot write " + path);
    }
}

}  // namespace platform
