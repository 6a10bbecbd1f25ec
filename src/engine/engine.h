#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/math.h"

namespace engine {

class AudioOutput;
class Clock;
class Device;
class FontMetrics;
struct DrawList;

/// The size that everything is laid out for.
inline constexpr Vec2 kDesignSize{720, 1280};

/// What a run is made from. Whatever is left empty is simulated, which gives an engine for tests.
struct EngineSettings {
    /// The built-in resource folder.
    std::string assetFolder;
    /// Where the preference store lives; empty keeps it in memory.
    std::string saveFolder;
    std::uint64_t seed = 1;
    Vec2 screenSize = kDesignSize;

    std::shared_ptr<Clock> clock;
    std::shared_ptr<Device> device;
    std::shared_ptr<AudioOutput> audio;
    std::shared_ptr<const FontMetrics> font;
};

/// One run of the game: it owns the scene, the assets and every other service, and runs the frames. Only one
/// exists at a time, on the main thread; while it does, the `Get...` function in each service's header
/// reaches that service. Whoever hosts it (the window, the playtest driver, a test) feeds the pointer and
/// calls `Step`.
class Engine {
public:
    /// Throws `StartupError` when the preference store cannot be used.
    explicit Engine(EngineSettings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that stands for this much time.
    void Step(double seconds);
    /// Replaces the contents of `list` with the picture of the scene as it is now.
    void Paint(DrawList& list);
    void SetScreenSize(Vec2 size);

    /// Whether the game has called `RequestQuit`.
    bool WantsToQuit() const;
    /// The orderly end of the run: the quit and destroy callbacks, then a last save. No frame may follow.
    void Quit();

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

bool IsEngineRunning();

/// The seconds that the current frame stands for: never 0, and at most a third of a second.
float FrameTime();
/// The sum of all frame times so far.
double TimeSinceStart();
/// The number of the current frame; 0 before the first.
std::uint64_t FrameNumber();

/// In pixels.
Vec2 ScreenSize();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Asks the host to end the run after this frame.
void RequestQuit();

/// The folders of the settings.
const std::string& AssetFolder();
const std::string& SaveFolder();

namespace detail {

std::size_t NewPerRunSlot();
void* PerRunObject(std::size_t slot, std::shared_ptr<void> (*make)());

/// The number of the running engine, counted from 1; 0 while none runs and while one is closing.
extern std::uint64_t runningEngine;

}  // namespace detail

/// The run's one `T`, value-initialised on first use and dropped with the engine, newest first. This is where
/// state lives that would otherwise be a mutable static, so that nothing carries over from one run to the
/// next.
template <class T>
T& PerRun() {
    static const std::size_t slot = detail::NewPerRunSlot();
    // Every raised event comes this way, so a thread remembers what it found for the run. An object lives as
    // long as its run, and a closing run is looked up afresh.
    thread_local std::uint64_t foundInRun = 0;
    thread_local T* found = nullptr;
    if (foundInRun != detail::runningEngine || foundInRun == 0) {
        found = static_cast<T*>(
            detail::PerRunObject(slot, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
        foundInRun = detail::runningEngine;
    }
    return *found;
}

}  // namespace engine
