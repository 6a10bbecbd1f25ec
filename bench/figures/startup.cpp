// How soon the login view shows after the start of a fresh game process, and what each panel's first opening
// costs. Both are drawn in a real window, so they need a display; without one they say so and measure
// nothing. A window that will not open fails its figure.

#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "harness/figure.h"
#include "harness/shop.h"
#include "harness/window.h"
#include "playtest/starts.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::size_t kFullField = 130;
constexpr double kLoginPatience = 10;
constexpr double kPanelPatience = 2;
/// For the shop to settle after the login view before a panel is opened.
constexpr double kSettleSeconds = 1;
constexpr double kMostFirstLoginNanoseconds = 1e9;
constexpr double kMostLoginNanoseconds = 0.5e9;
constexpr double kMostPanelNanoseconds = 50e6;
constexpr int kStarts = 5;

/// What the game's window logs once its first frame is on the screen. That frame shows the login view.
constexpr std::string_view kFirstFrameLine = "the first frame is on the screen";

/// A folder of its own under the temporary one, removed with all in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dravel-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The environment of this process, with the game's cache in `cacheFolder`. The shaders that the system
/// keeps in the user's cache stay where they are: they belong to the machine, not to the game.
std::vector<std::string> GameEnvironment(const std::filesystem::path& cacheFolder) {
    std::vector<std::string> environment;
    bool hasShaderCache = false;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text = *variable;
        hasShaderCache = hasShaderCache || text.starts_with("MESA_SHADER_CACHE_DIR=");
        if (!text.starts_with("XDG_CACHE_HOME=")) {
            environment.emplace_back(text);
        }
    }
    if (!hasShaderCache) {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const char* home = std::getenv("HOME");
        if (cache != nullptr && *cache != '\0') {
            environment.push_back(fmt::format("MESA_SHADER_CACHE_DIR={}/mesa_shader_cache", cache));
        } else if (home != nullptr) {
            environment.push_back(fmt::format("MESA_SHADER_CACHE_DIR={}/.cache/mesa_shader_cache", home));
        }
    }
    environment.push_back("XDG_CACHE_HOME=" + cacheFolder.string());
    return environment;
}

/// Starts a fresh game on a new save and returns the seconds from its start to its first frame, or throws
/// with what went wrong, such as a window that would not open.
double TimeStart(const std::filesystem::path& cacheFolder) {
    const TemporaryFolder save;
    const std::string program = DRAVEL_GAME;
    const std::string saveFolder = save.Path().string();
    const std::string assetFolder = DRAVEL_SOURCE_DIR "/assets";
    std::vector<std::string> arguments{program, "--save-dir", saveFolder, "--assets", assetFolder};
    std::vector<std::string> environment = GameEnvironment(cacheFolder);
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (std::string& text : texts) {
            result.push_back(text.data());
        }
        result.push_back(nullptr);
        return result;
    };
    std::vector<char*> argumentPointers = pointers(arguments);
    std::vector<char*> environmentPointers = pointers(environment);

    int errors[2];
    if (pipe(errors) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, errors[0]);
    posix_spawn_file_actions_addclose(&actions, errors[1]);

    const Clock::time_point start = Clock::now();
    pid_t game = 0;
    const int spawned = posix_spawn(&game, program.c_str(), &actions, nullptr, argumentPointers.data(),
                                    environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(errors[1]);
    if (spawned != 0) {
        close(errors[0]);
        throw std::runtime_error(fmt::format("cannot start {}", program));
    }

    // Reads what the game writes to standard error until the line shows, the game ends, or patience runs out.
    std::string written;
    std::optional<Clock::time_point> shown;
    const Clock::time_point deadline =
        start + std::chrono::duration_cast<Clock::duration>(Seconds(kLoginPatience));
    while (!shown && Clock::now() < deadline) {
        pollfd wait{.fd = errors[0], .events = POLLIN, .revents = 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(&wait, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 1))) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t count = read(errors[0], buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        written.append(buffer, static_cast<std::size_t>(count));
        if (written.find(kFirstFrameLine) != std::string::npos) {
            shown = Clock::now();
        }
    }
    kill(game, SIGTERM);
    close(errors[0]);
    int status = 0;
    waitpid(game, &status, 0);
    if (!shown) {
        const std::size_t lastLine = written.rfind('\n', written.size() >= 2 ? written.size() - 2 : 0);
        const std::string said =
            written.empty() ? "nothing" : written.substr(lastLine == std::string::npos ? 0 : lastLine + 1);
        throw std::runtime_error(
            fmt::format("the game showed no frame within {} s; it said: {}", kLoginPatience, said));
    }
    return Seconds(*shown - start).count();
}

