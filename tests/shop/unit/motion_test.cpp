/*
 * Checks how a unit moves, turns, walks a server's path, plays its motions and leads the camera,
 * on the core alone with the shop's systems registered. One fixture builds a bare walker with its
 * components by hand; the other loads a small stage from files that it writes itself. Time passes
 * only while the tests run frames, so a position can be worked out from speed and seconds. Tasks
 * run in the background and are judged by a counter, the log or where the unit ends up.
 */
#include <glm/gtc/quaternion.hpp>

#include "core/async/cancellation.h"
#include "engine/rig/animation_controller.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene_loader.h"
#include "net/messages/outer_messages.h"
#include "shop/registration.h"
#include "shop/unit/motion/animator_component.h"
#include "shop/unit/motion/camera_component.h"
#include "shop/unit/motion/move_component.h"
#include "shop/unit/motion/turn_component.h"
#include "shop/unit/motion/unit_path_component.h"
#include "shop/unit/unit.h"
#include "support/core_test.h"

namespace OrvModel {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Frames are a 60th of a second, so positions may lag by a frame's way.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 0.05F) {
    EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

class MotionTest : public support::CoreTest {
protected:
    void Register(CodeModule& module) override { RegisterShop(module); }

    void SetUp() override {
        CoreTest::SetUp();
        walker = ComponentFactory::CreateWithId<Unit>(1, FromPool::No, engine::GetScene().Create("walker"));
        move = walker->AddComponent<MoveComponent>();
        turn = walker->AddComponent<TurnComponent>();
        path = walker->AddComponent<UnitPathComponent>();
    }

    // Disposes of the unit while the engine still runs; the base class quits it only in its
    // destructor.
    void TearDown() override { walker->Dispose(); }

    // Counts the moves that complete. The counter is shared and taken by value because a move that
    // never completes leaves this coroutine suspended, perhaps beyond the end of the test body.
    static OrvVoid Arrive(OrvTask<> move, std::shared_ptr<int> arrivals) {
        co_await move;
        ++*arrivals;
    }

