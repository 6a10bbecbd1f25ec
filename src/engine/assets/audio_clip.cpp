#include "engine/assets/audio_clip.h"

#include <cstdint>
#include <string_view>

#include "engine/base/errors.h"

namespace engine {
namespace {

// The first header of the stream gives the sample rate, and the last page the number of samples.
constexpr std::string_view kFirstHeader = "\x01vorbis";
constexpr std::size_t kSampleRateOffset = 12;
constexpr std::string_view kPageStart{"OggS\0", 5};
constexpr std::size_t kSampleCountOffset = 6;

/// The little-endian number `offset` bytes after `mark`; 0 when there is none.
template <class Number>
Number NumberAfter(std::string_view bytes, std::size_t mark, std::size_t offset) {
    if (mark == std::string_view::npos || mark + offset + sizeof(Number) > bytes.size()) {
        return 0;
    }
    Number number = 0;
    for (std::size_t index = sizeof(Number); index-- > 0;) {
        number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + index]);
    }
    return number;
}

}  // namespace

AudioClip::AudioClip(std::string path, std::string bytes) : Asset(std::move(path)), bytes_(std::move(bytes)) {
    const auto rate = NumberAfter<std::uint32_t>(bytes_, bytes_.find(kFirstHeader), kSampleRateOffset);
    const auto samples = NumberAfter<std::uint64_t>(bytes_, bytes_.rfind(kPageStart), kSampleCountOffset);
    if (!bytes_.starts_with(kPageStart) || rate == 0 || samples == 0) {
        throw DataError(Path() + ".ogg: not an Ogg Vorbis sound");
    }
    seconds_ = static_cast<double>(samples) / rate;
}

}  // namespace engine
