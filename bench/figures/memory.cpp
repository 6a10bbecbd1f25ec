// The playtest driver's memory over eight simulated hours of autoplay from a new save.

#include <sys/resource.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>

#include "engine/base/log.h"
#include "harness/figure.h"
#include "playtest/autoplay/player.h"
#include "playtest/driver.h"

namespace {

// Plays one autoplay session and reads two figures from it: the highest resident memory, and the
// percentage by which resident memory changed between the end of the first hour and the end of the
// last. Whichever benchmark runs first triggers the session through a function-local static; the
// other reads the stored result. An exception during play leaves that result empty, and both
// benchmarks then report themselves as skipped.
constexpr double kHour = 3600;
constexpr int kHours = 8;
constexpr double kBytesPerMegabyte = 1 << 20;
constexpr double kMostMegabytes = 80;
constexpr double kMostGrowthPercent = 5;

/// The resident memory of the process now.
double ResidentMegabytes() {
    // The first two numbers in statm are the total and the resident size, both in pages, so the
    // first is read only to reach the second. With pages of 4096 bytes, 15,360 resident pages give
    // 60 MB. If the file cannot be read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

/// The most that the process has held resident so far.
double PeakMegabytes() {
    // Linux gives ru_maxrss in kilobytes, not pages, and for the whole life of the process, so it
    // includes whatever came before the autoplay.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    constexpr double kKilobytesPerMegabyte = 1024;
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

struct Run {
    double afterFirstHour = 0;
    double afterLastHour = 0;
    double peak = 0;
};

/// Plays the hours once; every figure reads the same run.
const std::optional<Run>& TheRun() {
    static const std::optional<Run> run = []() -> std::optional<Run> {
        try {
            playtest::Driver driver;
            Run measured;
            // The kernel's own peak lags behind, so a look once a simulated minute joins it.
            constexpr std::uint64_t kFramesBetweenLooks = 3600;
            std::uint64_t frames = 0;
            driver.WatchFrames([&] {
                if (++frames % kFramesBetweenLooks == 0) {
                    measured.peak = std::max(measured.peak, ResidentMegabytes());
                }
            });
            playtest::autoplay::Player player(driver);
            // Every hour after the first overwrites afterLastHour, so in the end it holds the
            // value after hour eight.
            for (int hour = 1; hour <= kHours; ++hour) {
                player.Play(kHour);
                (hour == 1 ? measured.afterFirstHour : measured.afterLastHour) = ResidentMegabytes();
                fmt::print(stderr, "hour {}: {:.1f} MB resident\n", hour, ResidentMegabytes());
            }
            measured.peak = std::max(measured.peak, PeakMegabytes());
            // Logged errors are only reported here; the measurements still count.
            if (const int errors = driver.TakeErrors(); errors > 0) {
                fmt::print(stderr, "autoplay logged {} errors\n", errors);
            }
            return measured;
        } catch (const std::exception& error) {
            fmt::print(stderr, "autoplay stopped: {}\n", error.what());
            return std::nullopt;
        }
    }();
    return run;
}

void RunPeak(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TheRun());
    }
    if (!TheRun()) {
        state.SkipWithError("autoplay did not play the hours through");
        return;
    }
    state.counters["MB"] = TheRun()->peak;
}

void RunGrowth(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TheRun());
    }
    if (!TheRun()) {
        state.SkipWithError("autoplay did not play the hours through");
        return;
    }
    constexpr double kPercent = 100;
    // 60 MB after the first hour and 63 MB after the eighth give 5.
    state.counters["% growth"] = (TheRun()->afterLastHour / TheRun()->afterFirstHour - 1) * kPercent;
}

}  // namespace

int main(int argc, char** argv) {
    engine::SetConsoleLogLevel(engine::LogLevel::Warning);
    // One run of each is enough: the session is cached, so a repetition would only read the same
    // numbers again.
    return bench::Compare(
        argc, argv,
        {{.title = "The driver's memory over eight simulated hours of autoplay",
          .ours = {.name = "the most held resident", .run = RunPeak, .counter = "MB", .runs = 1},
          .target = kMostMegabytes},
         {.title = "The driver's memory, from the first to the eighth hour",
          .ours = {.name = "growth of what is resident", .run = RunGrowth, .counter = "% growth", .runs = 1},
          .target = kMostGrowthPercent}});
}
