/*
 * Plays music and effects through AudioManager into a recording mixer, which keeps a list of
 * voices in the order they were started. The tests let game time run and then read each voice's
 * volume, loop flag and stopped state.
 */
#include "services/audio/audio_manager.h"

#include "data/save/data_helper.h"
#include "engine/device/preferences.h"
#include "services/audio/sounds.h"
#include "support/engine_test.h"
#include "support/recording_audio.h"

namespace OrvModel {
namespace {

using Type = AudioManager::Type;

class AudioManagerTest : public support::EngineTest {
protected:
    AudioManagerTest() {
        settings.assetFolder = support::ShippedAssets();
        settings.audio = mixer;
        RestartEngine();
    }

    std::shared_ptr<support::RecordingAudio> mixer = std::make_shared<support::RecordingAudio>();
    // Must stay declared after mixer, whose list it refers to.
    const std::vector<support::RecordingAudio::Voice>& voices = mixer->voices;
};

TEST_F(AudioManagerTest, MusicFadesInOverFiveSecondsAndRestartsFromSilence) {
    PlayMusic();
    RunSeconds(2.5);
    // Full music volume is 0.5 after 5 seconds, so 2.5 seconds give 0.25, and 1 second after the
    // restart gives 0.1.
    EXPECT_NEAR(voices.at(0).volume, 0.25, 0.01);
    RunSeconds(10);
    EXPECT_NEAR(voices[0].volume, 0.5, 0.01);

    AudioManager::Inst()->StopAudioBGM();
    EXPECT_TRUE(voices[0].stopped);
    PlayMusic();
    RunSeconds(1);
    ASSERT_EQ(voices.size(), 2U);
    EXPECT_EQ(voices[1].fromSeconds, 0);
    EXPECT_NEAR(voices[1].volume, 0.1, 0.01);
}

TEST_F(AudioManagerTest, AnEffectDuringAFadeOutDoesNotBecomeTheMusic) {
    PlayMusic();
    RunSeconds(6);
    // The new music waits for the old one to fade out over 5 seconds. The click starts meanwhile
    // and becomes voice 1, so lottery, which starts last, is voice 2.
    AudioManager::Inst()->PlayAudio("lottery", Type::BGM, true, false);
    RunSeconds(2.5);
    EXPECT_NEAR(voices.at(0).volume, 0.25, 0.01);
    PlayEffect(SoundName::Click);
    RunSeconds(3);

    ASSERT_EQ(voices.size(), 3U);
    EXPECT_TRUE(voices[0].stopped);
    EXPECT_EQ(voices[2].clip, "lottery");
    EXPECT_TRUE(voices[2].loop);
}

TEST_F(AudioManagerTest, EffectsOverlapKeepTheirFirstLoopFlagAndAreClearedAway) {
    PlayEffect(SoundName::DishFried);
    AudioManager::Inst()->PlayAudio("finish", Type::UI, true, false);
    // Only the later voice stops. It was also started with the loop flag set, but does not loop.
    AudioManager::Inst()->StopUISound("finish");
    RunFrames();

    ASSERT_EQ(voices.size(), 2U);
    EXPECT_FALSE(voices[0].stopped);
    EXPECT_TRUE(voices[1].stopped);
    EXPECT_FALSE(voices[1].loop);
    RunSeconds(2);
    EXPECT_EQ(engine::GetScene().FindAll<engine::AudioSource>().size(), 1U)
        << "only the music's source stays";
}

TEST_F(AudioManagerTest, NothingPlaysForAGuideAnUnknownNameOrWithTheSoundOff) {
    AudioManager::Inst()->PlayAudio("finish", Type::Guide, false, false);
    PlayEffect("silence");
    // Turned off only now, so the two calls above must be silent for reasons of their own.
    DataHelper::State().IsOpenSound = 0;
    PlayMusic();
    PlayHenCall();
    EXPECT_TRUE(voices.empty());
}

TEST_F(AudioManagerTest, TheEffectsVolumeDefaultsToTheStoredMusicVolume) {
    // No effects volume is stored, so the effect takes this one.
    engine::GetPreferences().SetString(std::string(engine::kApplicationId) + "_Storage_BgmValue", "0.2");
    PlayEffect(SoundName::Click);
    EXPECT_FLOAT_EQ(voices.at(0).volume, 0.2F);
}

}  // namespace
}  // namespace OrvModel
