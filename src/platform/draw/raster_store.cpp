#include "platform/draw/raster_store.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "platform/draw/raster.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Changes whenever what a file holds, or how a raster is made from a picture, changes.
constexpr std::uint32_t kFormat = 2;
/// Flat colours squeeze to a twentieth even at the quickest level, and open again far faster than they are
/// rasterised.
constexpr int kSqueezeLevel = 1;
constexpr std::array<char, 8> kMagic{'D', 'R', 'A', 'S', 'T', 'E', 'R', '\n'};
/// No deflated stream opens to more than this many times its own length.
constexpr std::uint64_t kMostOpenedPerSqueezed = 1032;

/// Not for secrets: it only has to tell a picture or a file apart from a changed or damaged one.
std::uint64_t Hash(std::span<const std::byte> bytes) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
    constexpr int kShift = 31;
    std::uint64_t hash = bytes.size() * kMultiplier;
    std::size_t index = 0;
    for (; index + sizeof(std::uint64_t) <= bytes.size(); index += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + index, sizeof word);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> kShift;
    }
    for (; index < bytes.size(); ++index) {
        hash = (hash ^ static_cast<std::uint64_t>(bytes[index])) * kMultiplier;
    }
    return hash ^ (hash >> kShift);
}

std::uint64_t Hash(std::string_view text) {
    return Hash(std::as_bytes(std::span(text.data(), text.size())));
}

std::uint32_t RasteriserVersion() {
    const SDL_version* linked = IMG_Linked_Version();
    return kFormat << 24 | std::uint32_t{linked->major} << 16 | std::uint32_t{linked->minor} << 8 |
           linked->patch;
}

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileClose>;

}  // namespace

/// What a file must have been made from, at its head.
struct RasterStore::Key {
    std::array<char, 8> magic = kMagic;
    std::uint32_t version = RasteriserVersion();
    std::int32_t rasterWidth = 0;
    std::int32_t rasterHeight = 0;
    std::uint32_t unused = 0;
    std::uint64_t contentHash = 0;
    std::uint64_t contentBytes = 0;

    friend bool operator==(const Key&, const Key&) = default;
};

namespace {

/// Follows the key in the file, and is followed by the pixels, deflated.
struct Layout {
    std::int32_t width;
    std::int32_t height;
    std::int32_t drawnX;
    std::int32_t drawnY;
    std::int32_t drawnWidth;
    std::int32_t drawnHeight;
    float scale;
    float originX;
    float originY;
    std::uint32_t unused;
    std::uint64_t pixelHash;
    std::uint64_t squeezedBytes;
};

std::uint64_t PixelHash(const std::vector<std::uint32_t>& pixels) {
    return Hash(std::as_bytes(std::span(pixels)));
}

}  // namespace

RasterStore::RasterStore(std::string folder) : folder_(std::move(folder)) {}

TrimmedRaster RasterStore::Load(const engine::Sprite& sprite, float density) const {
    if (folder_.empty()) {
        return Trim(RasteriseSprite(sprite, density));
    }
    const glm::ivec2 size = RasterSize(sprite, density);
    const Key key{.rasterWidth = size.x,
                  .rasterHeight = size.y,
                  .contentHash = Hash(sprite.Svg()),
                  .contentBytes = sprite.Svg().size()};
    const std::string path = fmt::format("{}/{:016x}-{}x{}", folder_, Hash(sprite.Path()), size.x, size.y);
    if (std::optional<TrimmedRaster> kept = Read(path, key, RasterScale(sprite, size.x))) {
        ++reused_;
        return std::move(*kept);
    }
    TrimmedRaster made = Trim(RasteriseSprite(sprite, density));
    Write(path, key, made);
    return made;
}

