/*
 * Loads a sound at its first request, caches it by name and passes it to the `PlayAudioInner` of
 * the music or the effects channel.
 */
#include "services/audio/basic_audio_channel.h"

#include "resources/asset_path_util.h"
#include "resources/assets_helper.h"
#include "services/audio/audio_manager.h"

namespace OrvModel {

void BasicAudioChannel::PlayAudio(const std::string& audioName, bool isLoop, float audioVolume) {
    auto cached = audioClips.find(audioName);
    if (cached == audioClips.end()) {
        const auto clip = AssetsHelper::LoadAudio(AssetPathUtil::GetSoundPath(audioName));
        if (!clip) {
            // A failed load is not cached, so the next request tries again.
            return;
        }
        // Stopping an effect and finding a clip in the cache both go by this name, so it must
        // equal the key.
        clip->SetName(audioName);
        cached = audioClips.emplace(audioName, AudioItem{clip, isLoop}).first;
    }
    cached->second.AudioVolume = audioVolume;
    PlayAudioInner(cached->second);
}

void BasicAudioChannel::PlayAudio(std::shared_ptr<const engine::AudioClip> clip, bool isLoop,
                                  float audioVolume) {
    if (!clip) {
        return;
    }
    const auto cached = audioClips.find(clip->Name());
    // For a cached sound both arguments are ignored: it plays with its own loop flag and its
    // latest volume.
    PlayAudioInner(cached != audioClips.end() ? cached->second
                                              : AudioItem{std::move(clip), isLoop, audioVolume});
}

void BasicAudioChannel::StopSound(std::string_view name) {
    audioManager.StopUISound(name);
}

}  // namespace OrvModel
