#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "platform/draw/offscreen.h"
#include "playtest/options.h"
#include "playtest/save_folder.h"

namespace playtest {

using EventArgument = std::variant<int, bool, std::string>;

/// Plays the real game without a window, on a simulated clock and through real pointer input. It hosts the
/// engine, so only one exists at a time; between its calls a test may reach into the game as any game code
/// does. Paths are those of `FindObject`. What cannot be done throws, with the reason.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr double kDefaultPatience = 30;

    /// Starts the game and runs its first frame.
    explicit Driver(Options options = {});
    ~Driver();

    // Time. When the game asks to quit, the run ends in order and no more frames pass.

    void Wait(double seconds);
    void Until(std::string_view path, double seconds = kDefaultPatience);
    /// Runs frames until `condition` holds; false when it does not within that time.
    bool WaitFor(const std::function<bool()>& condition, double seconds = kDefaultPatience);
    /// The simulated time since the driver was made.
    double Seconds() const { return static_cast<double>(frames_) * kFrameSeconds; }

    /// Calls `watcher` after every frame from now on, in place of the last one. It must not use the pointer.
    void WatchFrames(std::function<void()> watcher) { watcher_ = std::move(watcher); }

    // The pointer. Points are fractions of the screen, from its bottom left.

    void Tap(std::string_view path);
    /// Scrolls its lists first, and gives a panel that is still moving a moment to come to rest.
    void Tap(const engine::ObjectHandle& object);
    void TapLayer(int layer);
    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);

    // Looking. None of these runs a frame.

    engine::ObjectHandle Find(std::string_view path) const;
    /// False also for what does not exist.
    bool Shown(std::string_view path) const;
    /// The text of the object, or else the first one shown below it.
    std::string Text(std::string_view path) const;
    int CountLayer(int layer) const;
    /// Empty when there is none. It can still be asked after the game has quit.
    std::string Pref(std::string_view key) const;
    /// All roots for an empty path.
    std::string Tree(std::string_view path = {}) const;
    /// The only operation that rasterises anything.
    platform::Bitmap Shot();
    /// The number of errors and exceptions logged since the last call.
    int TakeErrors() { return errors_.exchange(0); }

    // The world around the game.

    void Raise(std::string_view event, const std::vector<EventArgument>& arguments = {});
    void SetNetwork(bool isOn);
    /// As when the player pulls at the window. In pixels.
    void Resize(engine::Vec2 size);
    engine::SimulatedDevice& Device() { return *device_; }
    engine::SimulatedClock& Clock() { return *clock_; }
    const Options& GetOptions() const { return options_; }

    bool IsRunning() const { return engine_.has_value(); }
    void RequireRunning() const;
    /// Ends the run in order, unless it has ended.
    void Quit();
    /// Quits and starts again on the same save, at noon of `date` if there is one.
    void Restart(std::optional<engine::Date> date = {});

private:
    void Start();
    void RunFrame();

    Options options_;
    std::atomic<int> errors_ = 0;
    engine::LogListener listener_;
    SaveFolder saveFolder_;
    std::shared_ptr<engine::SimulatedClock> clock_;
    std::shared_ptr<engine::SimulatedDevice> device_ = std::make_shared<engine::SimulatedDevice>();
    std::shared_ptr<platform::Font> font_ = std::make_shared<platform::Font>();
    std::uint64_t starts_ = 0;
    std::uint64_t frames_ = 0;
    std::function<void()> watcher_;

    std::optional<engine::Engine> engine_;
    std::optional<platform::Offscreen> screen_;
};

}  // namespace playtest
