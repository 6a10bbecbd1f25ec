#include "ui/framework/ui_game_factory.h"

#include <exception>
#include <string>

#include "core/log/log.h"
#include "resources/asset_path_util.h"
#include "resources/assets_helper.h"
#include "ui/framework/ui_component.h"

namespace OrvModel {

Ref<UI> UIGameFactory::Create(std::string_view type) {
    try {
        const engine::ObjectHandle root =
            AssetsHelper::LoadTemplate(AssetPathUtil::GetUITemplatePath(type), true);
        const auto ui = ComponentFactory::Create<UI>(FromPool::No, std::string(type), root);
        Game::Scene().GetComponent<UIComponent>()->Add(ui);
        return ui;
    } catch (const std::exception& error) {
        Log::Error(error);
        return nullptr;
    }
}

}  // namespace OrvModel
