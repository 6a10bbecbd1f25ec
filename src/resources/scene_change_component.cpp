/*
 * Waits for a scene load by polling it. `ChangeSceneAsync` keeps the engine's load and hands out a
 * task, and `Update` completes that task once the load is done. `EnterMapAsync` awaits it on a
 * component that it adds to the root scene and disposes afterwards.
 */
#include "resources/scene_change_component.h"

#include "core/components/entity.h"

namespace OrvModel {

OrvTask<> SceneChangeComponent::ChangeSceneAsync(std::string_view sceneName) {
    tcs = {};
    loadMapOperation = engine::GetSceneLoader().LoadAsync(sceneName);
    return tcs.Task();
}

int SceneChangeComponent::Process() const {
    constexpr float kPercent = 100;
    // The cast cuts off the fraction, so 0.999 gives 99, and 100 appears only at full progress.
    return loadMapOperation ? static_cast<int>(loadMapOperation->progress * kPercent) : 0;
}

void SceneChangeComponent::Finish() {
    tcs.SetResult();
}

void SceneChangeComponent::Update() {
    if (loadMapOperation && loadMapOperation->isDone) {
        // `Try`, because `Finish` may have completed the task already, and updates go on after
        // completion.
        tcs.TrySetResult();
    }
}

void SceneChangeComponent::OnDispose() {
    // Frees a routine that still waits, and leaves nothing for the next life of a pooled one.
    tcs = {};
    loadMapOperation.reset();
    if (const auto parent = Entity()) {
        parent->RemoveComponent<SceneChangeComponent>();
    }
}

OrvVoid MapHelper::EnterMapAsync(std::string scemeName) {
    const auto change = Game::Scene().AddComponent<SceneChangeComponent>();
    try {
        const OrvTask<> loaded = change->ChangeSceneAsync(scemeName);
        co_await loaded;
    } catch (const std::exception& error) {
        Log::Error(error);
    }
    change->Dispose();
}

}  // namespace OrvModel
