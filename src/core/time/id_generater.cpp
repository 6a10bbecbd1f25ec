/*
 * Packs an application id, a counter and a time into 64-bit ids and takes them apart again. Both
 * generators draw on the same per-run `Counters`, so `SetAppId` affects only the ids made after
 * it. Both layouts keep the application id in the low 18 bits, which lets `GetAppId` read either
 * kind.
 */
#include "core/time/id_generater.h"

#include <limits>

#include "core/log/log.h"
#include "core/time/time_helper.h"
#include "engine/engine.h"

namespace OrvModel {
namespace {

constexpr int kValueShift = 18;
constexpr int kTimeShift = 34;
// An application id must lie within 0 to 262143: `ToLong` ors it in unmasked, and higher bits
// would land in the counter.
constexpr std::int64_t kAppIdMask = (1 << kValueShift) - 1;
constexpr std::uint64_t kTimeMask = (std::uint64_t{1} << (64 - kTimeShift)) - 1;
constexpr std::uint32_t kIdsPerSecond = std::numeric_limits<std::uint16_t>::max() - 1;

struct Counters {
    std::int32_t appId = 0;
    std::uint32_t value = 0;
    std::int64_t lastTime = 0;
    std::uint64_t instanceIdValue = 0;
};

// Unsigned, so that a right shift brings in zeros. An id whose time has its top bit set is
// negative, and its sign would otherwise be copied into the time.
std::uint64_t Bits(std::int64_t number) {
    return static_cast<std::uint64_t>(number);
}

}  // namespace

IdStruct::IdStruct(std::int64_t id)
    : IdStruct(IdGenerater::GetAppId(id), static_cast<std::uint32_t>(Bits(id) >> kTimeShift),
               static_cast<std::uint16_t>(Bits(id) >> kValueShift)) {}

// Application 1, value 2 and time 3 give 1 + 2 * 262144 + 3 * 2^34 = 51540131841.
std::int64_t IdStruct::ToLong() const {
    return static_cast<std::int64_t>(Bits(AppId) | Bits(Value) << kValueShift | Bits(Time) << kTimeShift);
}

std::string IdStruct::ToString() const {
    return fmt::format("appID: {0}, time: {1}, value: {2}", AppId, Time, Value);
}

InstanceIdStruct::InstanceIdStruct(std::int64_t id)
    : InstanceIdStruct(IdGenerater::GetAppId(id), Bits(id) >> kValueShift) {}

std::int64_t InstanceIdStruct::ToLong() const {
    return static_cast<std::int64_t>(Bits(AppId) | Value << kValueShift);
}

std::string InstanceIdStruct::ToString() const {
    return fmt::format("appId: {0}, value: {1}", AppId, Value);
}

std::int64_t IdGenerater::GenerateInstanceId() {
    auto& counters = engine::PerRun<Counters>();
    // Counting before use makes the first value 1, so the id is nonzero even for application 0.
    return InstanceIdStruct(counters.appId, ++counters.instanceIdValue).ToLong();
}

std::int64_t IdGenerater::GenerateId() {
    auto& counters = engine::PerRun<Counters>();
    const std::int64_t time = TimeHelper::ClientNowSeconds();
    if (time != counters.lastTime) {
        counters.lastTime = time;
        counters.value = 1;
    } else if (++counters.value > kIdsPerSecond) {
        // Only reports: the id is still made. The first value logged is 65535; the next, 65536, is
        // cut to 0 below.
        Log::Error("id is not enough! value: {0}", counters.value);
    }
    // An id keeps only the low 30 bits of the second, which come round every 34 years. Ids live for the run
    // alone, so no date is too late for one.
    return IdStruct(counters.appId, static_cast<std::uint32_t>(Bits(time) & kTimeMask),
                    static_cast<std::uint16_t>(counters.value))
        .ToLong();
}

std::int32_t IdGenerater::GetAppId(std::int64_t id) {
    return static_cast<std::int32_t>(id & kAppIdMask);
}

void IdGenerater::SetAppId(std::int32_t appId) {
    engine::PerRun<Counters>().appId = appId;
}

}  // namespace OrvModel
