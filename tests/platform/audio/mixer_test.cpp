#include "platform/audio/mixer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/audio_clip.h"
#include "platform/audio/voices.h"
#include "support/captured_log.h"
#include "support/paths.h"

namespace platform {
namespace {

using testing::Each;
using testing::ElementsAre;
using Sound = std::vector<std::int16_t>;

constexpr double kOneFrame = 1.0 / kSampleRate;

Sound Next(Voices& voices, std::size_t frames) {
    Sound output(frames * kChannels, -1);
    voices.Mix(output);
    return output;
}

TEST(VoicesTest, OverlappingVoicesAddUpSaturateAndEnd) {
    const Sound sound{100, -100, 30000, -30000};
    Voices voices;
    voices.Start(sound, 0, false, 1);
    voices.Start(sound, 0, false, 0.5F);
    EXPECT_THAT(Next(voices, 3), ElementsAre(150, -150, 32767, -32768, 0, 0));
    EXPECT_THAT(Next(voices, 3), Each(0));
}

TEST(VoicesTest, ALoopStartsAtItsOffsetAndGoesRoundWithoutAGap) {
    const Sound sound{1, 2, 3, 4, 5, 6};
    Voices voices;
    voices.Start(sound, 5 * kOneFrame, true, 1);
    EXPECT_THAT(Next(voices, 2), ElementsAre(5, 6, 1, 2));
    EXPECT_THAT(Next(voices, 3), ElementsAre(3, 4, 5, 6, 1, 2));
}

TEST(VoicesTest, NothingStartsBeyondTheEnd) {
    const Sound sound{1, 2};
    Voices voices;
    EXPECT_EQ(voices.Start(sound, kOneFrame, false, 1), 0);
    EXPECT_EQ(voices.Start({}, 0, true, 1), 0);
    EXPECT_THAT(Next(voices, 1), Each(0));
}

TEST(VoicesTest, VolumeAndStopGlide) {
    const Sound sound{800, 800};
    Voices voices;
    const engine::VoiceId voice = voices.Start(sound, 0, true, 1);
    voices.SetVolume(voice, 0.5F);
    EXPECT_THAT(Next(voices, 2), ElementsAre(700, 600, 500, 400));
    EXPECT_THAT(Next(voices, 2), Each(400));

    voices.Stop(voice);
    voices.SetVolume(voice, 1);
    EXPECT_THAT(Next(voices, 2), ElementsAre(300, 200, 100, 0));
    EXPECT_THAT(Next(voices, 2), Each(0));
}

TEST(MixerTest, DecodesEveryShippedSound) {
    support::CapturedLog log;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto files = engine::FilesInFolder(support::ShippedAssets());
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    const auto mixer = OpenMixer();
    for (const std::string& name : files->List("")) {
        if (name.ends_with(".ogg")) {
            const auto& clip =
                *clips.emplace_back(std::make_unique<engine::AudioClip>(name, *files->Read(name)));
            EXPECT_NE(mixer->Start(clip, clip.Seconds() * 0.9, false, 1), 0) << name;
            EXPECT_EQ(mixer->Start(clip, clip.Seconds() * 1.1, false, 1), 0) << name;
        }
    }
    EXPECT_FALSE(clips.empty());
}

}  // namespace
}  // namespace platform
