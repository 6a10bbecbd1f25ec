#pragma once

#include <string>

#include "services/audio/basic_audio_channel.h"

namespace OrvModel {

/// The background music: one source on the manager's object, which starts every piece from silence.
class BGMAudioChannel final : public BasicAudioChannel {
public:
    static constexpr int kFadeIn = 1;
    static constexpr int kFadeOut = -1;

    explicit BGMAudioChannel(AudioManager& manager);

    void SetMute(bool value) override;
    void Update() override {}

    /// Starts a fade in either direction, in place of the one that is running. After a fade-out the manager
    /// plays the music that was last asked for.
    void BGMFadeOut(int add);

    void BGMPlay() { cacheAudioSource->Play(); }
    void BGMPause() { cacheAudioSource->Pause(); }
    /// Empty when there has been no music.
    std::string BGMName() const { return cacheAudioSource->clip ? cacheAudioSource->clip->Name() : ""; }
    void SetAudioVolume(float volume) { cacheAudioSource->volume = volume; }

private:
    /// Seconds that a fade over the whole range, from 0 to 1, would take.
    static constexpr float durationTime = 10;

    void PlayAudioInner(const AudioItem& item) override;
    /// One frame of the fade; false when it is over.
    bool BGMFadeOutProc(float& volume);

    engine::Handle<engine::AudioSource> cacheAudioSource;
    engine::RoutineId bgmFadeOutProc = 0;
    int type = kFadeOut;
    float maxVolume = 1;
};

}  // namespace OrvModel
