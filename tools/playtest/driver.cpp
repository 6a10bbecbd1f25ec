/*
 * Runs the game in simulated time and plays its user. Time passes only in RunFrame, which steps
 * the engine by one fixed frame; waits, taps and drags are all built from such frames. The engine
 * may go away after any frame, when the game asks to quit, so code that runs frames checks
 * IsRunning or RequireRunning before it touches the game again. The save folder, clock and device
 * belong to the driver and outlast each engine, which is how a restart finds the old save.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "core/events/event_system.h"
#include "engine/device/pointer.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/asset_folder.h"
#include "playtest/aim.h"
#include "playtest/objects.h"

namespace playtest {
namespace {

using engine::ObjectHandle;
using engine::Vec2;

/// Longer than any panel takes to open or close.
constexpr double kSettleSeconds = 1;
constexpr double kLongestWait = 1e9;
constexpr std::size_t kMostEventArguments = 3;

std::int64_t FramesIn(double seconds) {
    // Written as a negation so that NaN is refused too, since every comparison with it is false.
    if (!(seconds >= 0 && seconds <= kLongestWait)) {
        throw Failure(fmt::format("{} is not a length of time", seconds));
    }
    // Rounds to the nearest frame; less than half a frame becomes none.
    return std::llround(seconds / Driver::kFrameSeconds);
}

// Depth first, the object's own text before its children's. A hidden child is skipped with all
// below it, but the object itself is not checked.
const engine::Text* FirstShownText(const engine::SceneObject& object) {
    const engine::Text* text = object.TryGet<engine::Text>();
    for (const engine::SceneObject& child : object.Children()) {
        if (text == nullptr && child.IsActive()) {
            text = FirstShownText(child);
        }
    }
    return text;
}

/// Handlers want their very types, so the arguments are unpacked one by one.
template <class... Unpacked>
void RaiseWith(std::string_view event, std::span<const EventArgument> rest, const Unpacked&... unpacked) {
    if (rest.empty()) {
        OrvModel::Game::EventSystem().Run(event, unpacked...);
    } else if constexpr (sizeof...(Unpacked) < kMostEventArguments) {
        std::visit([&](const auto& next) { RaiseWith(event, rest.subspan(1), unpacked..., next); },
                   rest.front());
    } else {
        throw Failure(fmt::format("an event has at most {} arguments", kMostEventArguments));
    }
}

}  // namespace

Driver::Driver(Options options)
    : options_(std::move(options)),
      listener_([this](engine::LogLevel level, std::string_view) {
          errors_ += level >= engine::LogLevel::Error ? 1 : 0;
      }),
      saveFolder_(options_.saveFolder),
      clock_(std::make_shared<engine::SimulatedClock>(options_.date)) {
    options_.assetFolder = platform::FindAssetFolder(options_.assetFolder);
    device_->language = options_.locale;
    SetNetwork(!options_.offline);
    if (!options_.prefs.empty()) {
        // Written to the folder before Start, so that the game finds these values when it first
        // loads its preferences.
        engine::Preferences store(saveFolder_.Path());
        for (const auto& [key, text] : options_.prefs) {
            store.SetString(key, text);
        }
        store.Save();
    }
    Start();
}

Driver::~Driver() {
    Quit();
}

void Driver::Wait(double seconds) {
    // The condition never holds, so this runs the full time. If the game quits meanwhile it
    // returns early and does not throw.
    WaitFor([] { return false; }, seconds);
}

void Driver::Until(std::string_view path, double seconds) {
    if (!WaitFor([&] { return Shown(path); }, seconds)) {
        // WaitFor returns false both when the time is up and when the game has quit; this tells
        // the two apart.
        RequireRunning();
        throw Failure(fmt::format("{} is not shown after {} s", path, seconds));
    }
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds means
    // one test and no frame.
    for (std::int64_t framesLeft = FramesIn(seconds); IsRunning(); --framesLeft) {
        if (condition()) {
            return true;
        }
        if (framesLeft == 0) {
            break;
        }
        RunFrame();
    }
    return false;
}

void Driver::Tap(std::string_view path) {
    Tap(Find(path));
}

void Driver::Tap(const ObjectHandle& object) {
    RequireRunning();
    std::optional<Aim> aim;
    const auto isSettled = [&] {
        if (!object->IsActiveInScene()) {
            // Thrown out of the wait at once: a hidden object is not given time to appear, which
            // is what Until is for.
            throw Failure(object->Path() + " is hidden");
        }
        engine::ScrollIntoView(*object);
        // Keeps the aim of the previous frame for comparison. The first test has none, so a widget
        // needs at least two tests, a frame apart, to count as still.
        const std::optional<Aim> before = std::exchange(aim, AimAt(*object));
        // What walks about the shop never comes to rest.
        const bool isStill = object->GetRect() == nullptr || (before && before->box == aim->box);
        return isStill && aim->obstacle.empty();
    };
    // The result is ignored on purpose of what follows: the last aim decides. A widget that is
    // still moving when the time is up gets tapped if nothing covers it.
    WaitFor(isSettled, kSettleSeconds);
    RequireRunning();
    if (!aim->obstacle.empty()) {
        throw Failure(fmt::format("{} {}", object->Path(), aim->obstacle));
    }
    // Aims are in pixels, while TapAt and Drag take fractions of the screen.
    TapAt(aim->Point() / options_.size);
}

void Driver::TapLayer(int layer) {
    RequireRunning();
    const std::optional<Vec2> point = AimAtLayer(layer);
    if (!point) {
        throw Failure(fmt::format("no uncovered object of layer {} is on the screen", layer));
    }
    TapAt(*point / options_.size);
}

void Driver::TapAt(Vec2 point) {
    // With equal points and no time there are no moves, only a frame for the press and one for the
    // release.
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    RequireRunning();
    if (const engine::Box screen{Vec2(0), Vec2(1)}; !screen.Contains(from) || !screen.Contains(to)) {
        throw Failure("points are fractions of the screen, from 0 to 1");
    }
    // Different points get at least one move even in 0 seconds, or the pointer would be released
    // somewhere it never went.
    const std::int64_t moves = std::max<std::int64_t>(FramesIn(seconds), from == to ? 0 : 1);
    engine::GetPointer().QueuePress(from * options_.size);
    RunFrame();
    for (std::int64_t move = 1; move <= moves && IsRunning(); ++move) {
        // With four moves the shares are 0.25, 0.5, 0.75 and 1, so the last move ends exactly at
        // the target.
        const float share = static_cast<float>(move) / static_cast<float>(moves);
        engine::GetPointer().QueueMove((from + (to - from) * share) * options_.size);
        RunFrame();
    }
    if (IsRunning()) {
        engine::GetPointer().QueueRelease(to * options_.size);
        RunFrame();
    }
}

ObjectHandle Driver::Find(std::string_view path) const {
    RequireRunning();
    return FindObject(path);
}

bool Driver::Shown(std::string_view path) const {
    // Find throws once the game has quit; here that simply counts as not shown.
    const ObjectHandle object = IsRunning() ? Find(path) : nullptr;
    return object && object->IsActiveInScene();
}

std::string Driver::Text(std::string_view path) const {
    const engine::Text* text = FirstShownText(*Find(path));
    if (text == nullptr) {
        throw Failure(fmt::format("{} has no text", path));
    }
    return text->text;
}

int Driver::CountLayer(int layer) const {
    RequireRunning();
    return static_cast<int>(ObjectsOnLayer(layer).size());
}

std::string Driver::Pref(std::string_view key) const {
    const auto value =
        IsRunning() ? engine::GetPreferences().Find(key) : engine::Preferences(saveFolder_.Path()).Find(key);
    return value ? std::visit([](const auto& stored) { return fmt::format("{}", stored); }, *value) : "";
}

std::string Driver::Tree(std::string_view path) const {
    RequireRunning();
    if (!path.empty()) {
        return DescribeTree(*Find(path));
    }
    std::string lines;
    for (const engine::SceneObject& root : engine::GetScene().Roots()) {
        lines += DescribeTree(root);
    }
    return lines;
}

platform::Bitmap Driver::Shot() {
    RequireRunning();
    // Made for the first shot and kept for later ones, until Resize or Quit drops it.
    if (!screen_) {
        screen_.emplace(options_.size, font_);
    }
    engine::DrawList list;
    engine_->Paint(list);
    return screen_->Draw(list);
}

void Driver::Raise(std::string_view event, const std::vector<EventArgument>& arguments) {
    RequireRunning();
    RaiseWith(event, arguments);
}

void Driver::Resize(engine::Vec2 size) {
    RequireRunning();
    // Kept in the options as well, because taps are scaled by it and the next start uses it.
    options_.size = size;
    engine_->SetScreenSize(size);
    screen_.reset();
}

void Driver::SetNetwork(bool isOn) {
    device_->reachability = isOn ? engine::Reachability::LocalNetwork : engine::Reachability::None;
}

// Can be called again without effect, as the destructor does after a game that has already quit.
void Driver::Quit() {
    screen_.reset();
    if (engine_) {
        engine_->Quit();
        engine_.reset();
    }
}

void Driver::Restart(std::optional<engine::Date> date) {
    Quit();
    if (date) {
        clock_->SetToNoon(*date);
    }
    Start();
}

void Driver::Start() {
    // A seed of its own for each start, or every day would bring the same luck.
    constexpr std::uint64_t kSeedStride = std::uint64_t{1} << 32;
    // Start n adds n * 2^32, so runs whose seeds are below 2^32 do not share a seed by way of a
    // restart.
    engine_.emplace(engine::EngineSettings{.assetFolder = options_.assetFolder,
                                           .saveFolder = saveFolder_.Path(),
                                           .seed = options_.seed + kSeedStride * starts_++,
                                           .screenSize = options_.size,
                                           .clock = clock_,
                                           .device = device_,
                                           .font = font_});
    options_.launch(*engine_);
    // One frame runs here, so the constructor and Restart return with a game that has already
    // taken its first step.
    RunFrame();
}

void Driver::RunFrame() {
    engine_->Step(kFrameSeconds);
    ++frames_;
    if (options_.afterFrame) {
        options_.afterFrame();
    }
    if (engine_->WantsToQuit()) {
        // Destroys the engine in the middle of a caller's loop. The watcher is left out then, as
        // there is no game to look at.
        Quit();
    } else if (watcher_) {
        watcher_();
    }
}

void Driver::RequireRunning() const {
    if (!IsRunning()) {
        throw Failure("the game has quit");
    }
}

}  // namespace playtest
