#pragma once

#include <map>
#include <string>

#include "core/components/component.h"
#include "core/components/instance.h"
#include "services/sound_registry/sound_data.h"

namespace OrvModel {

/// Sound players by name, with one volume for all and a stored mute switch for each type. The root scene owns
/// it. The game's own sounds go through `AudioManager`, not through here.
class SoundComponent final : public Component, public WithInstance<SoundComponent> {
public:
    using SoundHandle = engine::Handle<SoundData>;
    using SoundMap = std::map<std::string, SoundHandle>;

    /// For the players of sounds from bundles ("ab"). A name that is stopped leaves it too.
    static SoundMap& abSounds();

    void Awake();

    float SoundVolume() const { return soundVolume; }
    /// Limited to 0 to 1.
    void SetSoundVolume(float value);

    bool MusicMute() const { return musicMute; }
    void SetMusicMute(bool value);
    bool SoundMute() const { return soundMute; }
    void SetSoundMute(bool value);

    bool IsContainClip(const std::string& name) const { return m_clips.contains(name); }
    /// Empty when there is none.
    SoundHandle GetAudioSource(const std::string& name) const;
    /// Takes the place of an earlier player of that name. From here on it survives scene loads.
    void AddClip(const std::string& name, const SoundHandle& data, SoundType type);

    /// Only a forced replay starts `time` seconds into the clip.
    void PlayMusic(const std::string& name, const SoundHandle& data, float time);

    /// The registry loads no sound by name, so these two do nothing.
    void PlayClip(const std::string& /*name*/, float /*volume*/) {}
    void PlayMusic(const std::string& /*name*/, float /*time*/, bool /*forceReplay*/, float /*volume*/,
                   bool /*isloop*/) {}

    /// These pass over a name that is not registered.
    void Resume(const std::string& name) const;
    void Pause(const std::string& name) const;
    float GetTime(const std::string& name) const;
    /// Also destroys the player.
    void Stop(const std::string& name);

    void DisposeAll();

private:
    void ApplyMute(SoundType type, bool value);
    void ForgetType(const std::string& name);

    static constexpr float kFirstVolume = 0.8F;

    float soundVolume = kFirstVolume;
    SoundMap m_clips;
    std::map<SoundType, SoundMap> allClips{{SoundType::Music, {}}, {SoundType::Sound, {}}};
    engine::ObjectHandle root;
    bool musicMute = false;
    bool soundMute = false;
};

}  // namespace OrvModel
