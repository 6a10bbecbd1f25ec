/*
 * These tests cover small helpers for numbers, text lists, saved preferences, chance, enums, typed
 * settings and geometry. Most checks sit at an edge: the end of a range, an empty or malformed
 * text, a missing key, a direction of zero length. The ones using UtilTest need a running engine,
 * while the others call plain functions.
 */
#include <cmath>
#include <limits>
#include <set>

#include "core/errors.h"
#include "core/helpers/enum_helper.h"
#include "core/helpers/env.h"
#include "core/helpers/object_helper.h"
#include "core/helpers/position_helper.h"
#include "core/helpers/random_helper.h"
#include "core/helpers/saturate.h"
#include "core/helpers/util.h"
#include "support/engine_test.h"

namespace OrvModel {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;
using UtilTest = support::EngineTest;

// Declared out of order on purpose: the index goes by value, giving Low 0, Middle 1 and Top 2.
enum class Grade { Top = 9, Low = -1, Middle = 4 };
BOOST_DESCRIBE_ENUM(Grade, Top, Low, Middle)

TEST(SaturateTest, StopsAtTheEndsOfTheType) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(SaturateAdd(kMax, 1), kMax);
    EXPECT_EQ(SaturateAdd(kMin, -1), kMin);
    // The wider operand sets the result type, so the sum fits and is not held at the int limit.
    EXPECT_EQ(SaturateAdd(kMax, std::int64_t{1}), std::int64_t{kMax} + 1);
    // The true result is 2147483648, one more than an int can hold.
    EXPECT_EQ(SaturateSub(0, kMin), kMax);
    EXPECT_EQ(SaturateMul(kMax, -2), kMin);
    EXPECT_EQ(SaturateMul(kMin, -1), kMax);
    EXPECT_EQ(SaturateCast<int>(-2.9), -2);
    // This float is 2 to the power of 31, just past the largest int, where a plain cast would be
    // undefined.
    EXPECT_EQ(SaturateCast<int>(2147483648.0F), kMax);
    EXPECT_EQ(SaturateCast<int>(-HUGE_VAL), kMin);
    EXPECT_EQ(SaturateCast<int>(std::nan("")), 0);
    // The low 32 bits of this value are all zero, so simply cutting it down would give 0.
    EXPECT_EQ(SaturateCast<int>(std::int64_t{1} << 40), kMax);
}

TEST_F(UtilTest, SplitsKeepEmptyPartsAndBadNumbersAreZero) {
    EXPECT_THAT(Util::StrToStrList("a||b|", '|'), ElementsAre("a", "", "b", ""));
    // An empty text gives no numbers at all, whereas an empty part between two commas gives a
    // zero.
    EXPECT_THAT(Util::StrToIntList("", ','), IsEmpty());
    // Spaces around a number and one plus sign are accepted. Trailing letters, a double sign and a
    // number too large for an int make the whole part 0; the large one is not held at the limit.
    EXPECT_THAT(Util::StrToIntList("7,,x,-4, +5 ,6x,99999999999,+-1", ','),
                ElementsAre(7, 0, 0, -4, 5, 0, 0, 0));
}

TEST_F(UtilTest, PreferenceSurvivesAnAbruptEnd) {
    const support::TempDir saves;
    settings.saveFolder = saves.Path().string();
    // Starts the engine again so that it uses the folder just set.
    RestartEngine();
    Util::PrefsSetString("coins", "12");
    run.emplace(settings);
    EXPECT_EQ(Util::PrefsGetString("coins", "0"), "12");
    EXPECT_EQ(Util::PrefsGetString("eggs", "none"), "none");
    // Ends the run while its folder still exists, because the local saves goes before the
    // fixture's members do.
    run.reset();
}

TEST_F(UtilTest, ChanceReachesEveryOutcomeAndNoOther) {
    std::set<std::vector<int>> orders;
    std::set<int> numbers;
    for (int draw = 0; draw < 200; ++draw) {
        orders.insert(Util::RandomSortList(std::vector{1, 2, 3}));
        numbers.insert(RandomHelper::RandomNumber(2, 4));
    }
    // Three elements have six orders. With even odds, 200 draws miss one of them less than once in
    // a trillion runs.
    EXPECT_EQ(orders.size(), 6U);
    // The upper bound is left out, so 2 and 4 give 2 or 3. Equal bounds give that number, and
    // reversed ones throw.
    EXPECT_THAT(numbers, ElementsAre(2, 3));
    EXPECT_EQ(RandomHelper::RandomNumber(5, 5), 5);
    EXPECT_THROW(RandomHelper::RandomNumber(6, 5), std::invalid_argument);
}

TEST_F(UtilTest, ListenersGetTheirParameter) {
    std::vector<int> heard;
    const auto hear = [&](int parameter) { heard.push_back(parameter); };
    engine::Button button;
    engine::Signal<engine::PointerEvent> entry;
    Util::ButtonAddListening(button, hear, 1);
    Util::PointerDownAddListening(entry, hear, 2);
    entry.Emit(engine::PointerEvent::Press);
    button.onClick.Emit();
    // The parameter is fixed when listening starts, and the order follows the emits, so 2 comes
    // before 1.
    EXPECT_THAT(heard, ElementsAre(2, 1));
}

