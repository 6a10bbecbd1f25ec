#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/scene/singleton_behaviour.h"
#include "services/audio/bgm_audio_channel.h"
#include "services/audio/ui_audio_channel.h"

namespace OrvModel {

/// Plays the music and the effects by name, unless the player has switched the sound off. The first use of
/// `Inst` makes it, on a scene object of its own that lasts for the run. It owns one channel for each of the
/// two.
class AudioManager final : public SingletonBehaviour<AudioManager> {
public:
    /// `Guide` has no channel and plays nothing.
    enum class Type { BGM, UI, Guide };

    /// The ends of the keys of the two stored volumes.
    static constexpr std::string_view Storage_BgmValue = "Storage_BgmValue";
    static constexpr std::string_view Storage_AudioValue = "Storage_AudioValue";

    /// Music always fades in. Without `isFade` it first waits for what is playing to fade out.
    void PlayAudio(const std::string& audioName, Type type, bool isLoop, bool isFade);

    /// Pauses the music.
    void StopAudioBGM() { bgmAudioChannel->BGMPause(); }
    void BGMFadeOut() { bgmAudioChannel->BGMFadeOut(BGMAudioChannel::kFadeOut); }
    void StopUISound(std::string_view audio) { uiAudioChannel->AudioStop(audio); }

    /// Neither stores the volume.
    void ChangeBgmChannelAudio(float volume);
    void ChangeAudioChannelAudio(float volume) { CurrAudionVolume = volume; }

    /// Silence, and bring back, everything that plays.
    void StopGameMusic() { engine::AudioListener::SetVolume(0); }
    void PlayGameMusic() { engine::AudioListener::SetVolume(1); }

    /// Null for `Guide`.
    BasicAudioChannel* GetAudioChannel(Type type) const;

    /// Makes its own listener the only one that runs.
    void InitAudioListener();

    float CurrBgmVolume = 0.5F;
    float CurrAudionVolume = 0.5F;

private:
    friend class BGMAudioChannel;

    void Init() override;
    void UnInit() override {}
    void OnUpdate() override { uiAudioChannel->Update(); }

    /// The end of a fade-out.
    void PlayWaitingMusic();

    engine::Handle<engine::AudioListener> audioListener;
    std::unique_ptr<BGMAudioChannel> bgmAudioChannel;
    std::unique_ptr<UIAudioChannel> uiAudioChannel;
    /// The sound last asked for, music or effect.
    std::string currentAudioName;
    /// The music last asked for: kept apart, or an effect during a fade-out would be looped as the music.
    std::string musicName_;
};

}  // namespace OrvModel
