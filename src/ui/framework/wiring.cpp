#include "ui/framework/wiring.h"

#include <utility>

#include "engine/scene/scene.h"
#include "resources/assets_helper.h"

namespace OrvModel {

ButtonHandle BindButton(const engine::ObjectHandle& panel, std::string_view path,
                        std::function<void()> action) {
    const ButtonHandle button = panel->Find<engine::Button>(path);
    button->onClick.Add(std::move(action));
    return button;
}

void SetPicture(const ImageHandle& image, std::string_view path) {
    image->sprite = AssetsHelper::LoadSprite(path);
}

engine::ObjectHandle AddRow(const engine::ObjectHandle& rowTemplate, const engine::ObjectHandle& list) {
    const engine::ObjectHandle row = engine::GetScene().Instantiate(*rowTemplate, *list);
    row->SetActive(true);
    return row;
}

}  // namespace OrvModel
