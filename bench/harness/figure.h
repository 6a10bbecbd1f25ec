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
    /// Exactly this many iterations in each repetition, in place of as many as fill the usual time.
    int iterations = 0;
    /// For long or one-off work: this many repetitions, of one iteration each unless `iterations` says
    /// otherwise, in place of the usual.
    int runs = 0;
};

/// A claim about speed: ours takes at most `target` times what its peer takes in the same run. Without a
/// peer, the target is a limit on the value itself (nanoseconds, or the counter).
struct Figure {
    std::string title;
    Subject ours;
    std::optional<Subject> peer;
    double target = 1;
    /// Judge the best repetition of each side rather than the median, for work that moves with the
    /// machine's load: the repetitions of the two sides alternate, so a quiet moment is there for both.
    bool best = false;
};

/// The `main` of a file in figures/: measures the figures and prints each with its peer, the ratio, the
/// target and `ok` or `short`, or `failed` with the reason when a subject could not be measured. It takes
/// Google Benchmark's options. The exit code is 1 when a figure is short or failed, and 0 when all hold.
int Compare(int argc, char** argv, const std::vector<Figure>& figures);

}  // namespace bench
