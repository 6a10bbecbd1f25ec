/*
 * Runs one engine at a time and opens its services to the rest of the program through free
 * functions. The constructor builds the services in a single struct and publishes it as `current`,
 * which the accessors read through `Current`. `Step` advances the game by one frame, and `Paint`
 * then fills a draw list from the resulting state. Objects that live as long as one run are made
 * on first use and dropped before the services go.
 */
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/behaviour_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/device/clock.h"
#include "engine/device/device.h"
#include "engine/device/pointer.h"
#include "engine/device/preferences.h"
#include "engine/draw/font_metrics.h"
#include "engine/draw/world_drawing.h"
#include "engine/rig/animation_controller.h"
#include "engine/rig/rig.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/widget_system.h"

namespace engine {
namespace {

constexpr double kShortestFrame = 1e-5;
constexpr double kLongestFrame = 1.0 / 3;
constexpr int kDefaultFrameRate = 30;

// Fills in only the parts the caller left null, so that the accessors can dereference them without
// a check.
EngineSettings WithDefaults(EngineSettings settings) {
    if (!settings.clock) {
        settings.clock = std::make_shared<SimulatedClock>();
    }
    if (!settings.device) {
        settings.device = std::make_shared<SimulatedDevice>();
    }
    if (!settings.audio) {
        settings.audio = std::make_shared<AudioOutput>();
    }
    if (!settings.font) {
        settings.font = std::make_shared<FontMetrics>();
    }
    return settings;
}

void RegisterBuiltInBehaviours(BehaviourRegistry& registry) {
    registry.Add<AnimationController>("AnimationController");
    registry.Add<AudioListener>("AudioListener");
    registry.Add<Camera>("Camera");
    registry.Add<Collider>("Collider");
    registry.Add<Rig>("Rig");
    registry.Add<WorldSprite>("Sprite");
    WidgetSystem::RegisterBehaviours(registry);
}

/// The objects behind `PerRun`.
class PerRunObjects {
public:
    void* Get(std::size_t slot, std::shared_ptr<void> (*make)()) {
        return slot < bySlot_.size() && bySlot_[slot] ? bySlot_[slot].get() : Make(slot, make);
    }

    // Drops the newest first, since an object may use those its constructor asked for: they were
    // finished, and so listed, before it. The loop tests the list afresh each time, so an object
    // made by a destructor during the drop goes too.
    void DropAll() {
        while (!creationOrder_.empty()) {
            const std::shared_ptr<void> newest = std::move(bySlot_[creationOrder_.back()]);
            creationOrder_.pop_back();
        }
    }

private:
    /// Out of line, so that the lookup, which every raised event goes through, stays a few instructions.
    [[gnu::noinline]] void* Make(std::size_t slot, std::shared_ptr<void> (*make)()) {
        // Made first: its constructor may ask for other objects.
        std::shared_ptr<void> object = make();
        // Never shrinks the list, which a nested call may have grown. If the constructor for slot
        // 2 asks for slot 5, the size is already 6 here and stays 6.
        bySlot_.resize(std::max(bySlot_.size(), slot + 1));
        bySlot_[slot] = std::move(object);
        creationOrder_.push_back(slot);
        return bySlot_[slot].get();
    }

    std::vector<std::shared_ptr<void>> bySlot_;
    std::vector<std::size_t> creationOrder_;
};

}  // namespace

// The order of the members matters, as they are built from top to bottom: the settings come before
// the preferences, random numbers and assets that read them, the behaviours before the assets, and
// the scene before its loader.
struct Engine::Services {
    explicit Services(EngineSettings given) : settings(WithDefaults(std::move(given))) {}

    EngineSettings settings;
    Preferences preferences{settings.saveFolder};
    Random random{settings.seed};
    Pointer pointer;
    BehaviourRegistry behaviours;
    Assets assets{FilesInFolder(settings.assetFolder), behaviours};
    Scene scene;
    SceneLoader sceneLoader{scene};
    TweenPlayer tweens;
    WorldPainter worldPainter;
    WidgetSystem widgets;
    PerRunObjects perRun;

