/*
 * Reads scene templates and swaps them into the scene, either at once or through a queue that
 * `Advance` works off from the front. Reading happens when the load is requested; only the swap
 * waits.
 */
#include "engine/scene/scene_loader.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// A load takes two frames: in the first its contents are ready, in the second they are swapped in.
constexpr float kProgressWhenReady = 0.5F;

std::shared_ptr<const Template> ReadScene(std::string_view name) {
    const std::string path = "Scenes/" + std::string(name);
    // A scene found in a bundle takes precedence over the one in the assets.
    const auto bundled = AssetBundle::FindScene(path);
    return bundled ? bundled : GetAssets().Require<Template>(path);
}

}  // namespace

void SceneLoader::LoadNow(std::string_view name) {
    scene_.Replace(ReadScene(name)->Root());
}

std::shared_ptr<const SceneLoad> SceneLoader::LoadAsync(std::string_view name) {
    pending_.push_back({ReadScene(name), std::make_shared<SceneLoad>()});
    return pending_.back().state;
}

void SceneLoader::Advance() {
    if (pending_.empty()) {
        return;
    }
    // A copy, because it must outlive the `pop_front` and callbacks in `Replace` may queue further
    // loads. They still see a progress of 0.5.
    const Pending load = pending_.front();
    if (load.state->progress < kProgressWhenReady) {
        load.state->progress = kProgressWhenReady;
        return;
    }
    pending_.pop_front();
    scene_.Replace(load.contents->Root());
    *load.state = {.progress = 1, .isDone = true};
}

}  // namespace engine
