#pragma once

#include "engine/scene/camera.h"
#include "shop/unit/unit.h"

namespace OrvModel {

/// Keeps the main camera over a unit, at the height that it has. The shop has none: its camera is dragged.
class CameraComponent final : public Component {
public:
    void Awake() { mainCamera = engine::Camera::Main(); }
    void LateUpdate() { UpdatePosition(); }

    /// The camera stays where it is while there is none.
    Ref<OrvModel::Unit> Unit;

private:
    static constexpr float kDistanceBehind = 1;

    void UpdatePosition() const {
        if (Unit) {
            engine::SceneObject& camera = mainCamera->Owner();
            const engine::Vec3 followed = Unit->Position();
            camera.SetPosition({followed.x, camera.Position().y, followed.z - kDistanceBehind});
        }
    }

    engine::Handle<engine::Camera> mainCamera;
};

}  // namespace OrvModel