TEST(MethodInfoHelperTest, ObjectIsTheTargetOrTheFirstArgument) {
    Env env;
    // For a member function the first argument is the object it is called on; for the free
    // function below, both are ordinary parameters.
    MethodInfoHelper::Run(&Env::Set, env, EnvKey::ChannelError, 4);
    EXPECT_EQ(env.Get<int>(EnvKey::ChannelError), 4);
    EXPECT_EQ(MethodInfoHelper::Run(&PositionHelper::RayCastXYToV3, 1.0F, 2.0F), Vec3(1, 0, 2));
}

TEST(EnumHelperTest, IndexIsByValueAndNamesAreExact) {
    EXPECT_EQ(EnumHelper::EnumIndex<Grade>(9), 2);
    EXPECT_EQ(EnumHelper::EnumIndex<Grade>(-1), 0);
    // No grade has the value 5, and -1 marks that. It cannot be confused with Low, whose value is
    // -1 but whose index is 0.
    EXPECT_EQ(EnumHelper::EnumIndex<Grade>(5), -1);
    EXPECT_EQ(EnumHelper::FromString<Grade>("Middle"), Grade::Middle);
    // Case matters, and an unknown name gives the value 0, which is none of the named grades.
    EXPECT_EQ(EnumHelper::FromString<Grade>("middle"), Grade{});
}

TEST(EnvTest, ValueIsReadOnlyAsItsOwnType) {
    Env env;
    // Get reads a key that was never set as zero, while the index operator at the end throws for a
    // missing one.
    EXPECT_EQ(env.Get<int>(EnvKey::ChannelError), 0);
    env.Set(EnvKey::ChannelError, 1);
    // Add replaces the value already there: the result is 2, neither 3 nor an error.
    env.Add(EnvKey::ChannelError, 2);
    EXPECT_EQ(env.Get<int>(EnvKey::ChannelError), 2);
    EXPECT_THAT([&] { env.Get<float>(EnvKey::ChannelError); },
                ThrowsMessage<InvalidCastError>(StrEq("不能把int转换为float")));
    env.Remove(EnvKey::ChannelError);
    EXPECT_THROW(env[EnvKey::ChannelError], std::out_of_range);
}

constexpr float kTolerance = 1e-4F;

void ExpectNear(Vec3 actual, Vec3 expected) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual[axis], expected[axis], kTolerance) << "axis " << axis;
    }
}

TEST(PositionHelperTest, RotationsTurnTheForwardAxis) {
    constexpr Vec3 kForward{0, 0, 1};
    // The two angle helpers count from different axes: 0 here turns forward to +X, while 90 in the
    // next one leaves it on +Z.
    ExpectNear(PositionHelper::AngleToQuaternion(0) * kForward, {1, 0, 0});
    ExpectNear(PositionHelper::GetAngleToQuaternion(90) * kForward, kForward);
    // From the first point to the second is (2, 1, -2), which has length 3, hence the division.
    ExpectNear(PositionHelper::GetVector3ToQuaternion({1, 1, 1}, {3, 2, -1}) * kForward,
               Vec3(2, 1, -2) / 3.0F);
    // Straight up is the special case, since the direction then runs along the usual up axis.
    ExpectNear(PositionHelper::GetVector3ToQuaternion({0, 0, 0}, {0, 5, 0}) * kForward, {0, 1, 0});
    // Equal points have no direction. The result is all zeros, which is not a rotation, so callers
    // must check for it before turning anything.
    EXPECT_EQ(PositionHelper::GetVector3ToQuaternion({1, 2, 3}, {1, 2, 3}), engine::Quat(0, 0, 0, 0));
}

TEST(PositionHelperTest, PlaneGeometry) {
    using namespace PositionHelper;
    // Height is ignored: 3 across and 4 along give 5, whatever the 9.
    EXPECT_FLOAT_EQ(Distance2D({0, 9, 0}, {3, 0, 4}), 5);
    // Angles grow from +Z towards +X, so the reverse pair gives 270. A zero vector gives 360 and
    // not 0.
    EXPECT_FLOAT_EQ(Vector3ToAngle360({0, 0, 1}, {1, 0, 0}), 90);
    EXPECT_FLOAT_EQ(Vector3ToAngle360({1, 0, 0}, {0, 0, 1}), 270);
    EXPECT_FLOAT_EQ(Vector3ToAngle360({0, 0, 0}, {0, 0, 1}), 360);
    // The line runs along (3, 4) in x and z, and the point lies at (4, -3) from its start. That is
    // a right angle, so the distance is the full length, 5.
    EXPECT_FLOAT_EQ(DistanceOfPointToVector({1, 0, 1}, {4, 0, 5}, {5, 7, -2}), 5);
    // The arguments are a direction, a start and the point. Looking along +Z from x = 1, x = 0
    // lies to the left and x = 2 to the right.
    EXPECT_TRUE(PointOnLeftSideOfVector({0, 0, 1}, {1, 0, 0}, {0, 0, 5}));
    EXPECT_FALSE(PointOnLeftSideOfVector({0, 0, 1}, {1, 0, 0}, {2, 0, 5}));

    // Starts at 1 so that the 0 after the miss proves that a failed cast writes the distance too.
    float dist = 1;
    EXPECT_FALSE(RayCastSphere({}, {3, 0, 4}, 3, dist));
    EXPECT_EQ(dist, 0);
    EXPECT_TRUE(RayCastSphere({}, {3, 0, 4}, 4, dist));
    EXPECT_NEAR(dist, std::sqrt(34.0F) - 5, kTolerance);
}

}  // namespace
}  // namespace OrvModel
