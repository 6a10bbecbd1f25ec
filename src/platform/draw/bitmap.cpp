/*
 * Holds pictures as plain RGBA pixels and does the work on them that needs no renderer: cropping,
 * pasting, halving, spreading colours and saving. SDL reaches the pixels through `View`, a surface
 * laid over the bitmap's own memory, so blits into a view change the bitmap itself. `SavePng`
 * encodes into a `GrowingStream` and passes the finished bytes to `WriteWhole`, so an encoding
 * failure never touches the file.
 */
#include "platform/draw/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <system_error>
#include <vector>

namespace platform {
namespace {

/// A stream into memory that grows as it is written, for an encoder that writes only to streams and never
/// says whether its writes succeeded.
class GrowingStream {
public:
    GrowingStream() : stream_(SDL_AllocRW()) {
        if (!stream_) {
            ThrowSdlError("cannot make a stream");
        }
        stream_->type = SDL_RWOPS_UNKNOWN;
        // The callbacks are plain C functions without captures; they find their object again
        // through this pointer, which is why it must not move.
        stream_->hidden.unknown.data1 = this;
        stream_->size = [](SDL_RWops* stream) { return static_cast<Sint64>(Of(stream).bytes_.size()); };
        stream_->seek = [](SDL_RWops* stream, Sint64 offset, int whence) -> Sint64 {
            GrowingStream& self = Of(stream);
            const Sint64 base = whence == RW_SEEK_SET   ? 0
                                : whence == RW_SEEK_CUR ? static_cast<Sint64>(self.at_)
                                                        : static_cast<Sint64>(self.bytes_.size());
            if (base + offset < 0) {
                return SDL_SetError("cannot seek before the start");
            }
            // A position past the end is allowed. The next write then grows the buffer, and the
            // gap is filled with zeros.
            self.at_ = static_cast<std::size_t>(base + offset);
            return base + offset;
        };
        stream_->read = [](SDL_RWops* /*stream*/, void* /*into*/, std::size_t /*size*/,
                           std::size_t /*count*/) { return std::size_t{0}; };
        stream_->write = [](SDL_RWops* stream, const void* from, std::size_t size, std::size_t count) {
            return Of(stream).Write(from, size, count);
        };
        // Nothing to do, because `stream_` frees the structure itself.
        stream_->close = [](SDL_RWops* /*stream*/) { return 0; };
    }

    /// It is known to its stream by its address.
    GrowingStream(const GrowingStream&) = delete;
    GrowingStream& operator=(const GrowingStream&) = delete;

    SDL_RWops* Stream() const { return stream_.get(); }
    /// Throws when something could not be written.
    std::span<const std::byte> Bytes() const {
        // The failure was noted in `Write`, where it could not be thrown.
        if (hasFailed_) {
            throw std::bad_alloc();
        }
        return bytes_;
    }

private:
    struct Free {
        // Frees only the structure and does not call `close`.
        void operator()(SDL_RWops* stream) const { SDL_FreeRW(stream); }
    };

    static GrowingStream& Of(SDL_RWops* stream) {
        return *static_cast<GrowingStream*>(stream->hidden.unknown.data1);
    }

    std::size_t Write(const void* from, std::size_t size, std::size_t count) {
        // Called from C, which an exception must not cross.
        try {
            const std::size_t length = size * count;
            // Grows only by what reaches past the end: 8 bytes at position 4 of a 10-byte buffer
            // overwrite 6 and bring it to 12.
            if (bytes_.size() < at_ + length) {
                bytes_.resize(at_ + length);
            }
            std::memcpy(bytes_.data() + at_, from, length);
            at_ += length;
            return count;
        } catch (...) {
            hasFailed_ = true;
            return 0;
        }
    }

