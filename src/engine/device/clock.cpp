/*
 * Gives wall time as milliseconds since 1970 and as a calendar date. `SystemClock` asks the system
 * at each call, while `SimulatedClock` adds the frame time gathered since its last setting to the
 * value it was set to, and derives its date from that sum.
 */
#include "engine/device/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <ratio>

namespace engine {

namespace chrono = std::chrono;

static_assert(sizeof(std::time_t) >= sizeof(std::int64_t), "the device's dates run on past 2038");

std::int64_t MillisecondsOf(std::int64_t seconds, std::int64_t nanoseconds) {
    constexpr std::int64_t kPerSecond = std::milli::den;
    constexpr std::int64_t kNanosecondsPerMillisecond = std::nano::den / std::milli::den;
    // Whole milliseconds first: the nanoseconds of a reading are below a second, and never negative.
    const std::int64_t part = nanoseconds / kNanosecondsPerMillisecond;
    std::int64_t milliseconds = 0;
    // Before 1970 the part still counts forward: -1 s and 999,999,999 ns give -1000 + 999 = -1. On
    // overflow the sign of `seconds` tells which end to saturate at.
    if (__builtin_mul_overflow(seconds, kPerSecond, &milliseconds) ||
        __builtin_add_overflow(milliseconds, part, &milliseconds)) {
        return seconds < 0 ? std::numeric_limits<std::int64_t>::min()
                           : std::numeric_limits<std::int64_t>::max();
    }
    return milliseconds;
}

std::int64_t SystemClock::NowMilliseconds() const {
    // Not the standard clock's time point, which counts nanoseconds and so ends in 2262.
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return MillisecondsOf(now.tv_sec, now.tv_nsec);
}

Date SystemClock::Today() const {
    constexpr int kFirstYear = 1900;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm` counts years from 1900 and months from 0, but days from 1.
    return {local.tm_year + kFirstYear, local.tm_mon + 1, local.tm_mday};
}

void SimulatedClock::SetToNoon(Date date) {
    constexpr chrono::hours kNoon{12};
    const chrono::sys_days day = chrono::year(date.year) / date.month / date.day;
    SetMilliseconds(chrono::milliseconds(day.time_since_epoch() + kNoon).count());
}

void SimulatedClock::SetMilliseconds(std::int64_t now) {
    setMilliseconds_ = now;
    // Frame time gathered under the old setting would otherwise be added to the new one.
    elapsedSeconds_ = 0;
}

std::int64_t SimulatedClock::NowMilliseconds() const {
    // Rounds the sum and not each frame, so fractions of a millisecond are not lost frame by
    // frame.
    return setMilliseconds_ + std::llround(elapsedSeconds_ * std::milli::den);
}

Date SimulatedClock::Today() const {
    const chrono::sys_time<chrono::milliseconds> now{chrono::milliseconds(NowMilliseconds())};
    // A cast would round towards zero and put the last millisecond of 1969 on 1970-01-01.
    const chrono::year_month_day date = chrono::floor<chrono::days>(now);
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace engine