    std::shared_ptr<Unit> walker;
    Ref<MoveComponent> move;
    Ref<TurnComponent> turn;
    Ref<UnitPathComponent> path;
};

TEST_F(MotionTest, MoveGoesInAStraightLineAndCompletesOnArrival) {
    const auto arrivals = std::make_shared<int>(0);
    Arrive(move->MoveToAsync({10, 0, 0}, 5), arrivals).Coroutine();
    RunSeconds(1);
    ExpectNear(walker->Position(), {5, 0, 0});

    // The same target again is there at once; the first move goes on.
    EXPECT_TRUE(move->MoveToAsync({10, 0.05F, 0}, 1).IsCompleted());
    // The first move has 5 units left, one second at its own speed of 5. Had the second call's
    // speed of 1 replaced it, the walker would be near 6.1 instead of 10.
    RunSeconds(1.1);
    ExpectNear(walker->Position(), {10, 0, 0});
    EXPECT_EQ(*arrivals, 1);

    // Now the walker stands at 10, and a target 0.05 away counts as reached without a step.
    EXPECT_TRUE(move->MoveToAsync({10.05F, 0, 0}, 1).IsCompleted());
}

TEST_F(MotionTest, CancelledMoveStopsWhereItIsAndNeverCompletes) {
    const auto arrivals = std::make_shared<int>(0);
    CancellationTokenSource source;
    Arrive(move->MoveToAsync({10, 0, 0}, 5, source.Token()), arrivals).Coroutine();
    RunSeconds(1);
    source.Cancel();
    const Vec3 stopped = walker->Position();
    // The 5 units that were left need one second, so three would show a move that had gone on.
    RunSeconds(3);
    ExpectNear(walker->Position(), stopped);
    EXPECT_EQ(*arrivals, 0);

    // A later move replaces a running one, whose task never completes.
    Arrive(move->MoveToAsync({0, 5, 0}, 5), arrivals).Coroutine();
    Arrive(move->MoveToAsync({0, 0, 0}, 5), arrivals).Coroutine();
    // Enough for the way back of about 5 units at 5 a second. A count of 2 would mean that the
    // replaced task had completed too.
    RunSeconds(2);
    ExpectNear(walker->Position(), {0, 0, 0});
    EXPECT_EQ(*arrivals, 1);
}

TEST_F(MotionTest, TurnEasesToTheRotationInItsTime) {
    const engine::Quat quarter = glm::angleAxis(glm::radians(90.0F), Vec3(0, 0, 1));
    turn->Turn(quarter, 0.5F);
    RunSeconds(0.25);
    // Half of the half second gives half of the quarter turn; the 3 degrees allow for a frame's
    // lag.
    EXPECT_NEAR(glm::degrees(glm::angle(walker->Rotation())), 45, 3);
    RunSeconds(0.5);
    // One rotation times the inverse of the other is what still lies between them, as a single
    // angle.
    EXPECT_NEAR(glm::degrees(glm::angle(walker->Rotation() * glm::inverse(quarter))), 0, 0.1);

    // A target on the unit's own spot gives no direction.
    const engine::Quat done = walker->Rotation();
    turn->TurnImmediately(walker->Position());
    EXPECT_EQ(walker->Rotation(), done);
    turn->TurnImmediately(Vec3(0, 0, 5));
    EXPECT_NE(walker->Rotation(), done);
}

TEST_F(MotionTest, PathIsWalkedPointByPointAndTheFirstLegCatchesUpWithTheServer) {
    M2C_PathfindingResult message;
    // The server is 2 from the first point and the unit 4, so the unit goes at twice the speed.
    message.X = 2;
    // The three lists are read side by side: the points are (4, 0, 0), (4, 5, 0) and (0, 5, 0).
    message.Xs = {4, 4, 0};
    message.Ys = {0, 5, 5};
    message.Zs = {0, 0, 0};
    path->StartMove(message).Coroutine();
    // Half of the first leg: its 4 units take 0.4 s at 10 a second, twice the usual 5.
    RunSeconds(0.2);
    ExpectNear(walker->Position(), {2, 0, 0});
    // The first 0.2 s end that leg; the next 0.5 s at the usual 5 a second cover half of the
    // second one.
    RunSeconds(0.2 + 0.5);
    ExpectNear(walker->Position(), {4, 2.5F, 0});
    // Half a second for the rest of the second leg, 0.8 s for the 4 units of the last, and 0.1 s
    // to spare.
    RunSeconds(0.5 + 0.8 + 0.1);
    ExpectNear(walker->Position(), {0, 5, 0});

    // A new path cancels the walk of the old one.
    message.X = 0;
    // Server and unit now start from the same place, so there is nothing to catch up.
    message.Y = 5;
    message.Xs = {0, 0};
    message.Ys = {0, -5};
    message.Zs = {0, 0};
    path->StartMove(message).Coroutine();
    RunSeconds(0.5);
    message.Xs = {3};
    message.Ys = {2};
    message.Zs = {0};
    path->StartMove(message).Coroutine();
    // Long enough for the old walk to have reached (0, -5), so ending at the new point shows that
    // it was given up.
    RunSeconds(5);
    ExpectNear(walker->Position(), {3, 2, 0});
}

TEST_F(MotionTest, PathWithMissingCoordinatesFails) {
    M2C_PathfindingResult message;
    message.Xs = {1, 2};
    message.Ys = {1, 2};
    message.Zs = {1};
    path->StartMove(message).Coroutine();
    // Points count from zero: the second has an x and a y but no z. The failure goes to the log,
    // as nobody awaits the task.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Point 1 of the path lacks a coordinate")));
    RunSeconds(1);
    // The first point is complete, yet the unit does not set out for it either.
    ExpectNear(walker->Position(), {0, 0, 0});
}

class AnimatorTest : public support::CoreTest {
protected:
    // The files must exist before `SetUp` loads the stage. In the state machine the trigger leads
    // from any state to Run, the end of the clip leads back to Idle, and `MotionSpeed` sets the
    // rate of Run alone.
    AnimatorTest() {
        files.Write("skin.svg", R"(<svg width="2" height="2"><g id="body"><rect/></g></svg>)");
        files.Write("walker.rig", R"({"bones": [{"name": "body"}], "clips": {
            "Idle": {"seconds": 1, "tracks": {}}, "Run": {"seconds": 125, "tracks": {}}}})");
        files.Write("Scenes/Stage.json", R"({"children": [
            {"name": "walker", "Rig": {"rig": "walker", "skin": "skin"}, "AnimationController": {
                "parameters": [{"name": "Run"}, {"name": "MotionSpeed", "kind": "float", "value": 1}],
                "states": [{"name": "Idle"}, {"name": "Run", "speed": "MotionSpeed"}],
                "transitions": [{"to": "Run", "when": "Run"}, {"from": "Run", "to": "Idle", "atEnd": true}]}},
            {"name": "statue"}, {"name": "eye", "position": [0, 7, 0], "Camera": {"main": true}}]})");
    }

    void Register(CodeModule& module) override { RegisterShop(module); }

    void SetUp() override {
        CoreTest::SetUp();
        engine::GetSceneLoader().LoadNow("Stage");
    }

    // Ids start at 1 and grow with `units`, which keeps each unit alive until `TearDown` disposes
    // of it.
    std::shared_ptr<Unit> UnitOn(const char* name) {
        units.push_back(ComponentFactory::CreateWithId<Unit>(static_cast<std::int64_t>(units.size() + 1),
                                                             FromPool::No, engine::GetScene().Find(name)));
        return units.back();
    }

    void TearDown() override {
        for (const auto& unit : units) {
            unit->Dispose();
        }
    }

    std::vector<std::shared_ptr<Unit>> units;
};