    std::unique_ptr<SDL_RWops, Free> stream_;
    std::vector<std::byte> bytes_;
    std::size_t at_ = 0;
    bool hasFailed_ = false;
};

[[noreturn]] void ThrowWriteError(int error, const std::string& path) {
    throw std::system_error(error, std::generic_category(), "cannot write " + path);
}

/// Writes the file whole, or throws and leaves no piece of it behind.
void WriteWhole(const std::string& path, std::span<const std::byte> bytes) {
    constexpr mode_t kNewFileMode = 0666;
    // An existing file is emptied here, so after a failure its old content is gone too.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
    if (file < 0) {
        ThrowWriteError(errno, path);
    }
    // Only a file of its own is removed again: the path may name a device or a pipe.
    struct stat status {};
    const bool isFile = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    int error = 0;
    // One `write` may take only part of the bytes, so it is repeated from where it stopped. After
    // EINTR neither `done` nor `error` changes, and the same piece is tried again.
    for (std::size_t done = 0; error == 0 && done < bytes.size();) {
        const ssize_t count = write(file, bytes.data() + done, bytes.size() - done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
        } else if (count == 0) {
            // `write` sets no error when it returns 0; without this the loop could run for ever.
            error = ENOSPC;
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    // Some file systems only tell at the close that what was written did not fit.
    if (close(file) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        if (isFile) {
            unlink(path.c_str());
        }
        // Uses the saved code, because `close` and `unlink` may have changed `errno`.
        ThrowWriteError(error, path);
    }
}

}  // namespace

// `IndexOf` reads `width_`, so `width_` must stay declared before `pixels_`. The index of the row
// after the last is the number of pixels.
Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(IndexOf(0, height)) {}

Bitmap::Bitmap(SDL_Surface& surface, const Area& area) : Bitmap(area.width, area.height) {
    // Copies alpha as it is instead of blending with the empty pixels. The mode stays changed on
    // the caller's surface.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    // An area that starts at (-2, -2) puts the surface at (2, 2), leaving a transparent border.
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
        // Needs no bound, since the row is known to have a visible pixel. `end` lies one past it:
        // visible columns 3 to 5 give 3 and 6, a width of 3.
        while (row[end - 1].a == 0) {
            --end;
        }
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // With nothing visible the width and height are zero or less, which `IsEmpty` accepts.
    return {left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cut(const Area& area) const {
    Bitmap cut(area.width, area.height);
    // Columns before `first` lie left of the picture and those from `end` on lie right of it. For
    // a picture 10 wide and an area from -2 with width 14 they are 2 and 12.
    const int first = std::clamp(-area.x, 0, area.width);
    const int end = std::clamp(width_ - area.x, first, area.width);
    for (int y = 0; y < area.height; ++y) {
        // The picture must have at least one pixel, or there is no edge to repeat.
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
    // Replaces what was there, alpha included, rather than blending over it. SDL clips what falls
    // outside.
    SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_NONE);
    SDL_Rect place{left, top, 0, 0};
    SDL_BlitSurface(from.get(), nullptr, View().get(), &place);
}

Bitmap Bitmap::Halved() const {
    // An odd last row or column is dropped: a width of 5 gives 2.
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
            // Working in place is sound because filled pixels keep alpha 0 and so are never taken
            // as a source; colour spreads by just one pixel.
            if (row[x].a != 0) {
                continue;
            }
            const int first = x > 0 ? x - 1 : x;
            const int last = x + 1 < width_ ? x + 1 : x;
            // Starts with alpha 0, so a pixel without visible neighbours becomes transparent
            // black.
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
    // Nothing is copied, so the surface must not outlive the bitmap. RGBA32 means the byte order
    // of `Pixel` on every machine; the cast is there because SDL takes no const pixels.
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_,
                                                  SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32), width_ * kBytes,
                                                  SDL_PIXELFORMAT_RGBA32),
               "cannot wrap a picture");
}

void Bitmap::SavePng(const std::string& path) const {
    // Made in memory first, since the encoder does not check its own writes.
    GrowingStream png;
    // The 0 tells the encoder not to close the stream, which `png` owns.
    if (IMG_SavePNG_RW(View().get(), png.Stream(), 0) != 0) {
        ThrowSdlError("cannot make a picture of " + path);
    }
    WriteWhole(path, png.Bytes());
}

}  // namespace platform
