/*
 * Fetches texts from asset templates by key. Both readers go through FindText, which loads the
 * template and picks the text asset stored under the key. A std::exception on the way is nested in
 * a std::runtime_error that tells which load failed, so a caller can still unwrap the cause.
 */
#include "data/config/config_helper.h"

#include <exception>
#include <stdexcept>

#include "core/scene/reference_collector.h"
#include "resources/asset_path_util.h"
#include "resources/assets_helper.h"

namespace OrvModel::ConfigHelper {
namespace {

std::shared_ptr<engine::TextAsset> FindText(const std::string& templatePath, std::string_view key) {
    return SceneObjectHelper::Get<engine::TextAsset>(*AssetsHelper::LoadTemplate(templatePath, false), key);
}

}  // namespace

std::string GetText(const std::string& key) {
    try {
        const auto table = FindText(AssetPathUtil::GetNormalConfigPath("Config"), key);
        return table ? table->Text() : std::string();
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("load config file fail, key: " + key));
    }
}

std::string GetGlobal() {
    try {
        // Here a missing entry is an error, where GetText would return an empty string.
        const auto global = FindText("KV", "GlobalProto");
        if (!global)
            throw NullReferenceError("KV has no text under the key GlobalProto");
        return global->Text();
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("load global config file fail"));
    }
}

}  // namespace OrvModel::ConfigHelper
