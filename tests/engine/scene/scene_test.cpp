/*
 * Checks the life of scene objects: when behaviours are called, when destruction takes effect, and
 * how parents, routines, scene loads, ray hits and pointer input behave from frame to frame.
 * Recorder writes its callbacks into a list kept per run, and TakeCalls empties that list, so an
 * expectation sees only what happened since the last one. Time moves only when a test runs frames,
 * which lets it look at the state between two of them.
 */
#include "engine/scene/scene.h"

#include <glm/geometric.hpp>

#include "engine/base/errors.h"
#include "engine/device/pointer.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene_loader.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SceneTest = support::EngineTest;
using Calls = std::vector<std::string>;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-4F;
}

// All recorders of a run share one list, so the order of calls across objects shows as well.
class Recorder final : public Behaviour {
public:
    std::function<void()> onUpdate;

private:
    static void Note(const char* call) { PerRun<Calls>().push_back(call); }

    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        // Noted before onUpdate runs, so an update that throws is still recorded.
        Note("update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnQuit() override { Note("quit"); }
    void OnDestroyed() override { Note("destroyed"); }
};

Calls TakeCalls() {
    return std::exchange(PerRun<Calls>(), {});
}

ObjectHandle CreateUnder(const ObjectHandle& parent, std::string name) {
    ObjectHandle child = GetScene().Create(std::move(name));
    // Keep::Local leaves the child's local values as they are, so its place in the world follows
    // the parent.
    child->SetParent(*parent, Keep::Local);
    return child;
}

TEST_F(SceneTest, ABehaviourStartsOnceAndUpdatesOnlyWhileActive) {
    const ObjectHandle parent = GetScene().Create("parent");
    parent->SetActive(false);
    CreateUnder(parent, "child")->Add<Recorder>();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("create"));

