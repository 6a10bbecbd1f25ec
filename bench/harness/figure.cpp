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

std::string Key(const Figure& figure, const Subject& subject) {
    return figure.title + ": " + subject.name;
}

/// Registers the subjects, and keeps what each repetition measured in place of printing it.
class Measurements final : public benchmark::BenchmarkReporter {
public:
    void Register(const Figure& figure, const Subject& subject) {
        const std::string key = Key(figure, subject);
        series_[key].subject = &subject;
        auto* registered = benchmark::RegisterBenchmark(key.c_str(), subject.run);
        if (subject.realTime) {
            registered->UseRealTime();
        }
        if (subject.manualTime) {
            registered->UseManualTime();
        }
        if (subject.runs > 0) {
            registered->Iterations(1)->Repetitions(subject.runs);
        }
    }

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                fmt::print(stderr, "{}: {}\n", run.benchmark_name(), run.error_message);
            } else if (run.run_type == Run::RT_Iteration) {
                Series& series = series_.at(run.run_name.function_name);
                series.values.push_back(ValueOf(run, *series.subject));
            }
        }
    }

    std::optional<double> Median(const Figure& figure, const Subject& subject) const {
        std::vector<double> values = series_.at(Key(figure, subject)).values;
        std::ranges::sort(values);
        return values.empty() ? std::nullopt : std::optional(values[values.size() / 2]);
    }

private:
    struct Series {
        const Subject* subject = nullptr;
        std::vector<double> values;
    };

    static double ValueOf(const Run& run, const Subject& subject) {
        if (!subject.counter.empty()) {
            return run.counters.at(subject.counter);
        }
        if (const auto rate = run.counters.find("items_per_second"); rate != run.counters.end()) {
            return kNanosecondsPerSecond / rate->second;
        }
        // A manual time stands in the real time.
        const bool isWallClock = subject.realTime || subject.manualTime;
        const double seconds = isWallClock ? run.real_accumulated_time : run.cpu_accumulated_time;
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
    return value < kLargestInNanoseconds ? fmt::format("{:.1f} ns", value)
                                         : fmt::format("{:.2f} ms", value / kNanosecondsPerMillisecond);
}

void PrintRow(const std::string& label, const std::string& text) {
    fmt::print("  {:<44} {}\n", label, text);
}

/// Returns whether there was anything to print.
bool Print(const Figure& figure, const Measurements& measurements) {
    fmt::print("{}\n", figure.title);
    const std::optional<double> ours = measurements.Median(figure, figure.ours);
    const std::optional<double> peer = figure.peer ? measurements.Median(figure, *figure.peer) : 1.0;
    if (!ours || !peer) {
        fmt::print("  not measured\n\n");
        return false;
    }
    PrintRow(figure.ours.name, Quantity(*ours, figure.ours));
    const double ratio = *ours / *peer;
    if (figure.peer) {
        PrintRow(figure.peer->name, Quantity(*peer, *figure.peer));
        PrintRow("ratio", fmt::format("{:.3f}", ratio));
    }
    const std::string target =
        figure.peer ? fmt::format("{:.3f}", figure.target) : Quantity(figure.target, figure.ours);
    PrintRow("target", fmt::format("at most {}: {}\n", target, ratio <= figure.target ? "ok" : "short"));
    return true;
}

}  // namespace

int Compare(int argc, char** argv, const std::vector<Figure>& figures) {
    // The caller's options come last, and so win.
    std::vector<std::string> options(argv, argv + argc);
    options.insert(options.begin() + 1, kDefaultOptions.begin(), kDefaultOptions.end());
    std::vector<char*> arguments;
    for (std::string& option : options) {
        arguments.push_back(option.data());
    }
    int count = static_cast<int>(arguments.size());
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

    bool allMeasured = true;
    for (const Figure& figure : figures) {
        allMeasured = Print(figure, measurements) && allMeasured;
    }
    return allMeasured ? 0 : 1;
}

}  // namespace bench
