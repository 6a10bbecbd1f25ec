#include "ui/helpers/screen_placing.h"

#include "core/components/entity.h"
#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "ui/framework/ui_component.h"

namespace OrvModel::UnitFactory {
namespace {

struct Placing {
    /// The camera of the views.
    engine::Handle<engine::Camera> zl_camera;
};

const engine::Camera& ViewCamera() {
    auto& camera = engine::PerRun<Placing>().zl_camera;
    if (!camera) {
        camera = Game::Scene().GetComponent<UIComponent>()->ViewCamera->Get<engine::Camera>();
    }
    return *camera;
}

}  // namespace

engine::Vec3 WorldPointToUILocalPoint(engine::Vec3 point, const engine::SceneObject& obj) {
    const engine::ObjectHandle parent = obj.Parent();
    if (!parent) {
        return engine::Vec3(0);
    }
    const engine::Vec2 onScreen = engine::Camera::Main()->WorldToScreen(point);
    const engine::Vec3 local = parent->WorldToLocal(ViewCamera().ScreenToWorld(onScreen));
    return {local.x, local.y, 0};
}

void ShowTowerUpgrade(engine::Vec3 point, engine::SceneObject& obj) {
    obj.SetLocalPosition(WorldPointToUILocalPoint(point, obj));
}

}  // namespace OrvModel::UnitFactory
