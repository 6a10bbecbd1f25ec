#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "app/launch.h"
#include "app/table_preflight.h"
#include "data/config/table_error.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/quote.h"
#include "engine/device/clock.h"
#include "engine/engine.h"
#include "platform/asset_folder.h"
#include "platform/audio/mixer.h"
#include "platform/desktop_device.h"
#include "platform/screen_size.h"
#include "platform/window/window.h"

namespace {

constexpr int kExitBadUsage = 2;
constexpr const char* kLogFileName = "dravel.log";
constexpr const char* kIconPath = "Bundles/Art/icon";

struct Options {
    std::string saveFolder;
    std::string assetFolder;
    std::optional<engine::Vec2> size;
};

/// The save cannot be used. Unlike a faulty installation this can befall any player, who may have no terminal
/// to read it in.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The most of a message that reaches standard error or the error box: it may quote a file.
constexpr std::size_t kLongestMessage = 2000;

void Complain(std::string_view message) {
    fmt::print(stderr, "dravel: {}\n", engine::Bounded(message, kLongestMessage));
}

/// An error and its causes in one line, for standard error.
std::string OneLine(std::string described) {
    constexpr std::string_view kCause = "\n  caused by: ";
    for (std::size_t at = described.find(kCause); at != std::string::npos; at = described.find(kCause, at)) {
        described.replace(at, kCause.size(), ": ");
    }
    return described;
}

/// A folder's name that is given must name something: an empty one would quietly mean the default.
std::string NotEmpty(const std::string& name) {
    return name.empty() ? "the folder's name is empty" : "";
}

engine::Vec2 ParseWindowSize(const std::string& text) {
    const engine::Vec2 size = platform::ParseScreenSize(text);
    if (size.x < platform::kSmallestWindow.x || size.y < platform::kSmallestWindow.y) {
        throw std::invalid_argument(fmt::format("{} is smaller than the least the game lays out, {}x{}", text,
                                                platform::kSmallestWindow.x, platform::kSmallestWindow.y));
    }
    return size;
}

engine::Engine StartEngine(engine::EngineSettings settings) {
    try {
        return engine::Engine(std::move(settings));
    } catch (const engine::StartupError& error) {
        throw SaveError(error.what());
    }
}

void Play(const Options& options) {
    const std::string assetFolder = platform::FindAssetFolder(options.assetFolder);
    // Before anything is opened or written: without its tables the game would show an empty shop and save it.
    OrvModel::CheckTablesBeforeStart(assetFolder);
    const auto font = std::make_shared<platform::Font>();
    platform::Window window(options.size, font);

    const std::string saveFolder =
        options.saveFolder.empty() ? platform::UserDataFolder() : options.saveFolder;
    const auto mixer = std::make_shared<platform::BackgroundMixer>();
    engine::Engine run = StartEngine({.assetFolder = assetFolder,
                                      .saveFolder = saveFolder,
                                      .seed = std::random_device()(),
                                      .screenSize = window.ScreenSize(),
                                      .clock = std::make_shared<engine::SystemClock>(),
                                      .device = std::make_shared<platform::DesktopDevice>(),
                                      .audio = mixer,
                                      .font = font});
    // Only now that the save is ours and usable: a refused folder is left without a file added.
    engine::OpenLogFile(fmt::format("{}/{}", saveFolder, kLogFileName));
    OrvModel::Launch(run);
    // The sound and the icon can wait until the player sees the game.
    window.Run(run, [&] {
        mixer->Open();
        if (const auto icon = engine::GetAssets().Load<engine::Sprite>(kIconPath)) {
            window.SetIcon(*icon);
        }
    });
    run.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Dravel: raise hens, hatch chicks and run a fried-chicken shop.", "dravel");
    app.add_option("--save-dir", options.saveFolder,
                   "Where the save and the log are kept (default: your data folder)")
        ->type_name("DIR")
        ->check(NotEmpty);
    app.add_option("--assets", options.assetFolder, "The game's assets (default: found from the executable)")
        ->type_name("DIR")
        ->check(NotEmpty);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseWindowSize(text); },
           "The window's size (default: fits the desktop)")
        ->type_name("WxH");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        Complain(fmt::format("{} (see --help)", error.what()));
        return kExitBadUsage;
    }

    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const SaveError& error) {
        Complain(error.what());
        platform::ShowErrorBox(engine::Bounded(error.what(), kLongestMessage));
    } catch (const OrvModel::TableError&) {
        // Likely after an edit of the tables, which shows in a window whoever started the game.
        const std::string described = engine::Describe(std::current_exception());
        Complain(OneLine(described));
        platform::ShowErrorBox(engine::Bounded(described, kLongestMessage));
    } catch (...) {
        Complain(engine::Describe(std::current_exception()));
    }
    return EXIT_FAILURE;
}
