#pragma once

#include <cstdint>

/// The wall clock, not the frame time: it runs on in the background and follows the device's clock.
namespace OrvModel::TimeHelper {

/// Milliseconds since 1970-01-01 UTC.
std::int64_t ClientNow();

inline std::int64_t Now() {
    return ClientNow();
}

/// Whole seconds since 1970-01-01 UTC.
inline std::int64_t ClientNowSeconds() {
    constexpr std::int64_t kMillisecondsPerSecond = 1000;
    return ClientNow() / kMillisecondsPerSecond;
}

}  // namespace OrvModel::TimeHelper
