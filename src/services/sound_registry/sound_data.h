#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"

namespace OrvModel {

enum class SoundType { Music = 0, Sound = 1 };

/// One player of the sound registry: an audio source, and how it is to be played.
class SoundData final : public engine::Behaviour {
public:
    const engine::Handle<engine::AudioSource>& GetAudio() const { return audio; }
    bool IsPlaying() const { return audio && audio->IsPlaying(); }

    /// These four are the source's own.
    bool Mute() const { return audio->mute; }
    void SetMute(bool value) { audio->mute = value; }
    float Volume() const { return audio->volume; }
    void SetVolume(float value) { audio->volume = value; }

    void Dispose() { Owner().Destroy(); }

    /// Whether it starts afresh each time that it is played.
    bool isForceReplay = false;
    bool isLoop = false;
    /// Before the registry's volume is applied.
    float volume = 1;
    /// In seconds.
    std::uint64_t delay = 0;
    /// Whether the registry has paused it.
    bool IsPause = false;
    SoundType Sound = SoundType::Music;

private:
    void OnCreate() override { audio = Owner().GetOrAdd<engine::AudioSource>(); }

    engine::Handle<engine::AudioSource> audio;
};

}  // namespace OrvModel
