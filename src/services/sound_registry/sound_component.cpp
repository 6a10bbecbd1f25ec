/*
 * Registers sound players by name and steers their volume, mute and playback through handles.
 * `m_clips` finds a player by name and `allClips` sorts the same handles by type for muting, so
 * adding, stopping and disposing must change both. `Awake` has to run before `AddClip`, since it
 * creates the object that the players are parented to.
 */
#include "services/sound_registry/sound_component.h"

#include <algorithm>
#include <utility>

#include "core/define.h"
#include "data/packed_text.h"
#include "data/save/save_store.h"
#include "engine/base/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene.h"

namespace OrvModel {
namespace {

constexpr int kMuted = 1;

std::string MuteKey(SoundType type) {
    return Define::Current().GameName + (type == SoundType::Music ? "MusicMute" : "SoundMute");
}

bool IsStoredAsMuted(SoundType type) {
    const std::string key = MuteKey(type);
    bool muted = false;
    // A damaged switch damages the save like any other value; meanwhile the sound plays.
    engine::Guarded([&] {
        SaveStore::Parse(key, [&] { muted = PackedText::ParseInt(SaveStore::Read(key, "0")) == kMuted; });
    });
    return muted;
}

/// Passes over the players whose objects someone else has destroyed.
template <class Action>
void ForEachPlayer(const SoundComponent::SoundMap& players, Action action) {
    for (const auto& [name, data] : players) {
        if (data) {
            action(*data);
        }
    }
}

}  // namespace

SoundComponent::SoundMap& SoundComponent::abSounds() {
    // `PerRun` picks its instance by type, so a type of its own keeps this map apart from other
    // uses of `SoundMap`.
    struct BundledSounds : SoundMap {};
    return engine::PerRun<BundledSounds>();
}

void SoundComponent::Awake() {
    SetInstance(this);
    musicMute = IsStoredAsMuted(SoundType::Music);
    soundMute = IsStoredAsMuted(SoundType::Sound);
    root = engine::GetScene().Create("SoundDatas");
    root->KeepAcrossLoads();
}

// Music is scaled too, since `m_clips` holds both types. With 0.5 here, a player whose own volume
// is 0.8 gets 0.4; a value of 1.7 counts as 1.
void SoundComponent::SetSoundVolume(float value) {
    soundVolume = std::clamp(value, 0.0F, 1.0F);
    ForEachPlayer(m_clips, [this](SoundData& data) { data.SetVolume(soundVolume * data.volume); });
}

void SoundComponent::SetMusicMute(bool value) {
    musicMute = value;
    ApplyMute(SoundType::Music, value);
}

void SoundComponent::SetSoundMute(bool value) {
    soundMute = value;
    ApplyMute(SoundType::Sound, value);
}

SoundComponent::SoundHandle SoundComponent::GetAudioSource(const std::string& name) const {
    const auto found = m_clips.find(name);
    return found != m_clips.end() ? found->second : SoundHandle::Missing("there is no sound '" + name + "'");
}

void SoundComponent::AddClip(const std::string& name, const SoundHandle& data, SoundType type) {
    data->IsPause = false;
    data->Owner().SetParent(*root);
    data->Sound = type;
    // A name may return with the other type; its old entry would then stay behind and still be
    // reached by that type's mute switch.
    ForgetType(name);
    m_clips[name] = data;
    allClips.at(type)[name] = data;
}

// Volume and loop are set before the choice below, so they also reach a player that is already
// playing. Without a forced replay, a playing one is left alone, a paused one resumes, and a
// stopped one starts after its delay.
void SoundComponent::PlayMusic(const std::string& name, const SoundHandle& data, float time) {
    if (!data) {
        return;
    }
    engine::AudioSource& source = *data->GetAudio();
    source.volume = data->volume * soundVolume;
    source.loop = data->isLoop;
    const auto delay = static_cast<double>(data->delay);
    if (data->isForceReplay) {
        source.Play(delay);
        source.SetTime(time);
    } else if (source.IsPlaying()) {
        return;
    } else if (data->IsPause) {
        // Looks the player up by name, so the paused one must be registered under `name`.
        Resume(name);
    } else {
        source.Play(delay);
    }
}

void SoundComponent::Resume(const std::string& name) const {
    if (const SoundHandle data = GetAudioSource(name)) {
        data->IsPause = false;
        data->GetAudio()->Unpause();
    }
}

void SoundComponent::Pause(const std::string& name) const {
    if (const SoundHandle data = GetAudioSource(name)) {
        data->IsPause = true;
        data->GetAudio()->Pause();
    }
}

float SoundComponent::GetTime(const std::string& name) const {
    const SoundHandle data = GetAudioSource(name);
    return data ? static_cast<float>(data->GetAudio()->Time()) : 0;
}

void SoundComponent::Stop(const std::string& name) {
    // The extracted node keeps the name and the handle usable after the map has let go of them;
    // for an unknown name it is empty.
    if (const auto entry = m_clips.extract(name)) {
        ForgetType(entry.key());
        abSounds().erase(entry.key());
        if (const SoundHandle& data = entry.mapped()) {
            data->Dispose();
        }
    }
}

void SoundComponent::DisposeAll() {
    // Only the inner maps are cleared: `AddClip` and `ApplyMute` use `at`, which throws when a
    // type's entry is gone.
    for (auto& [type, players] : allClips) {
        players.clear();
    }
    // `m_clips` is emptied before the first player is destroyed, so a lookup made meanwhile finds
    // none of them.
    ForEachPlayer(std::exchange(m_clips, {}), [](SoundData& data) { data.Dispose(); });
}

void SoundComponent::ApplyMute(SoundType type, bool value) {
    ForEachPlayer(allClips.at(type), [value](SoundData& data) { data.SetMute(value); });
    engine::GetPreferences().SetInt(MuteKey(type), value ? kMuted : 0);
    engine::GetPreferences().Save();
}

void SoundComponent::ForgetType(const std::string& name) {
    for (auto& [type, players] : allClips) {
        players.erase(name);
    }
}

}  // namespace OrvModel
