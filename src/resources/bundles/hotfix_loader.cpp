#include "resources/bundles/hotfix_loader.h"

#include "core/components/entity.h"
#include "core/helpers/string_helper.h"
#include "core/hotfix/hotfix.h"
#include "core/scene/reference_collector.h"
#include "engine/assets/template.h"
#include "engine/base/errors.h"
#include "resources/bundles/asset_bundle_helper.h"
#include "resources/bundles/resources_component.h"

namespace OrvModel {
namespace {

Bytes BytesUnder(const engine::SceneObject& code, std::string_view key) {
    const auto text = SceneObjectHelper::Get<engine::TextAsset>(code, key);
    if (!text) {
        throw engine::MissingError(fmt::format("'{}' has no text for the key '{}'", code.Name(), key));
    }
    return StringHelper::ToBytes(text->Text());
}

void HandToPlatform(const std::shared_ptr<engine::Asset>& asset) {
    const auto code = std::dynamic_pointer_cast<engine::Template>(asset);
    if (!code) {
        throw InvalidCastError("The asset 'Code' is not a template.");
    }
    const Bytes image = BytesUnder(code->Root(), "Hotfix.dll");
    const Bytes symbols = BytesUnder(code->Root(), "Hotfix.pdb");
    Game::Hotfix().LoadHotfixAssembly(image, symbols);
}

}  // namespace

void HotfixLoader::LoadHotfixAssembly() {
    const auto resources = Game::Scene().GetComponent<ResourcesComponent>();
    const std::string& bundle = AssetBundleHelper::StringToAB("code");
    resources->LoadBundle(bundle);
    try {
        HandToPlatform(resources->GetAsset(bundle, "Code"));
    } catch (...) {
        // Guarded, so that the caller learns of the first failure.
        engine::Guarded([&] { resources->UnloadBundle(bundle); });
        throw;
    }
    resources->UnloadBundle(bundle);
}

}  // namespace OrvModel
