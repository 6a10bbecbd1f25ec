/*
 * Builds asset paths from a root that is chosen once per run, a fixed prefix, the file's name and
 * a fixed suffix.
 */
#include "resources/asset_path_util.h"

#include <fmt/core.h>

#include "core/define.h"
#include "engine/engine.h"

namespace OrvModel::AssetPathUtil {
namespace {

struct RootPath {
    std::string path = Define::Current().LoadRes_ab ? "Assets/Bundles/" : "Bundles/";
};

}  // namespace

const std::string& Root() {
    return engine::PerRun<RootPath>().path;
}

std::string PathPattern::operator()(std::string_view fileName) const {
    // With LoadRes_ab off, GetYuanDiPath("a") gives "Bundles/Image/yuanLine/a_y".
    return fmt::format("{}{}{}{}", Root(), prefix, fileName, suffix);
}

std::string GetCarMaterialPath(std::string_view name, std::string_view fileName) {
    return GetMaterialPath(fmt::format("Car/{}/{}", name, fileName));
}

std::string GetGlobImagePath() {
    return GetImagePath("gameView/p_coin");
}

}  // namespace OrvModel::AssetPathUtil
