#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_output.h"

namespace platform {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

/// Left and right in turn.
using Samples = std::span<const std::int16_t>;

/// The sounds that are playing, and their sum. The main thread starts and stops them while the sound device's
/// thread mixes. SDL's own channels will not do: they cannot begin a loop in its middle. Owned by the mixer.
class Voices {
public:
    /// `sound` must stay in place until the voice has ended.
    engine::VoiceId Start(Samples sound, double fromSeconds, bool loop, float volume);
    /// This and `Stop` glide there over the next `Mix`, since a jump would click.
    void SetVolume(engine::VoiceId voice, float volume);
    void Stop(engine::VoiceId voice);

    /// Fills `output` with the next stretch of sound.
    void Mix(std::span<std::int16_t> output);

private:
    struct Voice {
        engine::VoiceId id;
        Samples sound;
        std::size_t position;
        bool loop;
        float volume;
        float wantedVolume;
        bool ending = false;
    };

    Voice* Find(engine::VoiceId id);
    void AddToSum(Voice& voice);

    std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<float> sum_;
    engine::VoiceId lastId_ = 0;
};

}  // namespace platform
