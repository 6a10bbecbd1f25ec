#pragma once

#include <deque>
#include <memory>
#include <string_view>

namespace engine {

class Scene;
class Template;

/// The state of one asynchronous scene load, shared with whoever asked for it.
struct SceneLoad {
    /// From 0 to 1.
    float progress = 0;
    bool isDone = false;
};

/// Replaces the contents of the scene with those of `Scenes/<name>`. Loads may overlap; they finish in the
/// order in which they were asked for. Owned by the engine.
class SceneLoader {
public:
    explicit SceneLoader(Scene& scene) : scene_(scene) {}

    /// For the first scene, before any frame. Both throw when the scene is missing or malformed.
    void LoadNow(std::string_view name);
    std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name);

    /// Called at the start of each frame, when no callback is running.
    void Advance();

private:
    struct Pending {
        std::shared_ptr<const Template> contents;
        std::shared_ptr<SceneLoad> state;
    };

    Scene& scene_;
    std::deque<Pending> pending_;
};

SceneLoader& GetSceneLoader();

}  // namespace engine