    parent->SetActive(true);
    // Activation alone calls nothing; the start waits for the next frame.
    EXPECT_THAT(TakeCalls(), ElementsAre());
    RunFrames();
    parent->SetActive(false);
    RunFrames();
    parent->SetActive(true);
    RunFrames();
    run->Quit();
    // One update for each of the two active frames, none for the inactive one, and no second start
    // after reactivation.
    EXPECT_THAT(TakeCalls(), ElementsAre("start", "update", "update", "quit", "destroyed"));
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndThenHandlesThrow) {
    const ObjectHandle parent = GetScene().Create("parent");
    const Handle<Recorder> recorder = CreateUnder(parent, "child")->Add<Recorder>();
    recorder->onUpdate = [&] {
        parent->Destroy();
        // Destroying twice must still give a single "destroyed". The handle stays valid until the
        // frame ends, and the exception is logged without stopping the run.
        parent->Destroy();
        EXPECT_TRUE(recorder);
        throw std::runtime_error("boom");
    };
    RunFrames(2);

    EXPECT_THAT(TakeCalls(), ElementsAre("create", "start", "update", "destroyed"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("boom"));
    EXPECT_FALSE(parent);
    EXPECT_THAT([&] { recorder->Owner(); },
                ThrowsMessage<MissingError>(HasSubstr("'child' has been destroyed")));
}

TEST_F(SceneTest, FindSeesInactiveChildrenAndAMissNamesWhatWasAskedFor) {
    const ObjectHandle root = GetScene().Create("root");
    const ObjectHandle leaf = CreateUnder(CreateUnder(root, "a"), "b");
    leaf->Parent()->SetActive(false);

    EXPECT_EQ(root->Find("a/b"), leaf);
    // A scene path may begin at any depth, so "a/b" is found below "root". A leading slash ties it
    // to a root object, and "a" is not one.
    EXPECT_EQ(GetScene().Find("a/b"), leaf);
    EXPECT_FALSE(GetScene().Find("/a/b"));
    // A failed Find returns an empty handle. Using it throws, and the message tells what was
    // looked for and where.
    EXPECT_THAT([&] { root->Find("a/c")->Name(); },
                ThrowsMessage<MissingError>(HasSubstr("'a/c' under 'root'")));
    EXPECT_THAT([&] { root->Find<Camera>("a/b")->Owner(); },
                ThrowsMessage<MissingError>(HasSubstr("Camera on 'root/a/b'")));
    // A parent cannot be moved under its own descendant, as that would close a loop.
    EXPECT_THROW(root->SetParent(*leaf), std::invalid_argument);
}

TEST_F(SceneTest, ReparentingUnderAFlatMirroredParentKeepsWorldOrLocalValues) {
    const ObjectHandle parent = GetScene().Create("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale({-2, 2, 0});
    parent->SetLocalRotation(FromEulerAngles({0, 0, 90}));

    const ObjectHandle object = GetScene().Create("object");
    object->SetPosition({10, 4, 0});
    object->SetParent(*parent);
    EXPECT_THAT(object->Position(), IsNear(Vec3(10, 4, 0)));
    // The world offset (0, 4) turned back by 90 degrees is (4, 0), and divided by the scale (-2,
    // 2) it is (-2, 0).
    EXPECT_THAT(object->LocalPosition(), IsNear(Vec3(-2, 0, 0)));
    // The parent's z scale is 0 and cannot be divided by, so z keeps its 1.
    EXPECT_THAT(object->LocalScale(), IsNear(Vec3(-0.5F, 0.5F, 1)));
    EXPECT_THAT(ToEulerAngles(object->LocalRotation()), IsNear(Vec3(0, 0, 270)));

    object->MakeRoot(Keep::Local);
    // Keeping local values makes the old local position the new world position.
    EXPECT_THAT(object->Position(), IsNear(Vec3(-2, 0, 0)));
}

TEST_F(SceneTest, ARoutineStepsAtOnceThenEveryFrameUntilItsOwnerGoes) {
    const Handle<Recorder> owner = GetScene().Create("owner")->Add<Recorder>();
    int steps = 0;
    int stoppedSteps = 0;
    // Returning true asks for another step.
    owner->StartRoutine([&] { return ++steps > 0; });
    owner->StopRoutine(owner->StartRoutine([&] { return ++stoppedSteps > 0; }));
    RunFrames(2);
    owner->Destroy();
    RunFrames(5);
    // One step at the start, two in the two frames, and one in the frame at whose end the owner
    // goes.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(stoppedSteps, 1);
}

TEST_F(SceneTest, OverlappingLoadsLeaveOneCameraAndWhatWasKept) {
    files.Write("Scenes/Main.json", R"({"children": [{"name": "eye", "Camera": {"main": true}}]})");
    const ObjectHandle kept = GetScene().Create("kept");
    const ObjectHandle dropped = GetScene().Create("dropped");
    kept->KeepAcrossLoads();

    const auto first = GetSceneLoader().LoadAsync("Main");
    const auto second = GetSceneLoader().LoadAsync("Main");
    // A load takes two frames here and the second waits for the first, so after two frames only
    // the first is done.
    RunFrames(2);
    ASSERT_TRUE(first->isDone);
    EXPECT_FALSE(second->isDone);
    // Held so the test can see that the second load removes the first load's camera.
    const Handle<Camera> firstCamera = Camera::Main();
    RunFrames(2);

    EXPECT_TRUE(second->isDone);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(firstCamera);
    EXPECT_THAT(GetScene().FindAll<Camera>(), ElementsAre(Camera::Main()));
    EXPECT_THROW(GetSceneLoader().LoadAsync("Nowhere"), MissingError);
}

TEST_F(SceneTest, ARayHitsTheNearestColliderOfItsLayers) {
    files.Write("Scenes/Field.json", R"({"children": [
        {"name": "eye", "position": [0, -3, -10], "Camera": {"main": true, "size": 16}},
        {"name": "left", "layer": 6, "position": [1, 0], "scale": [-2, 2, 0], "Collider": {"size": 2}},
        {"name": "right", "layer": 6, "position": [2, 0], "Collider": {"size": 4}},
        {"name": "hidden", "layer": 8, "active": false, "Collider": {"size": 50}},
        {"name": "shrunk", "layer": 9, "scale": 0, "Collider": {"size": 50}}]})");
    GetSceneLoader().LoadNow("Field");
    const auto hitAt = [](float x, LayerMask layers, float length = 200) {
        const Handle<Camera> camera = Camera::Main();
        // Goes from world to screen and back to a ray, so both camera conversions take part in
        // each hit.
        const ObjectHandle hit =
            Raycast(camera->ScreenPointToRay(camera->WorldToScreen({x, 0, 0})), length, layers);
        return hit ? hit->Name() : "";
    };

    EXPECT_EQ(Camera::Main()->WorldToScreen({1, -1, 0}), Vec2(400, 720));
    // "left" covers x from -1 to 3 and "right" from 0 to 4, both at the same depth. Where they
    // overlap, the nearer centre wins: 1.4 is closer to 1, and 1.6 is closer to 2.
    EXPECT_EQ(hitAt(1.4F, MaskOf(6)), "left");
    EXPECT_EQ(hitAt(1.6F, MaskOf(6)), "right");
    EXPECT_EQ(hitAt(-1.1F, MaskOf(6)), "");
    // The camera stands 10 away from the colliders, so a ray of length 9 falls short.
    EXPECT_EQ(hitAt(1, MaskOf(6), 9), "");
    // An inactive object and one scaled to 0 cannot be hit, however large their colliders.
    EXPECT_EQ(hitAt(0, MaskOf(8) | MaskOf(9)), "");
}

TEST_F(SceneTest, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    GetPointer().QueuePress({5, 5});
    GetPointer().QueueRelease({6, 6});
    // Both events are already queued, but the release is held back for the next frame so that the
    // press is seen.
    run->Step(0);
    EXPECT_TRUE(GetPointer().WasPressed() && GetPointer().IsHeld() && !GetPointer().WasReleased());
    EXPECT_GT(FrameTime(), 0);
    run->Step(60);
    EXPECT_TRUE(!GetPointer().WasPressed() && !GetPointer().IsHeld() && GetPointer().WasReleased());
    // Frame time is limited at both ends: a step of 0 still gives more than 0, and a step of 60
    // seconds counts as a third of a second.
    EXPECT_FLOAT_EQ(FrameTime(), 1.0F / 3);
}

}  // namespace
}  // namespace engine
