/*
 * Checks sound output at three levels: Voices mixing raw samples, an opened mixer starting the
 * shipped sounds, and a BackgroundMixer passing on what was asked of it before its device was
 * open. Samples are interleaved by channel, two to a frame, while start offsets are in seconds.
 * Each mix moves the voices on, so successive calls of Next in a test continue one another.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/audio_clip.h"
#include "platform/audio/voices.h"
#include "support/captured_log.h"
#include "support/paths.h"
#include "support/recording_audio.h"

namespace platform {
namespace {

using testing::Each;
using testing::ElementsAre;
using Sound = std::vector<std::int16_t>;

constexpr double kOneFrame = 1.0 / kSampleRate;

// The buffer starts out as -1, so a sample that Mix leaves unwritten is not mistaken for silence.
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
    // The second voice plays at half volume: 100 + 50 gives 150, while 30000 + 15000 is clamped to
    // 32767 and its negative to -32768. The sound has two frames, so the third is silent.
    EXPECT_THAT(Next(voices, 3), ElementsAre(150, -150, 32767, -32768, 0, 0));
    EXPECT_THAT(Next(voices, 3), Each(0));
}

TEST(VoicesTest, ALoopStartsAtItsOffsetAndGoesRoundWithoutAGap) {
    const Sound sound{1, 2, 3, 4, 5, 6};
    Voices voices;
    // Five frames into a loop of three wraps to the third frame, which holds 5 and 6.
    voices.Start(sound, 5 * kOneFrame, true, 1);
    EXPECT_THAT(Next(voices, 2), ElementsAre(5, 6, 1, 2));
    EXPECT_THAT(Next(voices, 3), ElementsAre(3, 4, 5, 6, 1, 2));
}

TEST(VoicesTest, NothingStartsBeyondTheEnd) {
    const Sound sound{1, 2};
    Voices voices;
    // The sound is one frame long, so this offset is exactly its end. Such a start returns 0, and
    // so does an empty sound, even as a loop.
    EXPECT_EQ(voices.Start(sound, kOneFrame, false, 1), 0);
    EXPECT_EQ(voices.Start({}, 0, true, 1), 0);
    EXPECT_THAT(Next(voices, 1), Each(0));
}

TEST(VoicesTest, VolumeAndStopGlide) {
    const Sound sound{800, 800};
    Voices voices;
    const engine::VoiceId voice = voices.Start(sound, 0, true, 1);
    voices.SetVolume(voice, 0.5F);
    // The volume moves with every sample, not every frame: 800 falls by 100 each time and settles
    // at 400 after four samples.
    EXPECT_THAT(Next(voices, 2), ElementsAre(700, 600, 500, 400));
    EXPECT_THAT(Next(voices, 2), Each(400));

    voices.Stop(voice);
    // A volume set after the stop must not bring the voice back; the glide goes on from 400 down
    // to 0.
    voices.SetVolume(voice, 1);
    EXPECT_THAT(Next(voices, 2), ElementsAre(300, 200, 100, 0));
    EXPECT_THAT(Next(voices, 2), Each(0));
}

TEST(MixerTest, DecodesEveryShippedSound) {
    support::CapturedLog log;
    // The dummy driver needs no sound device. The override priority keeps an environment variable
    // from choosing another, and the hint has to be set before the mixer opens.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto files = engine::FilesInFolder(support::ShippedAssets());
    // Declared before the mixer and therefore destroyed after it, so the clips outlive whatever
    // voices still play them. Held by pointer, they also stay in place as the vector grows.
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
    // Without this the test would pass if no sound were found.
    EXPECT_FALSE(clips.empty());
}

TEST(BackgroundMixerTest, WhatIsPlayedBeforeTheDeviceOpensStartsWhenItDoes) {
    const auto recording = std::make_shared<support::RecordingAudio>();
    BackgroundMixer mixer([&]() -> std::shared_ptr<engine::AudioOutput> { return recording; });
    const auto files = engine::FilesInFolder(support::ShippedAssets());
    const std::vector<std::string> names = files->List("");
    const auto sound =
        std::ranges::find_if(names, [](const std::string& name) { return name.ends_with(".ogg"); });
    ASSERT_NE(sound, names.end());
    const engine::AudioClip clip(*sound, *files->Read(*sound));
    const engine::VoiceId music = mixer.Start(clip, 1.5, true, 0.5F);
    const engine::VoiceId click = mixer.Start(clip, 0, false, 1);
    mixer.SetVolume(music, 0.25F);
    mixer.Stop(click);
    EXPECT_NE(music, click);
    EXPECT_TRUE(recording->voices.empty());

    mixer.WaitUntilOpen();
    // The click was stopped while waiting, so it never reaches the device. The music starts once,
    // with its offset and loop kept and the volume set last, 0.25 instead of 0.5.
    ASSERT_EQ(recording->voices.size(), 1);
    EXPECT_EQ(recording->voices[0].fromSeconds, 1.5);
    EXPECT_TRUE(recording->voices[0].loop);
    EXPECT_EQ(recording->voices[0].volume, 0.25F);

    // From now on the device's own voices, which the ones that waited never meet.
    mixer.SetVolume(music, 1);
    // The click has no voice on the device, so this must touch no other; the last check finds the
    // music still playing.
    mixer.Stop(click);
    const engine::VoiceId later = mixer.Start(clip, 0, false, 1);
    EXPECT_EQ(recording->voices[0].volume, 1);
    EXPECT_NE(later, music);
    mixer.Stop(later);
    EXPECT_TRUE(recording->voices.at(1).stopped);
    EXPECT_FALSE(recording->voices[0].stopped);
}

}  // namespace
}  // namespace platform
