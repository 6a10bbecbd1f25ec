/*
 * Plays one whole game with the options of the command line, judges its pacing and prints the
 * result as one line. main fills a Campaign and hands it to Report, which plays it and appends
 * each measure to the line. Whether all of them held becomes the exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/base/log.h"
#include "playtest/pacing/campaign.h"

namespace {

using namespace playtest::pacing;

/// Prints the seed's line. True when every measure holds.
bool Report(const Campaign& campaign) {
    std::string line = fmt::format("seed {:2}", campaign.options.seed);
    bool holds = true;
    try {
        for (const Measure& measure : Judge(Play(campaign))) {
            line += fmt::format(" | {} {}", measure.name, measure.figure);
            line += measure.holds ? "" : fmt::format(" SHORT, wanted {}", measure.target);
            holds = holds && measure.holds;
        }
    } catch (...) {
        // The exception goes into the seed's own line, so a game that breaks off is still printed
        // and counts as a failure.
        line += " | FAILED: " + engine::Describe(std::current_exception());
        holds = false;
    }
    fmt::print("{}\n", line);
    return holds;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr double kMinute = 60;
    Campaign campaign;
    CLI::App app("Plays a whole game and measures its pacing, as docs/balance.md describes.", "balance");
    app.add_option("--seed", campaign.options.seed, "Of the game's random source")->type_name("N");
    app.add_option("--assets", campaign.options.assetFolder, "Default: the game's own")->type_name("DIR");
    app.add_option_function<double>(
           "--sitting", [&](double minutes) { campaign.sittingSeconds = minutes * kMinute; },
           "The time played each day; default: 60")
        ->type_name("MINUTES")
        ->check(CLI::PositiveNumber);
    app.add_flag_callback(
        "--diary", [&] { campaign.diary = [](const std::string& line) { fmt::print("{}\n", line); }; },
        "Lists each thing gained and each order refused");
    // On a bad option, as on --help, this returns from main before a game is played.
    CLI11_PARSE(app, argc, argv);

    engine::SetConsoleLogLevel(engine::LogLevel::Warning);
    return Report(campaign) ? EXIT_SUCCESS : EXIT_FAILURE;
}
