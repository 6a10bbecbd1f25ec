// Every shipped asset loads, and whatever the tables and the shop ask for by name is among them.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "core/components/entity.h"
#include "data/config/config.h"
#include "data/config/config_component.h"
#include "data/config/constants.h"
#include "data/packed_text.h"
#include "engine/assets/assets.h"
#include "engine/assets/audio_clip.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/rig/rig.h"
#include "platform/draw/raster.h"
#include "playtest/driver.h"
#include "services/audio/sounds.h"

namespace OrvModel {
namespace {

using engine::GetAssets;
using Names = std::vector<std::string>;

// The tests never name `game_`; it is held for its lifetime, since the helpers below reach the
// assets and the root scene through `GetAssets()` and `Game::Scene()`, with the game up around
// them.
class ShippedAssets : public testing::Test {
    playtest::Driver game_;
};

// Copies out the table that is registered under `typeid(T)`. The cast is unchecked, so it relies
// on that table holding rows of exactly this type.
template <class T>
std::vector<T> Rows() {
    std::vector<T> rows;
    for (const ConfigPtr& row : Game::Scene().GetComponent<ConfigComponent>()->GetAll(typeid(T))) {
        rows.push_back(static_cast<const T&>(*row));
    }
    return rows;
}

// Takes a path below "Bundles/" without an extension: "Image/a" loads "Bundles/Image/a". A miss is
// reported with its path and does not stop the caller's loop, so one run lists all that is
// missing.
template <class T>
void ExpectAsset(const std::string& path) {
    EXPECT_TRUE(GetAssets().Load<T>("Bundles/" + path)) << path;
}

// For columns that already hold the whole path, where another "Bundles/" in front would spoil it.
void ExpectPicture(const std::string& wholePath) {
    EXPECT_TRUE(GetAssets().Load<engine::Sprite>(wholePath)) << wholePath;
}

void ExpectAnimations(const std::string& wholePath, const Names& animations) {
    // The rig may be on a child, as the customers' figures are.
    const engine::Rig* rig =
        GetAssets().Require<engine::Template>(wholePath)->Root().TryGetInTree<engine::Rig>();
    // Fatal because `rig` is dereferenced below. It ends this helper alone, so the caller goes on
    // to its next asset.
    ASSERT_NE(rig, nullptr) << wholePath;
    for (const std::string& animation : animations) {
        EXPECT_TRUE(rig->HasAnimation(animation)) << wholePath << " lacks " << animation;
    }
}

TEST_F(ShippedAssets, EveryFileLoadsAndEveryPictureShowsSomething) {
    constexpr float kThumbnailSide = 48;
    const Names files = GetAssets().Files().List("");
    // Guards the loop below, which would pass without checking anything if the list came back
    // empty.
    ASSERT_THAT(files, testing::Contains("Scenes/Main.json"));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // Styles are pieces of templates, and are read with those.
        if (file.starts_with("Styles/")) {
            continue;
        }
        // Assets are asked for without their extension, so "Scenes/Main.json" is loaded as
        // "Scenes/Main". No type is given here; the casts below pick out the kinds that get a
        // further check, and the rest need only load.
        const auto asset = GetAssets().Load(std::filesystem::path(file).replace_extension().string());
        ASSERT_TRUE(asset);
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(asset.get())) {
            // Scales the shorter side to 48 pixels, which keeps the drawing of every picture
            // cheap: a sprite of 96 by 480 gets a density of 0.5 and is drawn at 48 by 240.
            const float density = kThumbnailSide / std::min(sprite->Size().x, sprite->Size().y);
            // A picture that loads but is wholly transparent has no visible area, and fails here.
            EXPECT_GT(platform::RasteriseSprite(*sprite, density).bitmap.VisibleArea().width, 0);
        } else if (const auto* clip = dynamic_cast<const engine::AudioClip*>(asset.get())) {
            EXPECT_GT(clip->Seconds(), 0);
        }
    }
}

