/*
 * Builds picture paths for a hen and her grade, from her record alone.
 */
#include "ui/panels/pictures.h"

#include "resources/asset_path_util.h"

namespace OrvModel::Pictures {

std::string OfHen(const Chicken& hen) {
    return "Bundles/staffImage/" + hen.Icon;
}

std::string OfGrade(const Chicken& hen) {
    switch (hen.PingZhi) {
        case HenGrade::C:
            return AssetPathUtil::GetImagePath("c");
        case HenGrade::B:
            return AssetPathUtil::GetImagePath("b");
        // Grade A lands here, and so does any grade other than B and C.
        default:
            return AssetPathUtil::GetImagePath("a");
    }
}

}  // namespace OrvModel::Pictures
