/*
 * Sends each sound to the music or the effects channel and holds the volume for both. Music that
 * has to wait goes a longer way: `PlayAudio` notes its name and starts a fade-out, and at the end
 * of that fade the channel calls `PlayWaitingMusic`, which plays the noted name.
 */
#include "services/audio/audio_manager.h"

#include <fmt/core.h>

#include "data/packed_text.h"
#include "data/save/data_helper.h"
#include "data/save/save_store.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"

namespace OrvModel {
namespace {

float StoredVolume(std::string_view suffix, float fallback) {
    // The application's identifier, an underscore and the suffix make up the key.
    const std::string key = fmt::format("{}_{}", engine::kApplicationId, suffix);
    float volume = fallback;
    // A damaged volume damages the save like any other value, but the sound goes on at the default.
    engine::Guarded([&] {
        SaveStore::Parse(key, [&] {
            volume =
                PackedText::ParseFloat(engine::GetPreferences().GetString(key, fmt::format("{}", fallback)));
        });
    });
    return volume;
}

}  // namespace

void AudioManager::Init() {
    Owner().KeepAcrossLoads();
    bgmAudioChannel = std::make_unique<BGMAudioChannel>(*this);
    uiAudioChannel = std::make_unique<UIAudioChannel>(*this);
    InitAudioListener();
    CurrBgmVolume = StoredVolume(Storage_BgmValue, CurrBgmVolume);
    CurrAudionVolume = StoredVolume(Storage_AudioValue, CurrBgmVolume);
}

void AudioManager::InitAudioListener() {
    for (const auto& listener : engine::GetScene().FindAll<engine::AudioListener>()) {
        // On the first call the manager has no listener yet, so each one found is switched off
        // before its own is added. Later calls pass over its own.
        if (listener != audioListener) {
            listener->SetEnabled(false);
        }
    }
    if (!audioListener) {
        audioListener = Owner().Add<engine::AudioListener>();
    }
}

void AudioManager::PlayAudio(const std::string& audioName, Type type, bool isLoop, bool isFade) {
    BasicAudioChannel* channel = GetAudioChannel(type);
    if (DataHelper::State().IsOpenSound == 0 || channel == nullptr) {
        return;
    }
    const bool isMusic = type == Type::BGM;
    // Effects set `currentAudioName` too, so music without `isFade` also waits when just an effect
    // has gone before.
    const bool waitsForFadeOut = isMusic && !isFade && !currentAudioName.empty();
    currentAudioName = audioName;
    if (isMusic) {
        musicName_ = audioName;
    }

    if (waitsForFadeOut) {
        // Nothing but the name outlasts the fade. A further request meanwhile replaces it, so the
        // last one asked for is played, and it loops whatever `isLoop` was.
        BGMFadeOut();
    } else {
        channel->PlayAudio(audioName, isLoop, isMusic ? CurrBgmVolume : CurrAudionVolume);
    }
}

void AudioManager::PlayWaitingMusic() {
    // `isFade` has to be true here: otherwise `PlayAudio` would begin another fade-out, whose end
    // leads back to this method.
    PlayAudio(musicName_, Type::BGM, /*isLoop=*/true, /*isFade=*/true);
}

void AudioManager::ChangeBgmChannelAudio(float volume) {
    // Heard at once, whereas a new effects volume applies from the next effect on. A fade that is
    // running sets its own volume again in its next step.
    bgmAudioChannel->SetAudioVolume(volume);
    CurrBgmVolume = volume;
}

BasicAudioChannel* AudioManager::GetAudioChannel(Type type) const {
    switch (type) {
        case Type::BGM:
            return bgmAudioChannel.get();
        case Type::UI:
            return uiAudioChannel.get();
        case Type::Guide:
            break;
    }
    return nullptr;
}

}  // namespace OrvModel
