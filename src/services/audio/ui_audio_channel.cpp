/*
 * Gives each effect a source of its own and lists the sources in the order they started, until
 * `Update` clears a finished one or `AudioStop` ends one.
 */
#include "services/audio/ui_audio_channel.h"

#include <algorithm>

#include "services/audio/audio_manager.h"

namespace OrvModel {

void UIAudioChannel::PlayAudioInner(const AudioItem& item) {
    // Muting holds back new effects; those already playing go on.
    if (mute) {
        return;
    }
    const auto source = audioManager.Owner().Add<engine::AudioSource>();
    source->clip = item.AudioClip;
    source->volume = item.AudioVolume;
    source->loop = item.IsLoop;
    source->Play();
    uiAudioSources.push_back(source);
}

void UIAudioChannel::Update() {
    std::erase_if(uiAudioSources, [](const auto& source) {
        // A looped effect never counts as finished, so it stays until `AudioStop`.
        const bool finished = IsAudioClipFinish(*source);
        if (finished) {
            source->Destroy();
        }
        return finished;
    });
}

void UIAudioChannel::AudioStop(std::string_view name) {
    const auto newest = std::find_if(
        uiAudioSources.rbegin(), uiAudioSources.rend(),
        [name](const auto& source) { return source->clip->Name() == name && source->IsPlaying(); });
    if (newest != uiAudioSources.rend()) {
        (*newest)->Destroy();
        // `erase` needs a forward iterator, and `base()` points one element further on, hence the
        // `next`: a match at index 1 of 3 has its base at 2, and after `next` at 1.
        uiAudioSources.erase(std::next(newest).base());
    }
}

void UIAudioChannel::SetAudioVolume(float volume) {
    UIAudioVolume = volume;
    mute = volume <= 0;
}

}  // namespace OrvModel
