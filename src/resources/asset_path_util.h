#pragma once

#include <string>
#include <string_view>

/// Where each kind of asset lives in the resource folder. Paths have no extension.
namespace OrvModel::AssetPathUtil {

/// The root of every path, fixed at its first use in a run.
const std::string& Root();

/// A function from a file's name to its path.
struct PathPattern {
    std::string operator()(std::string_view fileName) const;

    std::string_view prefix;
    std::string_view suffix;
};

inline constexpr PathPattern GetImagePath{"Image/"};
inline constexpr PathPattern GetNormalConfigPath{"Independent/"};
inline constexpr PathPattern GetSoundPath{"Sound/"};
inline constexpr PathPattern GetMaterialPath{"Materials/"};
inline constexpr PathPattern GetImageNumberResultPath{"Image/parkResultUI/"};
inline constexpr PathPattern GetUITemplatePath{"UI/"};
inline constexpr PathPattern GetLevelTemplatePath{"Stage/Game_level_"};
inline constexpr PathPattern GetEffectTemplatePath{"Effect/"};
inline constexpr PathPattern GetNpcModePath{"Mode/"};
inline constexpr PathPattern GetEggModePath{"eggMode/"};
inline constexpr PathPattern GetEffectLinePath{"Effect/line/"};
inline constexpr PathPattern GetEffectPath{"Effect/"};
inline constexpr PathPattern GetDYnumberPath{"Image/ui/number/num_"};
/// YuanDi: the base of a circle.
inline constexpr PathPattern GetYuanDiPath{"Image/yuanLine/", "_y"};

std::string GetCarMaterialPath(std::string_view name, std::string_view fileName);
/// The coin.
std::string GetGlobImagePath();

}  // namespace OrvModel::AssetPathUtil
