#pragma once

#include <cstdint>
#include <string>

namespace OrvModel {

/// The fields of a generated id: 18 bits of application id, 16 of counter, 30 of seconds.
struct IdStruct {
    explicit IdStruct(std::int64_t id);
    IdStruct(std::int32_t appId, std::uint32_t time, std::uint16_t value)
        : Time(time), Value(value), AppId(appId) {}

    std::int64_t ToLong() const;
    std::string ToString() const;

    std::uint32_t Time;
    std::uint16_t Value;
    std::int32_t AppId;
};

/// The fields of an instance id: 18 bits of application id, 46 of counter.
struct InstanceIdStruct {
    explicit InstanceIdStruct(std::int64_t id);
    InstanceIdStruct(std::int32_t appId, std::uint64_t value) : Value(value), AppId(appId) {}

    std::int64_t ToLong() const;
    std::string ToString() const;

    std::uint64_t Value;
    std::int32_t AppId;
};

/// Hands out ids. Main thread only; the counters last for the run.
namespace IdGenerater {

/// The identity of one life of a component. Never 0, never repeated.
std::int64_t GenerateInstanceId();

/// An id made of the current second and a counter. It repeats when the clock is set back, and after 65,536
/// ids in one second.
std::int64_t GenerateId();

std::int32_t GetAppId(std::int64_t id);
void SetAppId(std::int32_t appId);

}  // namespace IdGenerater
}  // namespace OrvModel
