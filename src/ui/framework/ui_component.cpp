#include "ui/framework/ui_component.h"

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"

namespace OrvModel {

void UIComponent::Awake() {
    ViewCamera = Global()->Find("UICamera");
}

void UIComponent::Add(const std::shared_ptr<UI>& ui) {
    const engine::ObjectHandle root = Ref<UI>(ui)->SceneObject;
    root->Get<engine::Canvas>()->camera = ViewCamera->Get<engine::Camera>();
    uis.Add(ui, this);
    root->KeepAcrossLoads();
}

}  // namespace OrvModel