TEST_F(AnimatorTest, MotionIsFiredAtTheNextFrameAtItsSpeed) {
    const auto unit = UnitOn("walker");
    const auto animator = unit->AddComponent<AnimatorComponent>();
    const auto& rig = *unit->SceneObject->Get<engine::Rig>();
    EXPECT_TRUE(animator->HasParameter("Run"));
    EXPECT_FLOAT_EQ(animator->AnimationTime(MotionType::Run), 125);

    RunFrames();
    EXPECT_EQ(rig.Animation(), "Idle");
    animator->PlayInTime(MotionType::Run, 0.5F);
    RunFrames();
    EXPECT_EQ(rig.Animation(), "Run");
    // The second parameter is `MotionSpeed`: a clip of 125 s played in 0.5 s needs 125 / 0.5 =
    // 250.
    EXPECT_FLOAT_EQ(unit->SceneObject->Get<engine::AnimationController>()->Parameters()[1].value, 250);

    // A paused machine holds its pose and fires nothing.
    animator->PauseAnimator();
    animator->Play(MotionType::Run, 1);
    EXPECT_EQ(unit->SceneObject->Get<engine::AnimationController>()->speed, 0);
    // At speed 250 the clip would end within half a second and fall back to Idle, so a full second
    // in Run shows that the machine stands still.
    RunSeconds(1);
    EXPECT_EQ(rig.Animation(), "Run");
    animator->RunAnimator();
    EXPECT_EQ(unit->SceneObject->Get<engine::AnimationController>()->speed, 1);
}

TEST_F(AnimatorTest, SpeedsOutsideTheLimitsAreSkipped) {
    const auto animator = UnitOn("walker")->AddComponent<AnimatorComponent>();
    // The clip lasts 125 s: these give the speeds 0.01 and 1000, which are allowed.
    animator->PlayInTime(MotionType::Run, 12500);
    animator->PlayInTime(MotionType::Run, 0.125F);
    // Taking the errors here also empties the list, so the next check sees only those of the two
    // calls after it.
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    // These give 125 / 25000 = 0.005 and 125 / 0.0625 = 2000, half the lowest and twice the
    // highest speed allowed above. They are logged and skipped, not thrown.
    animator->PlayInTime(MotionType::Run, 25000);
    animator->PlayInTime(MotionType::Run, 0.0625F);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("motionSpeed数值异常, 0.005, 此动作跳过"),
                                              HasSubstr("motionSpeed数值异常, 2000, 此动作跳过")));
    try {
        animator->AnimationTime(MotionType::None);
        ADD_FAILURE() << "a clip was found for no motion";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "找不到该动作: None");
    }
}

TEST_F(AnimatorTest, WithoutAStateMachineItIsInert) {
    const auto animator = UnitOn("statue")->AddComponent<AnimatorComponent>();
    animator->Play(MotionType::Run, 1);
    animator->SetTrigger("Run");
    animator->PauseAnimator();
    animator->RunAnimator();
    RunFrames();
    // The calls above pass silently without a state machine, but playing in a given time and
    // setting the speed throw.
    EXPECT_THROW(animator->PlayInTime(MotionType::Run, 1), std::exception);
    EXPECT_THROW(animator->SetAnimatorSpeed(2), std::exception);
}

TEST_F(AnimatorTest, CameraKeepsItsHeightOverTheUnitItFollows) {
    const auto unit = UnitOn("statue");
    const auto camera = unit->AddComponent<CameraComponent>();
    // With no unit to follow yet, the camera stays where the stage put it.
    RunFrames();
    EXPECT_EQ(engine::GetScene().Find("eye")->Position(), Vec3(0, 7, 0));

    camera->Unit = unit;
    unit->SetPosition({3, 4, 5});
    RunFrames();
    // The camera takes the unit's x, keeps its own height of 7 and stands one unit back in z: 5 -
    // 1 = 4.
    EXPECT_EQ(engine::GetScene().Find("eye")->Position(), Vec3(3, 7, 4));
}

}  // namespace
}  // namespace OrvModel