std::optional<TrimmedRaster> RasterStore::Read(const std::string& path, const Key& key, float scale) const {
    // Whoever can write to the folder may have put anything here, even a pipe that never ends: nothing it
    // claims is believed until it has been checked against the key and the file's length.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat status {};
    File file(fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) ? fdopen(descriptor, "rb")
                                                                         : nullptr);
    if (!file) {
        close(descriptor);
        return std::nullopt;
    }
    constexpr std::uint64_t kHeadBytes = sizeof(Key) + sizeof(Layout);
    const auto fileBytes = static_cast<std::uint64_t>(status.st_size);
    Key found;
    Layout layout{};
    if (fileBytes < kHeadBytes || std::fread(&found, sizeof found, 1, file.get()) != 1 || !(found == key) ||
        std::fread(&layout, sizeof layout, 1, file.get()) != 1) {
        return std::nullopt;
    }
    TrimmedRaster raster{.width = layout.width,
                         .height = layout.height,
                         .drawn = {layout.drawnX, layout.drawnY, layout.drawnWidth, layout.drawnHeight},
                         .scale = layout.scale,
                         .origin = {layout.originX, layout.originY}};
    // A sprite's raster has its origin at its top left.
    if (!CouldBeTrimmedFrom(raster, {key.rasterWidth, key.rasterHeight}) || raster.scale != scale ||
        raster.origin != engine::Vec2(0) || layout.unused != 0) {
        return std::nullopt;
    }
    // Only now is the size of the pixels known to be no more than the picture's own.
    const std::size_t pixelCount =
        static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height);
    const std::size_t pixelBytes = pixelCount * sizeof(std::uint32_t);
    if (layout.squeezedBytes != fileBytes - kHeadBytes || layout.squeezedBytes > compressBound(pixelBytes) ||
        pixelBytes > layout.squeezedBytes * kMostOpenedPerSqueezed ||
        (pixelBytes == 0) != (layout.squeezedBytes == 0)) {
        return std::nullopt;
    }
    std::vector<Bytef> squeezed(layout.squeezedBytes);
    if (std::fread(squeezed.data(), 1, squeezed.size(), file.get()) != squeezed.size() ||
        std::fgetc(file.get()) != EOF) {
        return std::nullopt;
    }
    raster.pixels.resize(pixelCount);
    uLongf opened = pixelBytes;
    if (!raster.pixels.empty() && (uncompress(reinterpret_cast<Bytef*>(raster.pixels.data()), &opened,
                                              squeezed.data(), squeezed.size()) != Z_OK ||
                                   opened != pixelBytes)) {
        return std::nullopt;
    }
    if (PixelHash(raster.pixels) != layout.pixelHash) {
        return std::nullopt;
    }
    return raster;
}

void RasterStore::Write(const std::string& path, const Key& key, const TrimmedRaster& raster) const {
    const std::size_t pixelBytes = raster.pixels.size() * sizeof(std::uint32_t);
    std::vector<Bytef> squeezed(compressBound(pixelBytes));
    uLongf squeezedBytes = squeezed.size();
    if (!raster.pixels.empty() &&
        compress2(squeezed.data(), &squeezedBytes, reinterpret_cast<const Bytef*>(raster.pixels.data()),
                  pixelBytes, kSqueezeLevel) != Z_OK) {
        return;
    }
    squeezed.resize(raster.pixels.empty() ? 0 : squeezedBytes);
    const Layout layout{.width = raster.width,
                        .height = raster.height,
                        .drawnX = raster.drawn.x,
                        .drawnY = raster.drawn.y,
                        .drawnWidth = raster.drawn.width,
                        .drawnHeight = raster.drawn.height,
                        .scale = raster.scale,
                        .originX = raster.origin.x,
                        .originY = raster.origin.y,
                        .unused = 0,
                        .pixelHash = PixelHash(raster.pixels),
                        .squeezedBytes = squeezed.size()};
    // Written aside and then moved into place, so that another run never reads half a file.
    const std::string written = fmt::format("{}.{}.new", path, getpid());
    std::error_code error;
    fs::create_directories(folder_, error);
    bool isWritten = false;
    if (std::FILE* file = std::fopen(written.c_str(), "wb")) {
        // What is buffered may still fail to reach the disk when it is flushed.
        isWritten = std::fwrite(&key, sizeof key, 1, file) == 1 &&
                    std::fwrite(&layout, sizeof layout, 1, file) == 1 &&
                    std::fwrite(squeezed.data(), 1, squeezed.size(), file) == squeezed.size() &&
                    std::fflush(file) == 0;
        isWritten = std::fclose(file) == 0 && isWritten;
    }
    if (isWritten) {
        fs::rename(written, path, error);
        isWritten = !error;
    }
    if (!isWritten) {
        fs::remove(written, error);
        if (!hasWarned_.exchange(true)) {
            engine::WriteLog(
                engine::LogLevel::Warning,
                fmt::format("cannot keep pictures in {}, so they are drawn anew at every start", folder_));
        }
    }
}

std::string UserRasterFolder() {
    constexpr const char* kFolder = "dravel/rasters";
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/') {
        return fmt::format("{}/{}", cache, kFolder);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fmt::format("{}/.cache/{}", home, kFolder);
    }
    return {};
}

}  // namespace platform
