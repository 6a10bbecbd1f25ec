#pragma once

#include <algorithm>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace support {

/// Whether a sound whose name begins so can be heard.
inline bool IsPlaying(std::string_view name) {
    return std::ranges::any_of(engine::GetScene().FindAll<engine::AudioSource>(), [name](const auto& source) {
        return source->IsPlaying() && source->clip->Name().starts_with(name);
    });
}

}  // namespace support
