/*
 * Turns a command line into a run of the game and the outcome into an exit code. The command line
 * is parsed twice: first to learn the script's name, then again over the options from the script's
 * own first line, so that a value typed there replaces the script's. Only then is a driver made
 * and fed commands from the file or from standard input.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/screen_size.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/starts.h"
#include "playtest/words.h"

namespace {

// Marks errors in the options, while EXIT_FAILURE stands for a script that fails or cannot be
// read.
constexpr int kExitBadUsage = 2;
constexpr std::string_view kOptionsLine = "# options:";
constexpr std::string_view kStandardInput = "-";

// The callbacks run during a later parse and write through the reference, so `options` must live
// as long as `app` is used.
void AddOptions(CLI::App& app, playtest::Options& options) {
    const auto addText = [&](const char* name, const char* form, const char* help, auto take) {
        return app.add_option(name)->description(help)->type_name(form)->each(take)->take_all();
    };
    app.add_option("--seed", options.seed, "Of the game's random source")->type_name("N");
    app.add_option("--save-dir", options.saveFolder, "Default: a new, temporary save")->type_name("DIR");
    app.add_option("--assets", options.assetFolder, "Default: the game's own")->type_name("DIR");
    addText("--date", "YYYY-MM-DD", "The simulated day, which begins at noon",
            [&](const std::string& text) { options.date = playtest::ParseDate(text); });
    addText("--size", "WxH", "The screen",
            [&](const std::string& text) { options.size = platform::ParseScreenSize(text); });
    addText("--locale", "CODE", "The device's language",
            [&](const std::string& text) { options.locale = text; });
    app.add_flag("--offline", options.offline, "Starts without a network");
    // Options are taken in the order in which they are declared, so that a --pref overrides the start's own.
    addText("--start", "NAME", "A saved game to start from: settled, hens or built",
            [&](const std::string& name) { options.prefs = playtest::StartingFrom(name).prefs; });
    addText("--pref", "KEY=TEXT", "Stored before the game starts; may be repeated",
            [&](const std::string& text) {
                // Only the first equals sign divides: `a=b=c` stores `b=c` under `a`, and `a=`
                // stores an empty text.
                const std::size_t equals = text.find('=');
                if (equals == std::string::npos) {
                    throw playtest::Failure(fmt::format("'{}' is not of the form KEY=TEXT", text));
                }
                options.prefs.emplace_back(text.substr(0, equals), text.substr(equals + 1));
            });
}

/// The options that a script asks for on its first line.
playtest::Options OptionsOf(const std::string& file) {
    playtest::Options options;
    // A pipe can be read only once.
    if (!std::filesystem::is_regular_file(file)) {
        // A missing file ends here as well and is reported later by `Play`.
        return options;
    }
    std::ifstream script(file);
    if (std::string line; std::getline(script, line) && line.starts_with(kOptionsLine)) {
        // The parser takes a vector of arguments from its back, so `--seed 7 --offline` is handed
        // over as `--offline`, `7`, `--seed`.
        std::vector<std::string> lastFirst;
        for (const playtest::Word& word : playtest::SplitWords(line.substr(kOptionsLine.size()))) {
            lastFirst.insert(lastFirst.begin(), word.text);
        }
        // FILE is not declared here, so a stray word on that line is an error.
        CLI::App app;
        AddOptions(app, options);
        app.parse(lastFirst);
    }
    return options;
}

bool Play(const playtest::Options& options, const std::string& file) {
    if (file == kStandardInput) {
        playtest::Driver driver(options);
        return playtest::RunScript(driver, std::cin, std::cout, playtest::OnError::GoOn);
    }
    std::ifstream script(file);
    // On some systems a directory opens without an error, so the stream alone does not tell.
    if (!script || std::filesystem::is_directory(file)) {
        throw playtest::Failure(fmt::format("cannot read {}", file));
    }
    playtest::Driver driver(options);
    return playtest::RunScript(driver, script, std::cout, playtest::OnError::Stop);
}

}  // namespace

int main(int argc, char** argv) {
    playtest::Options options;
    std::string file;
    CLI::App app("Plays the game without a window, by the commands of docs/playtest.md.", "playtest");
    AddOptions(app, options);
    app.add_option("FILE", file, "The commands; - reads standard input")->required();
    try {
        app.parse(argc, argv);
        if (file != kStandardInput) {
            // Once more, on top of the script's own options.
            options = OptionsOf(file);
            app.parse(argc, argv);
        }
    } catch (const CLI::Success& request) {
        // A request for help is also a `std::exception`, so it must be caught before the handler
        // below.
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return kExitBadUsage;
    }

    try {
        return Play(options, file) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (...) {
        fmt::print(stderr, "playtest: {}\n", engine::Describe(std::current_exception()));
        return EXIT_FAILURE;
    }
}
