#pragma once

#include <memory>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// The ear of the scene: sources are heard only while one is running.
class AudioListener final : public Behaviour {
public:
    /// Scales every source, from 0 to 1.
    static float Volume();
    static void SetVolume(float volume);
    /// `Volume`, or 0 while no listener is running.
    static float Gain();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays one clip through the mixer. It keeps its own position by the frames, so it starts, loops and ends in
/// the same way with or without a sound device. Deactivating it stops it.
class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;

    /// These two take effect at the next `Play`.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    /// These two take effect within the frame.
    float volume = 1;
    bool mute = false;

    /// From the beginning, or from where it was paused.
    void Play(double delaySeconds = 0);
    void Pause();
    void Unpause();
    void Stop();

    /// Also true while a delay runs; false while paused.
    bool IsPlaying() const { return state_ == State::Playing; }
    /// Seconds into the clip.
    double Time() const { return position_; }
    void SetTime(double seconds);

private:
    enum class State { Stopped, Playing, Paused };

    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

    void StartVoice();
    void StopVoice();
    float Gain() const;

    State state_ = State::Stopped;
    std::shared_ptr<const AudioClip> playing_;
    bool looping_ = false;
    double position_ = 0;
    double delay_ = 0;
    VoiceId voice_ = 0;
    float voiceGain_ = 0;
};

}  // namespace engine
