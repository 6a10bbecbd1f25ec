/*
 * Plays clips through SDL_mixer, and keeps the game's calls from waiting on the device while it
 * opens. `BackgroundMixer` queues voices under a mutex until its thread has an output, then starts
 * them there and passes later calls straight on. Behind it, `Mixer` decodes clips into cached
 * chunks, and SDL's audio callback pulls the mixed samples from `Voices`.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/assets/audio_clip.h"
#include "engine/base/log.h"
#include "platform/audio/voices.h"
#include "platform/quiet_probe.h"
#include "platform/sdl_handles.h"

namespace platform {
namespace {

constexpr int kBufferFrames = 1024;
constexpr const char* kNoDevice = "no sound device, so the game runs silent";

/// Decodes each clip when it is first played, and feeds the device from `Voices`.
class Mixer final : public engine::AudioOutput {
public:
    Mixer() {
        constexpr int kAllowNoOtherFormat = 0;
        // With no format changes allowed, SDL converts for the device itself, so `Feed` can rely
        // on 16-bit samples.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr,
                                kAllowNoOtherFormat) != 0) {
            ThrowSdlError(kNoDevice);
        }
        Mix_HookMusic(&Feed, &voices_);
    }
    ~Mixer() override {
        // Unhooked first, so that the callback no longer reads voices whose samples lie in the
        // chunks freed next.
        Mix_HookMusic(nullptr, nullptr);
        sounds_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    engine::VoiceId Start(const engine::AudioClip& clip, double fromSeconds, bool loop,
                          float volume) override {
        return voices_.Start(Decoded(clip), fromSeconds, loop, volume);
    }
    void SetVolume(engine::VoiceId voice, float volume) override { voices_.SetVolume(voice, volume); }
    void Stop(engine::VoiceId voice) override { voices_.Stop(voice); }

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    static void Feed(void* voices, Uint8* stream, int bytes) {
        // SDL counts bytes and `Voices` counts samples: 4096 bytes are 2048 samples, over all
        // channels together.
        static_cast<Voices*>(voices)->Mix({reinterpret_cast<std::int16_t*>(stream),
                                           static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
    }

    /// A clip that cannot be decoded is logged once and stays empty.
    Samples Decoded(const engine::AudioClip& clip) {
        // Keyed by the clip's address, so two copies of one clip are decoded separately. A failed
        // clip keeps its null entry, which stops another try.
        const auto [entry, isNew] = sounds_.try_emplace(&clip);
        auto& chunk = entry->second;
        if (isNew) {
            SDL_RWops* file = SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
            // SDL_TRUE has the loader close `file`, even when decoding fails. The chunk comes out
            // in the opened device's format, as the cast below needs.
            chunk.reset(Mix_LoadWAV_RW(file, SDL_TRUE));
            if (!chunk) {
                engine::WriteLog(engine::LogLevel::Error,
                                 fmt::format("cannot decode {}: {}", clip.Path(), Mix_GetError()));
            }
        }
        return chunk ? Samples(reinterpret_cast<const std::int16_t*>(chunk->abuf),
                               chunk->alen / sizeof(std::int16_t))
                     : Samples();
    }

    // Declared first, so that SDL's audio is up before the constructor opens the device and goes
    // down only after the destructor has closed it.
    Subsystem audio_{SDL_INIT_AUDIO, kNoDevice};
    Voices voices_;
    std::unordered_map<const engine::AudioClip*, std::unique_ptr<Mix_Chunk, FreeChunk>> sounds_;
};

}  // namespace

BackgroundMixer::~BackgroundMixer() {
    // The thread works on this object's members, so they must outlive it. Null when it never
    // started or was already waited for.
    if (opener_ != nullptr) {
        SDL_WaitThread(opener_, nullptr);
    }
}

void BackgroundMixer::Open() {
    if (std::exchange(hasBegun_, true)) {
        return;
    }
    const auto run = [](void* mixer) {
        static_cast<BackgroundMixer*>(mixer)->OpenNow();
        return 0;
    };
    opener_ = SDL_CreateThread(run, "sound opener", this);
    if (opener_ == nullptr) {
        // Then the game waits for it after all.
        OpenNow();
    }
}

void BackgroundMixer::WaitUntilOpen() {
    Open();
    // Taken out of the member, since a thread may be waited for only once and the destructor would
    // do so again.
    if (SDL_Thread* opener = std::exchange(opener_, nullptr)) {
        SDL_WaitThread(opener, nullptr);
    }
}

void BackgroundMixer::OpenNow() {
    // Called without the lock, so that the game can go on queueing voices while the device opens.
    std::shared_ptr<engine::AudioOutput> output = open_();
    // The game's calls wait while the clips that waited are decoded, as they would for a clip that is
    // played for the first time.
    const std::scoped_lock lock(mutex_);
    for (std::size_t index = 0; index < waiting_.size(); ++index) {
        const Waiting& voice = waiting_[index];
        if (!voice.stopped) {
            // The key is the id that `Start` gave out: the third waiting voice has index 2 and id
            // 2^63 + 2. It begins at the position asked for, without adding the time it waited.
            started_[index | kWaitingBit] =
                output->Start(*voice.clip, voice.fromSeconds, voice.loop, voice.volume);
        }
    }
    // Set under the same lock that filled `started_`, so no call finds an output whose waiting
    // voices are still unmapped. `waiting_` keeps its clips, whose addresses the output has been
    // given.
    output_ = std::move(output);
}

engine::VoiceId BackgroundMixer::Start(const engine::AudioClip& clip, double fromSeconds, bool loop,
                                       float volume) {
    const std::scoped_lock lock(mutex_);
    if (output_) {
        return output_->Start(clip, fromSeconds, loop, volume);
    }
    waiting_.push_back(
        {std::make_unique<engine::AudioClip>(clip.Path(), clip.Bytes()), fromSeconds, loop, volume});
    return (waiting_.size() - 1) | kWaitingBit;
}

void BackgroundMixer::SetVolume(engine::VoiceId voice, float volume) {
    const std::scoped_lock lock(mutex_);
    if (output_) {
        if (const engine::VoiceId playing = OutputVoice(voice); playing != 0) {
            output_->SetVolume(playing, volume);
        }
    } else if ((voice & kWaitingBit) != 0 && (voice & ~kWaitingBit) < waiting_.size()) {
        waiting_[voice & ~kWaitingBit].volume = volume;
    }
}

void BackgroundMixer::Stop(engine::VoiceId voice) {
    const std::scoped_lock lock(mutex_);
    if (output_) {
        if (const engine::VoiceId playing = OutputVoice(voice); playing != 0) {
            output_->Stop(playing);
        }
    } else if ((voice & kWaitingBit) != 0 && (voice & ~kWaitingBit) < waiting_.size()) {
        // Only marked, as erasing it would shift the indices that later ids are made of.
        waiting_[voice & ~kWaitingBit].stopped = true;
    }
}

engine::VoiceId BackgroundMixer::OutputVoice(engine::VoiceId voice) const {
    if ((voice & kWaitingBit) == 0) {
        return voice;
    }
    const auto found = started_.find(voice);
    // A voice stopped while waiting has no entry, so later calls for it get 0 and do nothing.
    return found != started_.end() ? found->second : 0;
}

std::shared_ptr<engine::AudioOutput> OpenMixer() {
    try {
        const QuietProbe quiet;
        return std::make_shared<Mixer>();
    } catch (const std::runtime_error& error) {
        engine::WriteLog(engine::LogLevel::Warning, error.what());
        // Never null, so `BackgroundMixer` stops queueing even without a device.
        return std::make_shared<engine::AudioOutput>();
    }
}

}  // namespace platform
