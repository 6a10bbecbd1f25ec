#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

/// Names one playing of one clip. 0 names none.
using VoiceId = std::uint64_t;

/// The mixer. This base is silent, for runs without a sound device. A voice that does not loop ends by
/// itself, and calls for a voice that has ended do nothing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual VoiceId Start(const AudioClip& /*clip*/, double /*fromSeconds*/, bool /*loop*/,
                          float /*volume*/) {
        return 0;
    }
    virtual void SetVolume(VoiceId /*voice*/, float /*volume*/) {}
    virtual void Stop(VoiceId /*voice*/) {}
};

AudioOutput& GetAudioOutput();

}  // namespace engine
