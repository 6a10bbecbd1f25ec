#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace engine {

/// An Ogg Vorbis sound. The engine reads only its length; the platform decodes it.
class AudioClip final : public Asset {
public:
    /// Throws `DataError`.
    AudioClip(std::string path, std::string bytes);

    const std::string& Bytes() const { return bytes_; }
    double Seconds() const { return seconds_; }

private:
    std::string bytes_;
    double seconds_ = 0;
};

}  // namespace engine