/// The first start after the build: the game's cache is empty, so it makes everything it shows.
void RunFirstStart(benchmark::State& state) {
    for (auto _ : state) {
        try {
            const TemporaryFolder cache;
            state.SetIterationTime(TimeStart(cache.Path()));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

/// Later starts, which find in the cache what the first one left there.
void RunWarmStart(benchmark::State& state) {
    static std::optional<TemporaryFolder> cache;
    for (auto _ : state) {
        try {
            if (!cache) {
                cache.emplace();
                TimeStart(cache->Path());
            }
            state.SetIterationTime(TimeStart(cache->Path()));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

/// The panels of the main view, by the button that opens each and the view that it shows.
struct Panel {
    std::string_view title;
    std::string_view button;
    std::string_view view;
};

constexpr Panel kPanels[] = {
    {"settings", "UIGame/setBtn", "UIGame/SetView"},
    {"buildings", "UIGame/zhuangShiBtn", "UIGame/ZhuanShiView"},
    {"recipes", "UIGame/caiDanBtn", "UIGame/MenuView"},
    {"blind boxes", "UIGame/shopBtn", "UIGame/ShopView"},
    {"staff", "UIGame/yuanGongBtn", "UIGame/YuanGongView"},
    {"task", "UIGame/minObj", "UIGame/maxObjBtn"},
};

/// From the press on the button to the first frame that shows the panel: the logic of those frames, and
/// painting and drawing them into the window with whatever is rasterised and uploaded for them. Every frame
/// is shown, but showing it is left out of the time: it costs the same in every frame, and the frame figure
/// weighs it against SDL alone.
template <std::size_t Index>
void RunPanel(benchmark::State& state) {
    const Panel& panel = kPanels[Index];
    for (auto _ : state) {
        const auto font = std::make_shared<platform::Font>();
        std::optional<bench::Window> opened;
        try {
            opened.emplace(font);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        bench::Window& window = *opened;
        auto engine = std::make_shared<engine::Engine*>(nullptr);
        playtest::Options options = bench::BuiltShop(kFullField, engine);
        Clock::time_point shown = Clock::now();
        double busySeconds = 0;
        int frames = 0;
        options.afterFrame = [&] {
            window.Draw(**engine);
            busySeconds += Seconds(Clock::now() - shown).count();
            ++frames;
            window.Present();
            shown = Clock::now();
        };
        playtest::Driver driver(options);
        playtest::EnterShop(driver);
        driver.Wait(kSettleSeconds);

        busySeconds = 0;
        frames = 0;
        shown = Clock::now();
        driver.Tap(panel.button);
        const bool isShown = driver.WaitFor([&] { return driver.Shown(panel.view); }, kPanelPatience);
        state.SetIterationTime(busySeconds);
        state.counters["frames"] = frames;
        if (!isShown) {
            state.SkipWithError("the panel did not open");
        }
    }
}

template <std::size_t Index>
bench::Figure PanelFigure() {
    return {.title = fmt::format("The first opening of the {} panel", kPanels[Index].title),
            .ours = {.name = "from the press to the frame that shows it",
                     .run = RunPanel<Index>,
                     .manualTime = true,
                     .runs = kStarts},
            .target = kMostPanelNanoseconds};
}

}  // namespace

int main(int argc, char** argv) {
    engine::SetConsoleLogLevel(engine::LogLevel::Warning);
    if (const std::optional<std::string> reason = bench::NoDisplay()) {
        fmt::print("The login view and the panels\n  skipped: {}\n\n", *reason);
        return 0;
    }
    return bench::Compare(argc, argv,
                          {{.title = "The login view on the first start after the build",
                            .ours = {.name = "from its start to the frame that shows it",
                                     .run = RunFirstStart,
                                     .manualTime = true,
                                     .runs = 1},
                            .target = kMostFirstLoginNanoseconds},
                           {.title = "The login view after the start, the median of five",
                            .ours = {.name = "from its start to the frame that shows it",
                                     .run = RunWarmStart,
                                     .manualTime = true,
                                     .runs = kStarts},
                            .target = kMostLoginNanoseconds},
                           PanelFigure<0>(),
                           PanelFigure<1>(),
                           PanelFigure<2>(),
                           PanelFigure<3>(),
                           PanelFigure<4>(),
                           PanelFigure<5>()});
}
