#include "ui/framework/ui.h"

#include "ui/framework/layer_names.h"

namespace OrvModel {

void UI::Awake(const std::string& name, const engine::ObjectHandle& sceneObject) {
    children.Clear();
    sceneObject->Add<ComponentView>()->Component = this;
    sceneObject->SetLayer(LayerNames::GetLayerInt(LayerNames::UI));
    SceneObject = sceneObject;
    Name = name;
}

Ref<UI> UI::Get(std::string_view name) {
    if (Ref<UI> known = children.Get(name)) {
        return known;
    }
    const engine::ObjectHandle part = SceneObject->Find(name);
    if (!part) {
        return nullptr;
    }
    const auto child = ComponentFactory::Create<UI>(FromPool::Yes, std::string(name), part);
    Add(child);
    return child;
}

void UI::OnDispose() {
    OrvModel::Entity::OnDispose();
    children.Clear();
    if (SceneObject) {
        SceneObject->Destroy();
    }
}

}  // namespace OrvModel
