/*
 * Checks on several screens and in two languages that texts and boxes of the interface do not run
 * out of their frames or cover one another. Each test starts the real game from a prepared state
 * with the size and locale of its parameter, brings up the part in question, and compares boxes
 * measured on the screen. What matters is whether one box holds or overlaps another, so no fixed
 * coordinates need keeping up when the layout changes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>

#include "data/save/save_keys.h"
#include "engine/ui/canvas.h"
#include "playtest/driver.h"
#include "playtest/starts.h"
#include "support/param_name.h"
#include "ui/screen_boxes.h"

namespace OrvModel {
namespace {

using screen_boxes::Holds;
using screen_boxes::kScreens;
using screen_boxes::Overlap;
using screen_boxes::Screen;
using screen_boxes::TextBox;

/// How far in from its edge a framed box's rim reaches, in canvas units.
constexpr float kRim = 8;

// One combination of screen and language. Its printed form becomes part of the test's name, and
// test names must differ, so both halves are printed.
struct Look {
    Screen screen;
    const char* locale;

    /// Names the test.
    friend void PrintTo(const Look& look, std::ostream* out) {
        PrintTo(look.screen, out);
        *out << " " << look.locale;
    }
};

std::vector<Look> Looks() {
    std::vector<Look> looks;
    for (const Screen& screen : kScreens) {
        for (const char* locale : {"zh", "en"}) {
            looks.push_back({screen, locale});
        }
    }
    return looks;
}

/// A box with its rim taken off.
engine::Box Inside(const engine::Box& box) {
    // Boxes are measured on the screen while the rim is given in canvas units, so it is scaled
    // first: at a stretch of 1.5, 8 units take 12 off each side.
    const float rim = kRim * engine::CanvasToScreen().Stretch();
    return {box.min + rim, box.max - rim};
}

class HudLayout : public testing::TestWithParam<Look> {
protected:
    // Reads the test's parameter, so it can only be called from within a running test.
    playtest::Options Options(std::string_view start) const {
        playtest::Options options = playtest::StartingFrom(start);
        options.size = GetParam().screen.size;
        options.locale = GetParam().locale;
        return options;
    }
};

TEST_P(HudLayout, TheOrderBoardKeepsItsWordsAndCountsInsideTheirFrames) {
    playtest::Driver game(Options("built"));
    playtest::EnterShop(game);
    game.Until("UIGame/menuObj/item1", 60);
    const engine::ObjectHandle board = game.Find("UIGame/menuObj");
    EXPECT_TRUE(Holds(Inside(engine::ScreenBox(*board->Find("board"))), TextBox(*board->Find("Text"))));
    for (int slot = 1; slot <= 4; ++slot) {
        const engine::ObjectHandle item = board->Find(fmt::format("item{}", slot));
        // A dish need not fill all four slots, so they are switched on by hand to have each of
        // them measured.
        item->SetActive(true);
        // The longest count that a dish can leave.
        item->Find<engine::Text>("nameTxt")->text = " x-10";
    }
    // Gives the layout time to take in the new texts. The boxes are measured in a second loop
    // after this wait, not while the texts are being set.
    game.Wait(1);
    for (int slot = 1; slot <= 4; ++slot) {
        const engine::Box socket = Inside(engine::ScreenBox(*board->Find(fmt::format("socket{}", slot))));
        const engine::Box count = TextBox(*board->Find(fmt::format("item{}/nameTxt", slot)));
        EXPECT_TRUE(Holds(socket, count)) << fmt::format(
            "slot {}: ({}, {})-({}, {}) holds ({}, {})-({}, {})", slot, socket.min.x, socket.min.y,
            socket.max.x, socket.max.y, count.min.x, count.min.y, count.max.x, count.max.y);
    }
    EXPECT_EQ(game.TakeErrors(), 0);
}

TEST_P(HudLayout, AnOpenPanelCutsNoPartOfTheTaskBarsClaimBadge) {
    playtest::Driver game(Options("built"));
    playtest::EnterShop(game);
    // A badge that is not shown could not be cut, and the comparison below would prove nothing.
    ASSERT_TRUE(game.Shown("UIGame/taskPanl/ready/badge"));
    game.Tap("UIGame/InfoView/yuanGongBtn");
    game.Wait(1);
    const engine::Box badge = engine::ScreenBox(*game.Find("UIGame/taskPanl/ready/badge"));
    const engine::Box sheet = engine::ScreenBox(*game.Find("UIGame/YuanGongView/bg"));
    // The badge may lie clear of the panel or wholly within its area; only a partial overlap
    // fails.
    EXPECT_TRUE(!Overlap(badge, sheet) || Holds(sheet, badge));
    EXPECT_EQ(game.TakeErrors(), 0);
}

TEST_P(HudLayout, TheBannerOfADamagedSaveLeavesTheTitlesLogoAndMottoInView) {
    playtest::Options options = Options("hens");
    // Not a number, so the saved coins count as damaged. That logs the one error expected at the
    // end.
    options.prefs.emplace_back(SaveKey::kCoins, "98x7");
    playtest::Driver game(options);
    game.Until("UISaveNotice/damaged");
    // Closing the notice of the damage leaves the smaller banner, which is the one measured here.
    game.Tap("UISaveNotice/damaged/closeBtn");
    game.Wait(0.5);
    const engine::Box banner = engine::ScreenBox(*game.Find("UISaveNotice/unsaved"));
    EXPECT_FALSE(Overlap(banner, engine::ScreenBox(*game.Find("UILogin/logo/name"))));
    EXPECT_FALSE(Overlap(banner, TextBox(*game.Find("UILogin/logo/motto/Text"))));
    EXPECT_EQ(game.TakeErrors(), 1) << "the damage itself";
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout, testing::ValuesIn(Looks()), support::PrintedName());

}  // namespace
}  // namespace OrvModel
