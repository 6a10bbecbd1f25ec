/*
 * Runs a source's playback state and mirrors it in a mixer voice. `Play` takes over the clip and
 * `loop`, `StartVoice` asks for a voice once no delay is left, and `OnLateUpdate` moves
 * `position_` by frame time, so the end is found without asking the mixer. Listeners share one
 * volume and one running count per run, and a source's gain is 0 while that count is 0.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"

namespace engine {
namespace {

struct Hearing {
    float volume = 1;
    int runningListeners = 0;
};

}  // namespace

float AudioListener::Volume() {
    return PerRun<Hearing>().volume;
}

void AudioListener::SetVolume(float volume) {
    PerRun<Hearing>().volume = std::clamp(volume, 0.0F, 1.0F);
}

float AudioListener::Gain() {
    return PerRun<Hearing>().runningListeners > 0 ? Volume() : 0;
}

void AudioListener::OnEnable() {
    ++PerRun<Hearing>().runningListeners;
}

void AudioListener::OnDisable() {
    --PerRun<Hearing>().runningListeners;
}

void AudioSource::Play(double delaySeconds) {
    // Resuming the same paused clip skips `Stop`, which would reset `position_` to 0.
    if (state_ != State::Paused || playing_ != clip) {
        Stop();
    }
    if (!clip || !IsRunning()) {
        return;
    }
    state_ = State::Playing;
    playing_ = clip;
    looping_ = loop;
    delay_ = delaySeconds;
    StartVoice();
}

void AudioSource::Pause() {
    if (state_ == State::Playing) {
        state_ = State::Paused;
        StopVoice();
    }
}

void AudioSource::Unpause() {
    if (state_ == State::Paused) {
        state_ = State::Playing;
        StartVoice();
    }
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    position_ = 0;
    StopVoice();
}

void AudioSource::SetTime(double seconds) {
    position_ = std::clamp(seconds, 0.0, clip ? clip->Seconds() : 0.0);
    if (state_ == State::Playing) {
        // The mixer interface has no seek, so a new voice starts at the new position.
        StopVoice();
        StartVoice();
    }
}

void AudioSource::OnLateUpdate() {
    if (state_ != State::Playing) {
        return;
    }
    // With a delay of 0.05 and frames of 0.02, the third call leaves -0.01 and `StartVoice` acts;
    // `position_` moves from the next frame on.
    if (delay_ > 0) {
        delay_ -= FrameTime();
        StartVoice();
        return;
    }
    if (Gain() != voiceGain_) {
        voiceGain_ = Gain();
        GetAudioOutput().SetVolume(voice_, voiceGain_);
    }
    position_ += FrameTime();
    if (looping_) {
        // Keeps the overshoot: 2.03 in a 2-second clip becomes 0.03.
        position_ = std::fmod(position_, playing_->Seconds());
    } else if (position_ >= playing_->Seconds()) {
        // The mixer runs a little behind the frames, so the voice is left to end by itself.
        voice_ = 0;
        Stop();
    }
}

void AudioSource::StartVoice() {
    if (delay_ <= 0) {
        voiceGain_ = Gain();
        voice_ = GetAudioOutput().Start(*playing_, position_, looping_, voiceGain_);
    }
}

void AudioSource::StopVoice() {
    if (voice_ != 0) {
        GetAudioOutput().Stop(std::exchange(voice_, 0));
    }
}

float AudioSource::Gain() const {
    return mute ? 0 : std::clamp(volume, 0.0F, 1.0F) * AudioListener::Gain();
}

}  // namespace engine
