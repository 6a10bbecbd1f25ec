#include "core/time/id_generater.h"

#include "support/engine_test.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using IdGeneraterTest = support::EngineTest;

TEST_F(IdGeneraterTest, InstanceIdsCountUpAboveTheAppId) {
    EXPECT_EQ(IdGenerater::GenerateInstanceId(), 262'144);
    IdGenerater::SetAppId(7);
    const std::int64_t id = IdGenerater::GenerateInstanceId();
    EXPECT_EQ(id, 524'288 + 7);
    EXPECT_EQ(InstanceIdStruct(id).ToString(), "appId: 7, value: 2");
}

TEST_F(IdGeneraterTest, GeneratedIdsPackTheSecondAndACounterThatRestarts) {
    clock->SetMilliseconds(1500);
    EXPECT_EQ(IdGenerater::GenerateId(), (std::int64_t{1} << 34) | (1 << 18));
    EXPECT_EQ(IdStruct(IdGenerater::GenerateId()).Value, 2);

    // Only 30 bits of the seconds fit, and the highest of those is the sign.
    clock->SetMilliseconds(1'700'000'000'000);
    const std::int64_t id = IdGenerater::GenerateId();
    EXPECT_LT(id, 0);
    EXPECT_EQ(IdStruct(id).ToString(), "appID: 0, time: 626258176, value: 1");
    EXPECT_EQ(IdStruct(id).ToLong(), id);
}

TEST_F(IdGeneraterTest, RunningOutIsLoggedButNeverFails) {
    const std::int64_t first = IdGenerater::GenerateId();
    for (int count = 2; count <= 65'536; ++count) {
        IdGenerater::GenerateId();
    }
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("id is not enough! value: 65535", "id is not enough! value: 65536"));
    EXPECT_EQ(IdGenerater::GenerateId(), first);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("id is not enough! value: 65537"));
}

TEST_F(IdGeneraterTest, SecondsBeyondThirtyTwoBitsAreNoError) {
    // The first second that an id keeps no more of, the last that fits a signed 32-bit count (on 2038-01-19)
    // and the next, the first past an unsigned count, and the last millisecond of the year 9999.
    for (const std::int64_t milliseconds : {1'073'741'824'000LL, 2'147'483'647'000LL, 2'147'483'648'000LL,
                                            4'294'967'296'500LL, 253'402'300'799'999LL}) {
        clock->SetMilliseconds(milliseconds);
        const std::int64_t seconds = milliseconds / 1000;
        const std::int64_t id = IdGenerater::GenerateId();
        EXPECT_EQ(IdStruct(id).Time, seconds % (std::int64_t{1} << 30)) << seconds;
        EXPECT_EQ(IdStruct(id).Value, 1) << seconds;
        EXPECT_EQ(IdStruct(id).ToLong(), id) << seconds;
    }
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace OrvModel
