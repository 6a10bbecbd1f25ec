#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_output.h"

struct SDL_Thread;

namespace platform {

/// The machine's sound device, for one run. Without one it warns once and gives a silent output.
std::shared_ptr<engine::AudioOutput> OpenMixer();

/// The sound device, opened on a thread of its own once `Open` is called, since opening it can take a tenth
/// of a second that the first frame should not wait for. What is played before the device is open starts
/// when it is, with the volume it has by then; what was stopped meanwhile does not start at all. Owned by
/// the engine; it waits for its thread as it goes.
class BackgroundMixer final : public engine::AudioOutput {
public:
    using Opener = std::function<std::shared_ptr<engine::AudioOutput>()>;

    /// `open` is called on the thread, and gives the output that the sound goes to from then on.
    explicit BackgroundMixer(Opener open = OpenMixer) : open_(std::move(open)) {}
    ~BackgroundMixer() override;
    BackgroundMixer(const BackgroundMixer&) = delete;
    BackgroundMixer& operator=(const BackgroundMixer&) = delete;

    /// Only the first call does anything. This and `WaitUntilOpen` are for the thread that made it.
    void Open();
    /// Until the device is open, or known to be missing. Opens it if that has not begun.
    void WaitUntilOpen();

    engine::VoiceId Start(const engine::AudioClip& clip, double fromSeconds, bool loop,
                          float volume) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    void Stop(engine::VoiceId voice) override;

private:
    /// A voice asked for before the device was open.
    struct Waiting {
        /// A copy, as the engine may let its own go before the device opens.
        std::unique_ptr<engine::AudioClip> clip;
        double fromSeconds;
        bool loop;
        float volume;
        bool stopped = false;
    };

    /// The ids given out before the device is open have this bit, so that they never meet the device's own.
    static constexpr engine::VoiceId kWaitingBit = engine::VoiceId{1} << 63;

    void OpenNow();
    /// The output's voice for one of ours; 0 for none.
    engine::VoiceId OutputVoice(engine::VoiceId voice) const;

    Opener open_;
    /// One of SDL's, which frees what SDL keeps for the thread when it ends.
    SDL_Thread* opener_ = nullptr;
    bool hasBegun_ = false;
    /// Guards what follows, which the opener's thread fills.
    std::mutex mutex_;
    std::vector<Waiting> waiting_;
    /// Null until the device is open. It goes before the clips that waited.
    std::shared_ptr<engine::AudioOutput> output_;
    /// Of the voices that waited, by their index in `waiting_` with `kWaitingBit`.
    std::unordered_map<engine::VoiceId, engine::VoiceId> started_;
};

}  // namespace platform