// The columns differ in what they hold. Most give a bare name, which needs its folder in front;
// the icons of `Staff` and `Talk` give the whole path. A new column must go to the helper that
// fits it.
TEST_F(ShippedAssets, TablesNameOnlyPicturesAndTemplatesThatExist) {
    using engine::Sprite, engine::Template;
    for (const Chicken& hen : Rows<Chicken>()) {
        ExpectAsset<Sprite>("staffImage/" + hen.Icon);
    }
    for (const Chick& chick : Rows<Chick>()) {
        ExpectAsset<Sprite>("xiaoji/" + chick.Icon);
        ExpectAsset<Template>("eggMode/" + chick.Mode);
    }
    for (const Menu& recipe : Rows<Menu>()) {
        ExpectAsset<Sprite>("caiPu/" + recipe.Ui);
    }
    for (const ChickenShop& box : Rows<ChickenShop>()) {
        ExpectAsset<Sprite>("Image/" + box.Icon);
    }
    for (const Staff& worker : Rows<Staff>()) {
        ExpectPicture(worker.Icon);
    }
    for (const Talk& line : Rows<Talk>()) {
        ExpectPicture(line.Icon);
    }
    for (const Decorate& level : Rows<Decorate>()) {
        // One level packs the names of several pieces into a single text, so it is split before
        // each piece is looked up.
        for (const std::string& piece : PackedText::Split(level.PeiJianMode)) {
            ExpectAsset<Template>("zhuangShi/" + piece);
        }
    }
    // This constant holds the whole path, so it bypasses `ExpectAsset` and its prefix.
    EXPECT_TRUE(GetAssets().Load<Template>(ConstantText(ConstantId::CounterTemplate)));
}

// These names are repeated by hand, as no table lists them. One that is newly used in the code is
// not covered until it is added here.
TEST_F(ShippedAssets, ThePicturesSoundsAndTemplatesThatTheCodeNamesExist) {
    for (const std::string name : {"a", "b", "c", "jinBi", "zhanwei2", "manghe", "chooseSCY", "noChooseSCY",
                                   "choosePG", "noChoosePG", "guYong", "zhangXin", "正面", "背面"}) {
        ExpectAsset<engine::Sprite>("Image/" + name);
    }
    ExpectAsset<engine::Sprite>("Art/icon");
    for (const std::string path : {"Mode/yuanBao", "Mode/ke", "eggMode/lizi", "Stage/Game_level_1"}) {
        ExpectAsset<engine::Template>(path);
    }

    using namespace SoundName;
    for (const auto name : {Music, Click, TooFewCoins, BlindBox, CoinsCollected, DishFried, GoldenEgg}) {
        ExpectAsset<engine::AudioClip>(fmt::format("Sound/{}", name));
    }
    // The hens' calls are numbered from 1 up to and including `kHenCalls`, with the number
    // straight after the name.
    for (int call = 1; call <= kHenCalls; ++call) {
        ExpectAsset<engine::AudioClip>(fmt::format("Sound/{}{}", HenCall, call));
    }
}

TEST_F(ShippedAssets, ActorsHaveTheAnimationsThatTheShopPlays) {
    for (const Chicken& hen : Rows<Chicken>()) {
        ExpectAnimations("Bundles/eggMode/" + hen.Mode, {"idle", "xiadan"});
    }
    // Ties the list to the table by position: "ptdan" belongs to egg 1001 and "gkdan" to 1008. A
    // name put in the middle would shift all that follow onto the wrong rows.
    int eggId = 1001;
    for (const std::string egg : {"ptdan", "lqdan", "pidan", "sydan", "jindan", "lmdan", "tiedan", "gkdan"}) {
        // Egg 1001 must thus have both "ptdan_idle" and "ptdan".
        ExpectAnimations("Bundles/eggMode/" + GetConfig<Egg>(eggId++)->Mode, {egg + "_idle", egg});
    }
    // Workers 1 to 5 go by position too. Each has its own list because the names follow no common
    // pattern: the second has two moves, and the third has "idle2" and "idle3" alone.
    int workerId = 1;
    for (const Names& animations :
         {Names{"employees1_idle", "employees1_move"},
          Names{"employees2_idle", "employees2_move1", "employees2_move2"}, Names{"idle2", "idle3"},
          Names{"employees4_idle", "employees4_move"}, Names{"employees5_idle", "employees5_move"}}) {
        // `Staff` gives the whole path of its template, while the hens and eggs above need their
        // folder in front.
        ExpectAnimations(GetConfig<Staff>(workerId++)->Mode, animations);
    }
    ExpectAnimations("Bundles/Mode/guke6",
                     {"customer_female01_idle", "customer_female01_move", "customer_female01_move2"});
    ExpectAnimations("Bundles/Mode/guke7",
                     {"customer_male01_idle", "customer_male01_move", "customer_male01_move2"});
    ExpectAnimations("Bundles/Mode/tuHao", {"idle", "idle2"});
}

}  // namespace
}  // namespace OrvModel
