/*
 * Runs tweens for set stretches of time and compares the object with values worked out by hand.
 * Each test starts tweens on the fixture's object, lets time pass and then reads its position,
 * scale or rotation. The shared callback counts completions, so a test can tell a tween that ended
 * from one that was stopped.
 */
#include "engine/tween/tween.h"

#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-3F;

class TweenTest : public support::EngineTest {
protected:
    ObjectHandle object = GetScene().Create("object");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, AMoveEasesOutAndCompletesOnceEvenWhileInactive) {
    object->SetActive(false);
    Tween::Move(*object, {8, 0, 0}, 1).OnComplete(count).Play();
    RunSeconds(0.5);
    // At half time the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the way, which is 6 of 8.
    EXPECT_NEAR(object->Position().x, 6, kTolerance);
    EXPECT_EQ(completions, 0);
    RunSeconds(1);
    EXPECT_EQ(object->Position(), Vec3(8, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, APathRunsAtConstantSpeedFromWhereTheObjectIs) {
    object->SetPosition({-1, 0, 0});
    // The way is 1 to the first point, 0 to its duplicate and 3 upwards: 4 in 2 seconds. One
    // second covers 2 of them, 1 along x and 1 along y.
    Tween::Path(*object, {{0, 0, 0}, {0, 0, 0}, {0, 3, 0}}, 2).Eased(Ease::Linear).Play();
    RunSeconds(1);
    EXPECT_NEAR(object->Position().x, 0, kTolerance);
    EXPECT_NEAR(object->Position().y, 1, kTolerance);
}

TEST_F(TweenTest, ARotationTurnsEveryDegreeAndLoops) {
    Tween::Rotate(*object, {0, 0, 800}, 2)
        .Eased(Ease::Linear)
        .Loops(Tween::kForever)
        .OnComplete(count)
        .Play();
    RunSeconds(5);
    // 5 seconds are 2.5 loops of 800 degrees, so the third loop stands at 400, which reads as 40.
    EXPECT_NEAR(ToEulerAngles(object->LocalRotation()).z, 40, 0.01F);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TheNewerOfTwoDecidesEvenIfItEndsFirst) {
    Tween::Move(*object, {100, 0, 0}, 3).OnComplete(count).Play();
    Tween::Scale(*object, Vec3(2), 3).Play();
    RunSeconds(0.5);
    Tween::Move(*object, {-1, 0, 0}, 1).Play();
    RunSeconds(3);
    // The older move runs on until second 3, past the newer one's end at 1.5. It must not write
    // the position again, yet its callback still counts.
    EXPECT_EQ(object->Position(), Vec3(-1, 0, 0));
    EXPECT_EQ(object->LocalScale(), Vec3(2));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequenceAppendsAfterTheLongestAndJoinsTheLast) {
    Sequence()
        .Append(Tween::MoveX(*object, 4, 2))
        .Join(Tween::MoveY(*object, 4, 1).OnComplete(count))
        .Append(Tween::MoveY(*object, 0, 1).Eased(Ease::Linear))
        .OnComplete(count)
        .Play();
    RunSeconds(2.5);
    EXPECT_EQ(object->Position().x, 4);
    // The second step starts at 2, when the longer of the joined moves ends, and is halfway from 4
    // to 0.
    EXPECT_NEAR(object->Position().y, 2, kTolerance);
    EXPECT_EQ(completions, 1);
    RunSeconds(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, StoppingOrDestroyingTheTargetEndsItWithoutItsCallback) {
    const ObjectHandle doomed = GetScene().Create("doomed");
    Tween::MoveX(*doomed, 8, 1).OnComplete(count).Play();
    Tween::MoveX(*object, 8, 1).OnComplete(count).Play();
    RunSeconds(0.5);
    doomed->Destroy();
    StopTweens(*object);
    RunSeconds(1);
    EXPECT_NEAR(object->Position().x, 6, kTolerance);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace engine
