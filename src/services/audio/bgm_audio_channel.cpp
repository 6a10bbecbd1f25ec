#include "services/audio/bgm_audio_channel.h"

#include <algorithm>
#include <utility>

#include "services/audio/audio_manager.h"

namespace OrvModel {

BGMAudioChannel::BGMAudioChannel(AudioManager& manager)
    : BasicAudioChannel(manager), cacheAudioSource(manager.Owner().Add<engine::AudioSource>()) {}

void BGMAudioChannel::SetMute(bool value) {
    BasicAudioChannel::SetMute(value);
    cacheAudioSource->mute = value;
}

void BGMAudioChannel::PlayAudioInner(const AudioItem& item) {
    engine::AudioSource& source = *cacheAudioSource;
    source.Stop();
    source.clip = item.AudioClip;
    source.volume = 0;
    source.loop = item.IsLoop;
    maxVolume = item.AudioVolume;
    BGMFadeOut(kFadeIn);
}

void BGMAudioChannel::BGMFadeOut(int add) {
    type = add;
    audioManager.StopRoutine(std::exchange(bgmFadeOutProc, 0));
    if (!cacheAudioSource->IsPlaying()) {
        BGMPlay();
    }
    const engine::RoutineId started = audioManager.StartRoutine(
        [this, volume = cacheAudioSource->volume]() mutable { return BGMFadeOutProc(volume); });
    // A fade-out of silence is over in its first step, and has by now started the fade-in that follows it.
    if (bgmFadeOutProc == 0) {
        bgmFadeOutProc = started;
    }
}

bool BGMAudioChannel::BGMFadeOutProc(float& volume) {
    volume += static_cast<float>(type) * engine::FrameTime() / durationTime;
    // A fade-in ends a step above `maxVolume`, which must not cut short a later fade-out.
    const bool goesOn = volume >= 0 && (type == kFadeOut || volume <= maxVolume);
    SetAudioVolume(std::clamp(volume, 0.0F, 1.0F));
    if (goesOn) {
        return true;
    }
    if (volume <= 0) {
        cacheAudioSource->Stop();
    }
    if (type == kFadeOut) {
        audioManager.PlayWaitingMusic();
    }
    return false;
}

}  // namespace OrvModel
