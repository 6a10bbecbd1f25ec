/*
 * Drives an audio source through simulated time and judges it by the voices it opens on a
 * recording mixer instead of a sound device. The fixture hands that mixer to the settings before
 * the engine restarts, then creates a listener and a source with a shipped clip. A voice's start
 * position, volume and stopped flag show what the source asked for.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/recording_audio.h"

namespace engine {
namespace {

class AudioSourceTest : public support::EngineTest {
protected:
    AudioSourceTest() {
        settings.assetFolder = support::ShippedAssets();
        settings.audio = mixer;
        RestartEngine();
        listener = GetScene().Create("ear")->Add<AudioListener>();
        source = GetScene().Create("speaker")->Add<AudioSource>();
        source->clip = GetAssets().Require<AudioClip>("Bundles/Sound/finish");
    }

    std::shared_ptr<support::RecordingAudio> mixer = std::make_shared<support::RecordingAudio>();
    Handle<AudioListener> listener;
    Handle<AudioSource> source;
};

TEST_F(AudioSourceTest, ItWaitsPausesResumesAndEndsWithItsClip) {
    source->Play(1);
    RunSeconds(0.9);
    EXPECT_TRUE(mixer->voices.empty());
    RunSeconds(0.6);
    source->Pause();
    RunSeconds(5);
    source->Unpause();

    ASSERT_EQ(mixer->voices.size(), 2U);
    EXPECT_TRUE(mixer->voices[0].stopped);
    // The one-second delay used up part of the 1.5 seconds run, so the clip had played 0.5 seconds
    // when paused. Unpausing opens a second voice from there.
    EXPECT_NEAR(mixer->voices[1].fromSeconds, 0.5, 0.02);
    RunSeconds(source->clip->Seconds() - 0.55);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopFollowsTheListenerAndStopsWithItsObject) {
    source->loop = true;
    source->volume = 0.5F;
    source->Play();
    AudioListener::SetVolume(0.5F);
    RunSeconds(5);
    // Source volume times listener volume: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(mixer->voices.at(0).volume, 0.25F);

    // Without an enabled listener the loop falls silent but keeps its voice.
    listener->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(mixer->voices[0].volume, 0);
    EXPECT_FALSE(mixer->voices[0].stopped);

    source->Owner().Destroy();
    RunFrames();
    EXPECT_TRUE(mixer->voices[0].stopped);
}

}  // namespace
}  // namespace engine
