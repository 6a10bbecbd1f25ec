/*
 * Changes scenes through MapHelper and SceneChangeComponent, whose presence on the game scene
 * marks a load under way. The tests follow a load over its frames, and check that a load that
 * ends, fails or is cut short by quitting gives up its component.
 */
#include "resources/registration.h"
#include "resources/scene_change_component.h"
#include "support/core_test.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneChangeTest : public support::CoreTest {
protected:
    SceneChangeTest() { files.Write("Scenes/Main.json", R"({"children": [{"name": "Shop"}]})"); }

    void Register(CodeModule& module) override { RegisterResources(module); }

    static Ref<SceneChangeComponent> Change() { return Game::Scene().GetComponent<SceneChangeComponent>(); }
};

TEST_F(SceneChangeTest, ReplacesTheSceneAndLeavesInTheSameFrame) {
    const engine::ObjectHandle old = engine::GetScene().Create("Login");
    MapHelper::EnterMapAsync("Main").Coroutine();
    // The first load still holds the component, so this call cannot add another and only logs an
    // error.
    MapHelper::EnterMapAsync("Main").Coroutine();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("component already exist")));

    RunFrames();
    EXPECT_EQ(Change()->Process(), 50);
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(engine::GetScene().Find("/Shop"));
    EXPECT_TRUE(TimerComponent::Instance()->SceneObject());
    // Adding succeeds only because the finished load has removed its component; the new one starts
    // from 0.
    EXPECT_EQ(Game::Scene().AddComponent<SceneChangeComponent>()->Process(), 0);
}

TEST_F(SceneChangeTest, FailedLoadIsLoggedAndMakesRoomForAnother) {
    MapHelper::EnterMapAsync("Nowhere").Coroutine();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    MapHelper::EnterMapAsync("Main").Coroutine();
    EXPECT_TRUE(Change());
}

TEST_F(SceneChangeTest, FinishCompletesEarlyWithoutUpsettingTheUpdate) {
    const OrvTask<> task = Game::Scene().AddComponent<SceneChangeComponent>()->ChangeSceneAsync("Main");
    Change()->Finish();
    EXPECT_TRUE(task.IsCompleted());
    // The load was still under way, so these frames let it go on after its task has completed.
    RunFrames(3);
}

TEST_F(SceneChangeTest, QuittingDuringALoadDisposesTheComponent) {
    MapHelper::EnterMapAsync("Main").Coroutine();
    // Shared ownership keeps the object alive past the quit, so its state can still be read.
    const std::shared_ptr<Component> change = Change()->shared_from_this();
    run->Quit();
    EXPECT_TRUE(change->IsDisposed());
}

}  // namespace
}  // namespace OrvModel
