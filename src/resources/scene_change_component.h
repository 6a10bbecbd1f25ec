#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/async/task.h"
#include "core/components/component.h"
#include "engine/scene/scene_loader.h"

namespace OrvModel {

/// Turns one of the engine's scene loads into a task. The root scene owns it for the length of the load; once
/// disposed, it leaves its parent, which can then take another.
class SceneChangeComponent : public Component {
public:
    /// Loads the scene in place of the present one.
    OrvTask<> ChangeSceneAsync(std::string_view sceneName);

    /// The progress in percent; 0 before a load.
    int Process() const;

    /// Completes the task at once.
    void Finish();

    void Update();

    /// Free for a loading screen to pace its progress with; the component does not read them.
    float deltaTime = 0;
    int lastProgress = 0;

private:
    void OnDispose() override;

    std::shared_ptr<const engine::SceneLoad> loadMapOperation;
    OrvTaskCompletionSource<> tcs;
};

namespace MapHelper {

/// Changes to the scene. A failure is logged, as is a second change while one is under way.
OrvVoid EnterMapAsync(std::string scemeName);

}  // namespace MapHelper
}  // namespace OrvModel
