#pragma once

#include <compare>
#include <cstdint>

namespace engine {

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    friend auto operator<=>(const Date&, const Date&) = default;
};

/// The device's wall clock. It can jump either way when the player sets it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t NowMilliseconds() const = 0;
    /// The date in the device's time zone.
    virtual Date Today() const = 0;
    /// Called at the start of each frame with the time that the frame stands for.
    virtual void OnFrame(double /*seconds*/) {}
};

class SystemClock final : public Clock {
public:
    std::int64_t NowMilliseconds() const override;
    Date Today() const override;
};

/// A clock in UTC that moves only with the frames, or when it is set.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(Date date = {2025, 6, 1}) { SetToNoon(date); }

    void SetToNoon(Date date);
    void SetMilliseconds(std::int64_t now);

    std::int64_t NowMilliseconds() const override;
    Date Today() const override;
    void OnFrame(double seconds) override { elapsedSeconds_ += seconds; }

private:
    std::int64_t setMilliseconds_ = 0;
    double elapsedSeconds_ = 0;
};

/// Milliseconds since 1970-01-01 UTC of a reading of the system's clock, rounded down. It saturates, and
/// years past 2262, where a count of nanoseconds no longer fits, are no exception.
std::int64_t MillisecondsOf(std::int64_t seconds, std::int64_t nanoseconds);

Clock& GetClock();

}  // namespace engine
