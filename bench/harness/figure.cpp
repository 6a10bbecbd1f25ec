/*
 * Registers the subjects of each figure with Google Benchmark, gathers what their repetitions
 * measured, and then judges the figures one by one. `Compare` drives this in a fixed order, as
 * there are values to judge only once the run is over. `Measurements` is both the reporter that
 * the library calls and the store that `Print` reads, and a key made of title and name joins the
 * two sides. The verdicts together become the exit code.
 */
#include "harness/figure.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

namespace bench {
namespace {

constexpr double kNanosecondsPerSecond = 1e9;

/// Short turns in random order, so that a busy moment of the machine hits ours and the peer alike.
const std::vector<std::string> kDefaultOptions{"--benchmark_repetitions=9", "--benchmark_min_time=0.1",
                                               "--benchmark_enable_random_interleaving=true"};

// The key is also the name under which the benchmark is registered, so it must differ between
// subjects: two with the same title and name would share one series.
std::string Key(const Figure& figure, const Subject& subject) {
    return figure.title + ": " + subject.name;
}

/// Registers the subjects, and keeps what each repetition measured in place of printing it.
class Measurements final : public benchmark::BenchmarkReporter {
public:
    void Register(const Figure& figure, const Subject& subject) {
        const std::string key = Key(figure, subject);
        // Only the address is kept, so the figures must outlive this object and stay where they
        // are.
        series_[key].subject = &subject;
        auto* registered = benchmark::RegisterBenchmark(key.c_str(), subject.run);
        if (subject.realTime) {
            registered->UseRealTime();
        }
        if (subject.manualTime) {
            registered->UseManualTime();
        }
        // With `runs` alone set, `iterations` is 0 and becomes 1, so each repetition does the work
        // exactly once.
        if (subject.iterations > 0 || subject.runs > 0) {
            registered->Iterations(std::max(subject.iterations, 1));
        }
        if (subject.runs > 0) {
            registered->Repetitions(subject.runs);
        }
    }

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                fmt::print(stderr, "{}: {}\n", run.benchmark_name(), run.error_message);
                // `function_name` is the name as registered, without the suffixes that
                // `benchmark_name()` adds for options such as a fixed iteration count. That is why
                // it finds the series.
                series_.at(run.run_name.function_name).error = run.error_message;
            } else if (run.run_type == Run::RT_Iteration) {
                // Only single repetitions are kept. The mean, median and other aggregates that the
                // library reports after them would otherwise count as further values.
                Series& series = series_.at(run.run_name.function_name);
                series.values.push_back(ValueOf(run, *series.subject));
            }
        }
    }

    /// The median of the repetitions, or the best of them for a figure that says so. Nothing when a
    /// repetition failed: a figure is judged on all of them or not at all.
    std::optional<double> Value(const Figure& figure, const Subject& subject) const {
        const Series& series = series_.at(Key(figure, subject));
        std::vector<double> values = series.values;
        if (values.empty() || !series.error.empty()) {
            return std::nullopt;
        }
        std::ranges::sort(values);
        // Nine values give the one at index 4. An even number gives the upper of the middle two:
        // index 2 of four.
        return figure.best ? values.front() : values[values.size() / 2];
    }

    /// Every repetition's value, from the lowest.
    std::vector<double> Values(const Figure& figure, const Subject& subject) const {
        std::vector<double> values = series_.at(Key(figure, subject)).values;
        std::ranges::sort(values);
        return values;
    }

    /// Why the subject could not be measured, or nothing.
    std::string Error(const Figure& figure, const Subject& subject) const {
        return series_.at(Key(figure, subject)).error;
    }

    /// False for a subject that a filter of the command line left out.
    bool HasRun(const Figure& figure, const Subject& subject) const {
        const Series& series = series_.at(Key(figure, subject));
        return !series.values.empty() || !series.error.empty();
    }

private:
    struct Series {
        const Subject* subject = nullptr;
        std::vector<double> values;
        std::string error;
    };

    static double ValueOf(const Run& run, const Subject& subject) {
        if (!subject.counter.empty()) {
            // Throws when the benchmark never set the counter that its subject names.
            return run.counters.at(subject.counter);
        }
        if (const auto rate = run.counters.find("items_per_second"); rate != run.counters.end()) {
            // The rate turned over is the time of one item: 2,000,000 items per second are 500 ns
            // each.
            return kNanosecondsPerSecond / rate->second;
        }
        // A manual time stands in the real time.
        const bool isWallClock = subject.realTime || subject.manualTime;
        const double seconds = isWallClock ? run.real_accumulated_time : run.cpu_accumulated_time;
        // The accumulated time covers all iterations of the repetition, so it is divided by their
        // number.
        return seconds * kNanosecondsPerSecond / static_cast<double>(run.iterations);
    }

    std::map<std::string, Series> series_;
};

