#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace platform {

/// The machine's sound device, for one run. Without one it warns once and gives a silent output.
std::shared_ptr<engine::AudioOutput> OpenMixer();

}  // namespace platform
