/*
 * Checks how assets are found by short name, matched to the wanted kind and put into the scene,
 * and when the root of their paths is settled.
 */
#include "resources/assets_helper.h"

#include "core/define.h"
#include "core/errors.h"
#include "engine/scene/scene.h"
#include "resources/asset_path_util.h"
#include "support/engine_test.h"

namespace OrvModel {
namespace {

using AssetsHelperTest = support::EngineTest;

TEST_F(AssetsHelperTest, RootIsFixedAtItsFirstUse) {
    EXPECT_EQ(AssetPathUtil::GetYuanDiPath("a"), "Bundles/Image/yuanLine/a_y");
    Define::Current().LoadRes_ab = true;
    EXPECT_EQ(AssetPathUtil::GetCarMaterialPath("van", "red"), "Bundles/Materials/Car/van/red");

    // Only a restart lets the flag take effect, and it must be set before the first path is built:
    // above, the root stayed "Bundles/" after the change.
    RestartEngine();
    Define::Current().LoadRes_ab = true;
    EXPECT_EQ(AssetPathUtil::GetLevelTemplatePath("1"), "Assets/Bundles/Stage/Game_level_1");
}

TEST_F(AssetsHelperTest, ChangeToTheStoredTemplateShowsInLaterInstances) {
    files.Write("hen.json", "{}");
    // With false the stored template itself comes back, outside the scene, so the layer set here
    // reaches the instance made below.
    AssetsHelper::LoadTemplate("hen", false)->SetLayer(8);
    EXPECT_TRUE(engine::GetScene().Roots().empty());
    const engine::ObjectHandle hen = AssetsHelper::LoadTemplate("hen", true);
    EXPECT_TRUE(hen->IsActiveInScene());
    EXPECT_EQ(hen->Layer(), 8);
}

TEST_F(AssetsHelperTest, MissingAssetIsNullAndWrongKindIsAnError) {
    files.Write("hen.json", "{}");
    files.Write("words.txt", "cluck");
    EXPECT_FALSE(AssetsHelper::LoadTemplate("fox", true));
    EXPECT_FALSE(AssetsHelper::LoadAudio("fox"));
    EXPECT_FALSE(AssetsHelper::LoadSprite("hen", true));
    // Shows that the asset exists, so the throw below comes from its kind.
    EXPECT_TRUE(ResourcesHelper::Load("words"));
    EXPECT_THROW(AssetsHelper::LoadTemplate("words", true), InvalidCastError);
    EXPECT_THROW(AssetsHelper::LoadAudio("hen"), InvalidCastError);
    EXPECT_TRUE(engine::GetScene().Roots().empty());
}

}  // namespace
}  // namespace OrvModel
