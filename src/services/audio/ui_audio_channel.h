#pragma once

#include <string_view>
#include <vector>

#include "services/audio/basic_audio_channel.h"

namespace OrvModel {

/// The sound effects. Each gets a source of its own on the manager's object, so that they can overlap.
class UIAudioChannel final : public BasicAudioChannel {
public:
    using BasicAudioChannel::BasicAudioChannel;

    /// Removes the sources that have finished.
    void Update() override;

    /// Stops the newest playing effect of that name.
    void AudioStop(std::string_view name);
    /// A volume of 0 mutes the channel.
    void SetAudioVolume(float volume);

    float UIAudioVolume = 1;

private:
    void PlayAudioInner(const AudioItem& item) override;

    std::vector<engine::Handle<engine::AudioSource>> uiAudioSources;
};

}  // namespace OrvModel