    float frameTime = 1.0F / kDefaultFrameRate;
    double timeSinceStart = 0;
    std::uint64_t frameNumber = 0;
    int targetFrameRate = kDefaultFrameRate;
    bool wantsToQuit = false;
};

namespace {

Engine::Services* current = nullptr;
std::uint64_t enginesStarted = 0;

Engine::Services& Current() {
    if (current == nullptr) {
        throw std::logic_error("no engine is running");
    }
    return *current;
}

}  // namespace

Engine::Engine(EngineSettings settings) {
    if (current != nullptr) {
        throw std::logic_error("an engine is already running");
    }
    services_ = std::make_unique<Services>(std::move(settings));
    RegisterBuiltInBehaviours(services_->behaviours);
    // Published only when everything is built. If a service throws, for example because the save
    // file is locked, `current` stays null and another engine can still be started.
    current = services_.get();
    detail::runningEngine = ++enginesStarted;
}

Engine::~Engine() {
    detail::runningEngine = 0;
    // While the services can still be reached by the destructors of the game's state.
    services_->perRun.DropAll();
    // The services are destroyed after this body, so in their destructors `IsEngineRunning` is
    // already false and the accessors throw.
    current = nullptr;
}

void Engine::Step(double seconds) {
    Services& run = *services_;
    run.settings.clock->OnFrame(seconds);
    // The clock gets the real seconds, the game a limited number. After a pause of 5 seconds the
    // game moves on by a third of a second, and a step of 0 still counts as 0.00001, so the frame
    // time is never zero.
    run.frameTime = static_cast<float>(std::clamp(seconds, kShortestFrame, kLongestFrame));
    run.timeSinceStart += run.frameTime;
    ++run.frameNumber;

    run.scene.BeginFrame();
    run.sceneLoader.Advance();
    run.pointer.BeginFrame();
    run.scene.StartBehaviours();
    // Comes after `StartBehaviours`, so that input reaches behaviours that have started, and
    // before `Update`, which can respond to it in the same frame.
    run.widgets.RoutePointer(run.pointer);
    run.scene.Update();
    run.tweens.Advance(run.frameTime);
    // Once more, so that nothing that appeared in this frame is drawn before it has started.
    run.scene.StartBehaviours();
    run.scene.LateUpdate();
    run.scene.DeleteDestroyed();
    run.widgets.LayOutCanvases();
    // Measured in game time, which runs slower than real time when frames exceed a third of a
    // second. At one frame per second, a retry comes about every three frames.
    run.preferences.KeepSaving(run.timeSinceStart);
}

void Engine::Paint(DrawList& list) {
    // Set before anything is added, because `AddSprite` leaves out what lies outside this size.
    // The world is painted before the widgets, which therefore cover it.
    list.size = ScreenSize();
    list.draws.clear();
    services_->worldPainter.Paint(services_->scene, list);
    services_->widgets.Paint(list);
}

void Engine::SetScreenSize(Vec2 size) {
    services_->settings.screenSize = {std::max(size.x, 1.0F), std::max(size.y, 1.0F)};
    // Lays out at once, so that a `Paint` before the next `Step` already fits the new size.
    services_->widgets.LayOutCanvases();
}

bool Engine::WantsToQuit() const {
    return services_->wantsToQuit;
}

void Engine::Quit() {
    // The scene quits first, so that values its behaviours set while quitting are still part of
    // the save.
    services_->scene.Quit();
    services_->preferences.Save();
}

bool IsEngineRunning() {
    return current != nullptr;
}

float FrameTime() {
    return Current().frameTime;
}

double TimeSinceStart() {
    return Current().timeSinceStart;
}

std::uint64_t FrameNumber() {
    return Current().frameNumber;
}

Vec2 ScreenSize() {
    return Current().settings.screenSize;
}

int TargetFrameRate() {
    return Current().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Current().targetFrameRate = std::max(framesPerSecond, 1);
}

void RequestQuit() {
    Current().wantsToQuit = true;
}

const std::string& AssetFolder() {
    return Current().settings.assetFolder;
}

const std::string& SaveFolder() {
    return Current().settings.saveFolder;
}

Assets& GetAssets() {
    return Current().assets;
}

AudioOutput& GetAudioOutput() {
    return *Current().settings.audio;
}

BehaviourRegistry& GetBehaviourRegistry() {
    return Current().behaviours;
}

Clock& GetClock() {
    return *Current().settings.clock;
}

Device& GetDevice() {
    return *Current().settings.device;
}

const FontMetrics& GetFontMetrics() {
    return *Current().settings.font;
}

Pointer& GetPointer() {
    return Current().pointer;
}

Preferences& GetPreferences() {
    return Current().preferences;
}

Random& GetRandom() {
    return Current().random;
}

Scene& GetScene() {
    return Current().scene;
}

SceneLoader& GetSceneLoader() {
    return Current().sceneLoader;
}

TweenPlayer& GetTweenPlayer() {
    return Current().tweens;
}

WidgetSystem& GetWidgetSystem() {
    return Current().widgets;
}

// 0 while no engine runs. Each engine gets a number of its own, counting from 1, so what belongs
// to an earlier run can be told apart.
std::uint64_t detail::runningEngine = 0;

// Slots are numbered once for the whole process and not reused. The same slot serves every later
// engine, each of which holds its own object there.
std::size_t detail::NewPerRunSlot() {
    static std::size_t slots = 0;
    return slots++;
}

void* detail::PerRunObject(std::size_t slot, std::shared_ptr<void> (*make)()) {
    return Current().perRun.Get(slot, make);
}

}  // namespace engine
