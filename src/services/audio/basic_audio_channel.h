#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"

namespace OrvModel {

class AudioManager;

/// A sound that has been loaded, with how it is played.
struct AudioItem {
    std::shared_ptr<const engine::AudioClip> AudioClip;
    bool IsLoop = false;
    float AudioVolume = 1;
};

/// What the music and the effects channel share: a cache of sounds by name. The audio manager owns both.
class BasicAudioChannel {
public:
    explicit BasicAudioChannel(AudioManager& manager) : audioManager(manager) {}
    virtual ~BasicAudioChannel() = default;
    BasicAudioChannel(const BasicAudioChannel&) = delete;

    virtual void SetMute(bool value) { mute = value; }
    virtual void Update() = 0;

    /// A name keeps the loop flag that it was first played with. An unknown name plays nothing.
    void PlayAudio(const std::string& audioName, bool isLoop, float audioVolume);
    /// Plays the cached sound of the clip's name if there is one, else the clip, without caching it.
    void PlayAudio(std::shared_ptr<const engine::AudioClip> clip, bool isLoop, float audioVolume);

    /// Stops an effect, whichever channel is asked.
    void StopSound(std::string_view name);
    static bool IsAudioClipFinish(const engine::AudioSource& source) {
        return !source.loop && !source.IsPlaying();
    }

protected:
    virtual void PlayAudioInner(const AudioItem& item) = 0;

    AudioManager& audioManager;
    bool mute = false;

private:
    std::map<std::string, AudioItem> audioClips;
};

}  // namespace OrvModel
