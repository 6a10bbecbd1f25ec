#include "ui/framework/ui_base_component.h"

#include <utility>

#include "core/scene/reference_collector.h"
#include "ui/framework/ui.h"

namespace OrvModel {

void UIBaseComponent::Show() {
    Root()->SetActive(true);
}

void UIBaseComponent::Hide() {
    Root()->SetActive(false);
    // Each runs from a local, so that it may replace itself or hide the view again.
    if (const auto once = std::exchange(OnCloseOneTime, nullptr)) {
        once();
    }
    if (const auto always = OnClose) {
        always();
    }
}

engine::ObjectHandle UIBaseComponent::Root() const {
    return GetParent<UI>()->SceneObject;
}

engine::ObjectHandle UIBaseComponent::Part(std::string_view key) const {
    return SceneObjectHelper::Get(*Root(), key);
}

}  // namespace OrvModel
