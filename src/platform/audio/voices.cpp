/*
 * Sums the playing voices into one 16-bit stream. `Start` adds a voice to the list, `SetVolume`
 * and `Stop` only record where its volume should go, and `Mix` carries that out while it sums,
 * then drops the voices that have ended. One mutex guards the list; `Find` and `AddToSum` expect
 * it to be held.
 */
#include "platform/audio/voices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

float Limited(float volume) {
    // NaN fails the comparison and so comes out as silence.
    return volume > 0 ? std::min(volume, 1.0F) : 0;
}

}  // namespace

engine::VoiceId Voices::Start(Samples sound, double fromSeconds, bool loop, float volume) {
    const auto length = static_cast<double>(sound.size() / kChannels);
    const double wanted = std::round(std::max(fromSeconds, 0.0) * kSampleRate);
    const double first = loop ? std::fmod(wanted, length) : wanted;
    // Negated so that it also catches NaN, which `fmod` gives when an empty sound is to loop.
    if (!(first < length)) {
        return 0;
    }
    const std::scoped_lock lock(mutex_);
    // Counting whole frames first makes a voice begin on a left sample: 1.5 seconds is frame
    // 66150, position 132300.
    voices_.push_back({++lastId_, sound, static_cast<std::size_t>(first) * kChannels, loop, Limited(volume),
                       Limited(volume)});
    return lastId_;
}

void Voices::SetVolume(engine::VoiceId id, float volume) {
    const std::scoped_lock lock(mutex_);
    if (Voice* voice = Find(id)) {
        voice->wantedVolume = Limited(volume);
    }
}

void Voices::Stop(engine::VoiceId id) {
    const std::scoped_lock lock(mutex_);
    if (Voice* voice = Find(id)) {
        voice->wantedVolume = 0;
        voice->ending = true;
    }
}

void Voices::Mix(std::span<std::int16_t> output) {
    using Limits = std::numeric_limits<std::int16_t>;

    const std::scoped_lock lock(mutex_);
    sum_.assign(output.size(), 0);
    for (Voice& voice : voices_) {
        AddToSum(voice);
    }
    // Only after the summing, so that a stopped voice still gets its glide to silence.
    std::erase_if(voices_, [](const Voice& voice) { return voice.ending; });
    std::ranges::transform(sum_, output.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp<float>(sample, Limits::min(), Limits::max()));
    });
}

Voices::Voice* Voices::Find(engine::VoiceId id) {
    const auto found = std::ranges::find(voices_, id, &Voice::id);
    // An ending voice counts as gone, so a late `SetVolume` cannot revive it.
    return found == voices_.end() || found->ending ? nullptr : &*found;
}

void Voices::AddToSum(Voice& voice) {
    const float step = (voice.wantedVolume - voice.volume) / static_cast<float>(sum_.size());
    for (float& sample : sum_) {
        voice.volume += step;
        sample += voice.sound[voice.position] * voice.volume;
        if (++voice.position == voice.sound.size()) {
            voice.position = 0;
            if (!voice.loop) {
                voice.ending = true;
                break;
            }
        }
    }
    voice.volume = voice.wantedVolume;
}

}  // namespace platform
