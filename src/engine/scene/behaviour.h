#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/handle.h"

namespace engine {

class Properties;
class SceneObject;
class Widget;

/// Names a running routine. 0 names none.
using RoutineId = std::uint64_t;

/// A piece of data and logic on a scene object, which owns it. The scene runs each callback in a guard that
/// logs what it throws. Instantiating an object copies its behaviours with their copy constructors (one that
/// has none starts afresh), so references to other objects of the tree are looked up in `OnAssembled`.
class Behaviour : public Tracked {
public:
    virtual ~Behaviour() = default;

    /// The object that this is on. Not available in the constructor.
    SceneObject& Owner() const { return *owner_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active with all its ancestors.
    bool IsRunning() const;

    /// Removes this from its object at the end of the frame. Twice is harmless.
    void Destroy();

    /// Calls `step` now and then once a frame, after the updates, until it returns false, it is stopped or
    /// this behaviour is destroyed.
    RoutineId StartRoutine(std::function<bool()> step);
    void StopRoutine(RoutineId routine);

    /// Takes the properties that a template gives this behaviour.
    virtual void Read(const Properties& /*properties*/) {}

    /// A cast for the walks that look at every behaviour of a canvas in every frame.
    virtual Widget* AsWidget() { return nullptr; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& original) : Tracked(original), enabled_(original.enabled_) {}

    /// The whole tree has been read or copied. Unlike the other callbacks, this also runs on stored
    /// templates.
    virtual void OnAssembled() {}
    /// It has come into the scene, whether its object is active or not.
    virtual void OnCreate() {}
    /// A copy has been instantiated as a child of its object.
    virtual void OnChildInstantiated() {}
    /// It has begun, or ceased, to be running.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first update; never inside the call that created or activated it.
    virtual void OnStart() {}
    // A behaviour that does not override these two is dropped from their passes.
    virtual void OnUpdate() { updates_ = false; }
    virtual void OnLateUpdate() { lateUpdates_ = false; }
    /// The application is quitting; nothing has been destroyed yet.
    virtual void OnQuit() {}
    /// It is about to be deleted. Its object, and handles to both, are still good.
    virtual void OnDestroyed() {}

private:
    friend class Scene;
    friend class SceneObject;

    enum class Stage : std::uint8_t { Assembling, Created, Started, Destroyed };
    using Copier = std::unique_ptr<Behaviour> (*)(const Behaviour&);

    /// Runs `OnEnable` or `OnDisable` if `IsRunning` has changed.
    void RefreshRunning();

    SceneObject* owner_ = nullptr;
    Copier copier_ = nullptr;
    Stage stage_ = Stage::Assembling;
    bool enabled_ = true;
    bool wasRunning_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
};

}  // namespace engine
