#include "resources/bundles/path_helper.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/device/device.h"
#include "engine/engine.h"

namespace OrvModel {

std::string PathHelper::AppHotfixResPath() {
    const std::string& persistent = engine::SaveFolder();
    return persistent.empty() ? AppResPath() : fmt::format("{}/{}/", persistent, engine::kProductName);
}

std::string PathHelper::AppResPath() {
    return std::filesystem::path(engine::AssetFolder()) / "StreamingAssets";
}

}  // namespace OrvModel
