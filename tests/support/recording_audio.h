/*
 * Keeps a list of started sounds for tests to read, where a voice's id is its position counted
 * from one; stopping marks an entry and removes nothing, so earlier ids keep pointing at their own
 * voices.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_output.h"

namespace support {

/// A mixer that only remembers what it was told.
class RecordingAudio final : public engine::AudioOutput {
public:
    struct Voice {
        std::string clip;
        double fromSeconds;
        bool loop;
        float volume;
        bool stopped = false;
    };

    std::vector<Voice> voices;

    engine::VoiceId Start(const engine::AudioClip& clip, double fromSeconds, bool loop,
                          float volume) override {
        voices.push_back({clip.Name(), fromSeconds, loop, volume});
        // The size after the push: the first voice gets 1, and SetVolume and Stop take one off
        // again.
        return voices.size();
    }
    void SetVolume(engine::VoiceId voice, float volume) override { voices.at(voice - 1).volume = volume; }
    void Stop(engine::VoiceId voice) override { voices.at(voice - 1).stopped = true; }
};

}  // namespace support
