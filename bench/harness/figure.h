#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

/// One thing to measure: the time of one iteration, or of one item where the benchmark calls
/// `SetItemsProcessed`.
struct Subject {
    std::string name;
    std::function<void(benchmark::State&)> run;
    /// Read this counter of the benchmark instead of the time.
    std::string counter;
    /// Time it by the wall clock, for work that waits for a disk or for other threads.
    bool realTime = false;
    /// It times itself, by `SetIterationTime`, in seconds of the wall clock.
    bool manualTime = false;
    /// For long or one-off work: this many repetitions of one iteration each, in place of the usual.
    int runs = 0;
};

/// A claim about speed: ours takes at most `target` times what its peer takes in the same run. Without a
/// peer, the target is a limit on the value itself (nanoseconds, or the counter).
struct Figure {
    std::string title;
    Subject ours;
    std::optional<Subject> peer;
    double target = 1;
};

/// The `main` of a file in figures/: measures the figures and prints each with its peer, the ratio, the
/// target and `ok` or `short`. It takes Google Benchmark's options. Falling short is reported, not failed:
/// the exit code is 1 only when a subject could not be measured.
int Compare(int argc, char** argv, const std::vector<Figure>& figures);

}  // namespace bench
