// How soon the login view shows after the start, and what each panel's first opening costs. Both are drawn
// in a real window, so they need a display; without one they say so and measure nothing.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include "app/launch.h"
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
constexpr double kMostLoginNanoseconds = 1e9;
constexpr double kMostPanelNanoseconds = 50e6;
constexpr int kStarts = 5;

/// From the start of the game, window and all, to the first frame that shows the login view's button. The
/// frames are paced at 60 a second, as in the game's own window.
void RunLogin(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const auto font = std::make_shared<platform::Font>();
        bench::Window window(font);
        auto engine = std::make_shared<engine::Engine*>(nullptr);
        Clock::time_point nextFrame = start;
        playtest::Options options;
        options.launch = [engine](engine::Engine& started) {
            *engine = &started;
            OrvModel::Launch(started);
        };
        options.afterFrame = [&] {
            window.Show(**engine);
            nextFrame = std::max(nextFrame + std::chrono::duration_cast<Clock::duration>(
                                                 Seconds(playtest::Driver::kFrameSeconds)),
                                 Clock::now());
            std::this_thread::sleep_until(nextFrame);
        };
        playtest::Driver driver(options);
        const bool isShown =
            driver.WaitFor([&] { return driver.Shown("UILogin/inGameBtn"); }, kLoginPatience);
        state.SetIterationTime(Seconds(Clock::now() - start).count());
        if (!isShown) {
            state.SkipWithError("the login view did not show");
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
        bench::Window window(font);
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
                          {{.title = "The login view after the start",
                            .ours = {.name = "from the start to the frame that shows it",
                                     .run = RunLogin,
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