std::string Quantity(double value, const Subject& subject) {
    constexpr double kLargestInNanoseconds = 1e5;
    constexpr double kNanosecondsPerMillisecond = 1e6;
    if (!subject.counter.empty()) {
        return fmt::format("{:g} {}", value, subject.counter);
    }
    // The limit itself already prints in milliseconds: 100,000 ns shows as 0.10 ms.
    return value < kLargestInNanoseconds ? fmt::format("{:.1f} ns", value)
                                         : fmt::format("{:.2f} ms", value / kNanosecondsPerMillisecond);
}

void PrintRow(const std::string& label, const std::string& text) {
    fmt::print("  {:<44} {}\n", label, text);
}

/// Returns whether the figure holds.
bool Print(const Figure& figure, const Measurements& measurements) {
    fmt::print("{}\n", figure.title);
    // A figure counts as left out, and so as holding, only when none of its subjects ran. If a
    // filter leaves one side of a pair, the figure goes on and fails below as not measured.
    if (!measurements.HasRun(figure, figure.ours) &&
        (!figure.peer || !measurements.HasRun(figure, *figure.peer))) {
        fmt::print("  left out\n\n");
        return true;
    }
    const std::optional<double> ours = measurements.Value(figure, figure.ours);
    // Without a peer, 1.0 stands in, so the ratio below is our value itself and the target is a
    // plain limit on it.
    const std::optional<double> peer = figure.peer ? measurements.Value(figure, *figure.peer) : 1.0;
    if (!ours || !peer) {
        // When both sides are missing, ours is the one named.
        const Subject& failed = ours ? *figure.peer : figure.ours;
        const std::string error = measurements.Error(figure, failed);
        PrintRow(failed.name, "not measured");
        fmt::print("  failed: {}\n\n", error.empty() ? "it did not run" : error);
        return false;
    }
    if (figure.best) {
        fmt::print("  (the best of the repetitions of each)\n");
    }
    PrintRow(figure.ours.name, Quantity(*ours, figure.ours));
    // A few long repetitions are worth seeing one by one, as the machine's load moves them.
    if (const std::vector<double> values = measurements.Values(figure, figure.ours); figure.ours.runs > 1) {
        std::string each;
        for (const double value : values) {
            each += (each.empty() ? "" : ", ") + Quantity(value, figure.ours);
        }
        PrintRow(fmt::format("each of the {}, from the lowest", values.size()), each);
    }
    const double ratio = *ours / *peer;
    if (figure.peer) {
        PrintRow(figure.peer->name, Quantity(*peer, *figure.peer));
        PrintRow("ratio", fmt::format("{:.3f}", ratio));
    }
    const std::string target =
        figure.peer ? fmt::format("{:.3f}", figure.target) : Quantity(figure.target, figure.ours);
    // The target itself still holds: at a target of 3, a ratio of exactly 3 is ok.
    const bool holds = ratio <= figure.target;
    PrintRow("target", fmt::format("at most {}: {}\n", target, holds ? "ok" : "short"));
    return holds;
}

}  // namespace

int Compare(int argc, char** argv, const std::vector<Figure>& figures) {
    // The caller's options come last, and so win.
    std::vector<std::string> options(argv, argv + argc);
    // Goes in after the program's name, so `argv` must hold at least that.
    options.insert(options.begin() + 1, kDefaultOptions.begin(), kDefaultOptions.end());
    std::vector<char*> arguments;
    for (std::string& option : options) {
        // These point into the strings of `options`, which must not change or go away while the
        // library reads them.
        arguments.push_back(option.data());
    }
    int count = static_cast<int>(arguments.size());
    // `Initialize` takes out the options it knows and lowers `count`. Whatever is left besides the
    // program's name is unrecognised and ends the run before anything is measured.
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }

    Measurements measurements;
    for (const Figure& figure : figures) {
        measurements.Register(figure, figure.ours);
        if (figure.peer) {
            measurements.Register(figure, *figure.peer);
        }
    }
    benchmark::RunSpecifiedBenchmarks(&measurements);
    benchmark::Shutdown();

    bool allHold = true;
    for (const Figure& figure : figures) {
        // `Print` stands before `&&` so that every figure is printed, even after one has failed.
        allHold = Print(figure, measurements) && allHold;
    }
    return allHold ? 0 : 1;
}

}  // namespace bench
