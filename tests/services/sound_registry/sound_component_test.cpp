/*
 * Exercises SoundComponent as a registry of named players: adding, finding, playing, pausing,
 * stopping, muting and disposing. The fixture puts one shipped clip and a second scene among the
 * test's files, so that the tests can load real audio and change scenes. NewPlayer makes a loose
 * player and AddClip hands it to the registry; from then on a test reaches it both by name and
 * through its own handle, which turns false once the player is destroyed. Frames are run before
 * the tests look for destroyed players.
 */
#include "services/sound_registry/sound_component.h"

#include <fstream>

#include "core/define.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "resources/assets_helper.h"
#include "services/registration.h"
#include "support/core_test.h"

namespace OrvModel {
namespace {

using Handle = SoundComponent::SoundHandle;

class SoundRegistryTest : public support::CoreTest {
protected:
    // GoogleTest runs the constructor before SetUp, so both files are in place when
    // CoreTest::SetUp is called.
    SoundRegistryTest() {
        std::ifstream shipped(support::ShippedAssets() / "Bundles/Sound/coins.ogg", std::ios::binary);
        // The empty braces make the end-of-stream iterator, so the string takes every byte, and
        // binary mode leaves those bytes as they are.
        files.Write("Bundles/Sound/coins.ogg", std::string(std::istreambuf_iterator<char>(shipped), {}));
        files.Write("Scenes/Next.json", R"({"children": [{"name": "Counter"}]})");
    }

    void Register(CodeModule& module) override { RegisterServices(module); }

    void SetUp() override {
        CoreTest::SetUp();
        sounds = Game::Scene().AddComponent<SoundComponent>();
    }

    /// A player of a shipped sound, on an object of the scene.
    static Handle NewPlayer(const char* name, float volume = 1) {
        // The object's name is not the registry's key, which is passed to AddClip separately.
        const Handle data = engine::GetScene().Create(name)->Add<SoundData>();
        data->GetAudio()->clip = AssetsHelper::LoadAudio("Bundles/Sound/coins");
        data->volume = volume;
        return data;
    }

    Ref<SoundComponent> sounds;
};

TEST_F(SoundRegistryTest, PlayersAreKeptByNameUnderOneObjectThatOutlivesScenes) {
    EXPECT_EQ(SoundComponent::Instance(), sounds);
    EXPECT_FLOAT_EQ(sounds->SoundVolume(), 0.8F);
    const Handle theme = NewPlayer("theme");
    sounds->AddClip("theme", theme, SoundType::Music);
    EXPECT_TRUE(sounds->IsContainClip("theme"));
    EXPECT_EQ(theme->Owner().Parent()->Name(), "SoundDatas");
    EXPECT_EQ(theme->Sound, SoundType::Music);

    // The new scene holds nothing but Counter, so finding it proves the change took place, while
    // the handle shows that the player came through it.
    engine::GetSceneLoader().LoadNow("Next");
    EXPECT_TRUE(engine::GetScene().Find("Counter"));
    EXPECT_TRUE(theme);
    EXPECT_EQ(sounds->GetAudioSource("theme"), theme);

    sounds->Stop("theme");
    RunFrames();
    EXPECT_FALSE(sounds->IsContainClip("theme"));
    EXPECT_FALSE(theme);
    EXPECT_FALSE(sounds->GetAudioSource("theme"));
    // A name that is already gone must be accepted quietly.
    sounds->Stop("theme");
}

TEST_F(SoundRegistryTest, PlayingPausingAndResumingGoThroughTheRegistry) {
    const Handle coin = NewPlayer("coin", 0.5F);
    sounds->AddClip("coin", coin, SoundType::Sound);
    sounds->PlayMusic("coin", coin, 0);
    EXPECT_TRUE(coin->IsPlaying());
    // A player sounds at its own volume times the registry's: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(coin->Volume(), 0.4F);

    sounds->Pause("coin");
    EXPECT_TRUE(coin->IsPause);
    EXPECT_FALSE(coin->IsPlaying());
    // Playing a paused one resumes it.
    sounds->PlayMusic("coin", coin, 0);
    EXPECT_FALSE(coin->IsPause);
    EXPECT_TRUE(coin->IsPlaying());

    // A forced replay starts at the given time.
    coin->isForceReplay = true;
    sounds->PlayMusic("coin", coin, 0.25F);
    EXPECT_FLOAT_EQ(sounds->GetTime("coin"), 0.25F);
    EXPECT_EQ(sounds->GetTime("nothing"), 0);

    // The registry's volume is held between 0 and 1: 3 becomes 1, which gives the coin 0.5 * 1 =
    // 0.5, and -1 becomes 0, which silences it.
    sounds->SetSoundVolume(3);
    EXPECT_FLOAT_EQ(sounds->SoundVolume(), 1);
    EXPECT_FLOAT_EQ(coin->Volume(), 0.5F);
    sounds->SetSoundVolume(-1);
    EXPECT_FLOAT_EQ(coin->Volume(), 0);
}

TEST_F(SoundRegistryTest, MuteSwitchesActOnTheirTypeAndAreStored) {
    const Handle theme = NewPlayer("theme");
    const Handle coin = NewPlayer("coin");
    sounds->AddClip("theme", theme, SoundType::Music);
    sounds->AddClip("coin", coin, SoundType::Sound);

    sounds->SetMusicMute(true);
    EXPECT_TRUE(theme->Mute());
    EXPECT_FALSE(coin->Mute());
    // Each switch is stored as 1 or 0 under the game's name followed by the switch's own.
    EXPECT_EQ(engine::GetPreferences().GetInt(Define::Current().GameName + "MusicMute"), 1);
    EXPECT_EQ(engine::GetPreferences().GetInt("DravelSoundMute"), 0);

    // A new registry reads the switches back.
    Game::Scene().RemoveComponent<SoundComponent>();
    const auto again = Game::Scene().AddComponent<SoundComponent>();
    EXPECT_TRUE(again->MusicMute());
    EXPECT_FALSE(again->SoundMute());
    again->SetMusicMute(false);
    EXPECT_EQ(engine::GetPreferences().GetInt("DravelMusicMute"), 0);
}

TEST_F(SoundRegistryTest, DisposeAllDestroysEveryPlayer) {
    const Handle theme = NewPlayer("theme");
    sounds->AddClip("theme", theme, SoundType::Music);
    sounds->AddClip("coin", NewPlayer("coin"), SoundType::Sound);
    // A name used again moves to its new type.
    sounds->AddClip("theme", theme, SoundType::Sound);
    // With music muted, theme stays audible only if its second AddClip took it out of the music
    // players.
    sounds->SetMusicMute(true);
    EXPECT_FALSE(theme->Mute());

    sounds->DisposeAll();
    RunFrames();
    EXPECT_FALSE(theme);
    EXPECT_FALSE(sounds->IsContainClip("coin"));
    // The parent object stays; only the players under it go.
    EXPECT_TRUE(engine::GetScene().Find("SoundDatas"));
}

}  // namespace
}  // namespace OrvModel
