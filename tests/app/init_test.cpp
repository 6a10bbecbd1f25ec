/*
 * Launches the game on the shipped assets and checks what stands afterwards: the components of the
 * root scene and of the level, the frame rate, and which routines are still alive. Each launch
 * restarts the engine first, so one test can go through several starts. The last test launches on
 * a copy of the assets that lacks one table, and expects the start to stop there.
 */
#include "app/launch.h"

#include <filesystem>

#include "core/components/entity.h"
#include "core/define.h"
#include "core/time/timer_component.h"
#include "core/type_name.h"
#include "engine/device/preferences.h"
#include "resources/download/global_config_component.h"
#include "shop/unit/unit_factory.h"
#include "support/engine_test.h"
#include "ui/framework/ui_component.h"
#include "ui/framework/ui_type.h"

namespace OrvModel {
namespace {

class InitTest : public support::EngineTest {
protected:
    // The asset folder is set before the restart, so that the new engine starts with it. The
    // frames run at the end let the start proceed before a test looks.
    void LaunchGame() {
        settings.assetFolder = support::ShippedAssets().string();
        RestartEngine();
        Launch(*run);
        RunFrames();
    }
};

std::vector<std::string> ComponentsOf(const Entity& entity) {
    std::vector<std::string> names;
    for (const Ref<Component>& reference : entity.GetComponents()) {
        // `typeid` of a reference to the base gives the class of the object itself, which is what
        // the tests list.
        const Component& component = *reference;
        names.push_back(TypeName(typeid(component)));
    }
    return names;
}

// `held` is never read. It lives in the routine's frame, so its use count tells whether the frame
// still exists.
OrvVoid HoldFor(std::int64_t milliseconds, std::shared_ptr<int> /*held*/) {
    co_await TimerComponent::Instance()->WaitAsync(milliseconds);
}

TEST_F(InitTest, GameStartsRunsAndQuitsCleanlyTwiceInOneProcess) {
    const auto witness = std::make_shared<int>();
    for (int round = 0; round < 2; ++round) {
        LaunchGame();
        // Tells something in the second round: the hour-long wait of the first was still pending,
        // and the restart must have freed it.
        EXPECT_EQ(witness.use_count(), 1);
        EXPECT_EQ(engine::TargetFrameRate(), 60);
        EXPECT_EQ(Define::Current().GameMode, GameMode::Release);

        HoldFor(100, witness).Coroutine();
        HoldFor(3'600'000, witness).Coroutine();
        RunSeconds(0.2);
        // The wait of 100 ms is over after 0.2 s and has let go of its copy. What remains is the
        // test's own pointer and the hour-long wait.
        EXPECT_EQ(witness.use_count(), 2);
    }
}

TEST_F(InitTest, TheRootSceneAndTheLevelGetTheirComponentsInOrder) {
    LaunchGame();
    EXPECT_THAT(ComponentsOf(Game::Scene()),
                testing::ElementsAre("TimerComponent", "GlobalConfigComponent", "ResourcesComponent",
                                     "PlayerComponent", "UnitComponent", "UIComponent", "SoundComponent",
                                     "LanguageComponent", "ConfigComponent"));
    EXPECT_FALSE(GlobalConfigComponent::Instance()->GlobalProto);
    EXPECT_THAT(ComponentsOf(*UnitFactory::Create(kShopUnitId)),
                testing::ElementsAre("AnimatorComponent", "MoveComponent", "TurnComponent",
                                     "UnitPathComponent", "GameModeComponent"));
}

TEST_F(InitTest, ABrokenTableStopsTheStartAndTheFirstErrorNamesIt) {
    const support::TempDir copy;
    std::filesystem::copy(support::ShippedAssets(), copy.Path(), std::filesystem::copy_options::recursive);
    // Removed from the copy, so the shipped assets stay whole for the other tests.
    std::filesystem::remove(copy.Path() / "Bundles/Independent/Menu.jsonl");
    settings.assetFolder = copy.Path().string();
    RestartEngine();
    Launch(*run);
    RunSeconds(1);
    EXPECT_TRUE(run->WantsToQuit());
    const std::vector<std::string> errors = log.TakeErrors();
    // Fatal, as `front()` on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), testing::HasSubstr("the Menu table ("));
    // The start must end before the login view is made and before this preference is written.
    EXPECT_FALSE(Game::Scene().GetComponent<UIComponent>()->Get(UIType::UILogin));
    EXPECT_FALSE(engine::GetPreferences().Has("kov_zhaJi_set"));
}

}  // namespace
}  // namespace OrvModel
