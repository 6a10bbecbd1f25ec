/*
 * Plays the recipe menu by taps and checks the texts, coins and save entries that result. A test
 * starts a game from chosen save entries, opens a recipe's detail from its row, taps its button
 * and reads the answer from the pop-up through one helper. A second fixture edits a copy of the
 * shipped hen table, so that a hen's kind can be told apart from her id. Rows count from 0 but
 * saved recipes from 1, so row 1 is the entry that begins with 2_.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/config/columns.h"
#include "panel_test.h"
#include "support/paths.h"

namespace OrvModel::panel_test {
namespace {

constexpr char kUnlocked[] = "已解锁";

class RecipesPanelTest : public PanelTest {
protected:
    RecipesPanelTest() : PanelTest("MenuView", "UIGame/caiDanBtn") {}

    /// Which of the pop-up's three messages is shown, if it is.
    std::string Outcome() const {
        // The names of the messages on show are joined, so two at once would give a string such as
        // okno1, which matches no expected outcome.
        if (!Shown("tiaoJianBtn")) {
            return "none";
        }
        std::string shown;
        for (const char* message : {"ok", "no1", "no2"}) {
            if (Shown(fmt::format("tiaoJianBtn/{}", message))) {
                shown += message;
            }
        }
        return shown;
    }

    /// Opens recipe `row` and taps its button.
    void TryToUnlock(int row) {
        Tap(Row(row));
        Tap("xingQingKuang/okBtn");
    }
};

TEST_F(RecipesPanelTest, CoinsAreCheckedBeforeHensAndTakenOnlyWhenBothAreThere) {
    // Hot wings: 300 coins and a hen of the first kind.
    Start({{SaveKey::kCoins, "299"}});
    EXPECT_EQ(Text(Row(0, "jyTxt")), kUnlocked);
    EXPECT_FALSE(Shown(Row(0, "glob")));
    EXPECT_FALSE(Shown(Row(1, "jyTxt")));
    EXPECT_EQ(Text(Row(1, "globTxt")), "300");

    Tap(Row(1));
    EXPECT_EQ(Text("xingQingKuang/jieSuoTxt"), fmt::format("首次解锁[{}]才能解锁菜谱", HenName(1)));
    EXPECT_EQ(Text("xingQingKuang/ggNumTxt"), "300");
    EXPECT_EQ(Text("xingQingKuang/Item1/numberTxt"), "x2");
    EXPECT_FALSE(Shown("xingQingKuang/Item2"));
    // Both conditions fail here, with 299 coins of 300 and no hen, so no1 proves that the coins
    // are looked at first.
    Tap("xingQingKuang/okBtn");
    EXPECT_EQ(Outcome(), "no1");
    EXPECT_TRUE(support::IsPlaying("lesscoin"));
    Tap("tiaoJianBtn");
    EXPECT_EQ(Outcome(), "none");

    // The detail stays open after a refusal, so its button can be tapped again. Exactly 300 coins
    // are enough, and the missing hen must leave them untouched.
    SetCoins(300);
    Tap("xingQingKuang/okBtn");
    EXPECT_EQ(Outcome(), "no2");
    Tap("tiaoJianBtn");
    EXPECT_EQ(Coins(), 300);

    UnitFactory::BuyCangKuInfo(1);
    Tap("xingQingKuang/okBtn");
    EXPECT_EQ(Outcome(), "ok");
    EXPECT_EQ(game->Pref(SaveKey::kCoins), "0");
    EXPECT_TRUE(game->Pref(SaveKey::kRecipes).starts_with("1_1|2_1|3_0"));
    EXPECT_FALSE(Shown("xingQingKuang"));
    Tap("tiaoJianBtn");
    EXPECT_EQ(Text(Row(1, "jyTxt")), kUnlocked);
    EXPECT_FALSE(Shown(Row(1, "glob")));

    // Unlocked, its button only closes the detail.
    Tap(Row(1));
    EXPECT_EQ(Text("xingQingKuang/ggNumTxt"), kUnlocked);
    Tap("xingQingKuang/okBtn");
    EXPECT_FALSE(Shown("xingQingKuang"));
    EXPECT_EQ(Outcome(), "none");

    // After a restart the row can only get its state from the save.
    RestartAndOpen();
    EXPECT_EQ(Text(Row(1, "jyTxt")), kUnlocked);
}

TEST_F(RecipesPanelTest, ARecipeWithoutConditionsCostsNothing) {
    // Some other recipe must be open: a menu with none is a damaged save.
    Start({{SaveKey::kCoins, "0"},
           {SaveKey::kRecipes, "1_0|2_0|3_0|4_0|5_0|6_0|7_0|8_0|9_0|10_0|11_0|12_0|13_0|14_0|15_1"}});
    TryToUnlock(0);
    EXPECT_EQ(Outcome(), "ok");
    EXPECT_EQ(game->Pref(SaveKey::kCoins), "0");
    EXPECT_TRUE(game->Pref(SaveKey::kRecipes).starts_with("1_1|2_0"));
}

TEST_F(RecipesPanelTest, ADetailShowsFourMaterials) {
    Start({});
    Tap(Row(14));
    for (const char* item : {"Item1", "Item2", "Item3", "Item4"}) {
        EXPECT_TRUE(Shown(fmt::format("xingQingKuang/{}", item))) << item;
    }
    EXPECT_EQ(Text("xingQingKuang/Item1/numberTxt"), "x2");
    EXPECT_EQ(Text("xingQingKuang/ggNumTxt"),
              std::to_string(ParseUnlockPrice(GetConfig<Menu>(15)->Limit).coins));
}

/// Tables in which hens 1 and 3 are of one kind.
class RecipesPanelKindsTest : public RecipesPanelTest {
protected:
    RecipesPanelKindsTest() {
        std::filesystem::copy(support::ShippedAssets(), assets.Path(),
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path table = "Bundles/Independent/Chicken.jsonl";
        std::stringstream rows;
        rows << std::ifstream(assets.Path() / table).rdbuf();
        std::string text = rows.str();
        const std::size_t third = text.find(R"({"Id": 3,)");
        const std::size_t kind = text.find(R"("Type": 3)", third);
        // The replaced text is 9 characters long. If either search found nothing, kind would be
        // npos and replace would throw, so a change in the table's layout stops the test instead
        // of leaving the shipped kinds in place.
        text.replace(kind, 9, R"("Type": 1)");
        assets.Write(table, text);
    }

    support::TempDir assets;
};

// Both slots hold hen 1, one resting and one in a nest, and two copies count as one hen. Hen 3 has
// kind 1 in the edited table, so buying her completes the recipe.
TEST_F(RecipesPanelKindsTest, DifferentHensOfAWantedKindCountButCopiesDoNot) {
    // Popcorn chicken: 700 coins, a hen like the first and a hen like the second.
    Start({{SaveKey::kWarehouse, Warehouse({{1, 0}, {1, 1}})}}, assets.Path().string());
    SetCoins(700);
    TryToUnlock(2);
    EXPECT_EQ(Outcome(), "no2");
    Tap("tiaoJianBtn");

    UnitFactory::BuyCangKuInfo(3);
    Tap("xingQingKuang/okBtn");
    EXPECT_EQ(Outcome(), "ok") << "two hens of the first kind stand for both";
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace OrvModel::panel_test
