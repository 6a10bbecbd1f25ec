#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "playtest/driver.h"
#include "support/param_name.h"
#include "ui/screen_boxes.h"

namespace OrvModel {
namespace {

using screen_boxes::Holds;
using screen_boxes::kScreens;
using screen_boxes::Overlap;
using screen_boxes::Screen;
using screen_boxes::TextBox;

constexpr char kTalk[] = "UINoviciateEvent/TalkView";

/// What a tutorial hand should do: its fingertip on `target` for the whole of its tap, and its hand over none
/// of `captions`.
struct Aim {
    std::string pointer;
    std::string target;
    std::vector<std::string> captions;
};

/// Watches one tap of the hand, frame by frame, and says what went wrong first.
std::optional<std::string> Follow(playtest::Driver& game, const Aim& aim) {
    if (!game.Shown(aim.pointer)) {
        return aim.pointer + " is not shown";
    }
    std::optional<std::string> fault;
    const auto look = [&] {
        // The hand's picture is placed by its fingertip.
        const engine::ObjectHandle hand = game.Find(aim.pointer)->Find("hand");
        const engine::Vec2 fingertip = engine::CanvasToScreen().Apply(engine::Vec2(hand->Position()));
        if (!engine::ScreenBox(*game.Find(aim.target)).Contains(fingertip)) {
            fault = fmt::format("at {:.2f} s the fingertip is off {}", game.Seconds(), aim.target);
        }
        for (const std::string& caption : aim.captions) {
            if (Overlap(engine::ScreenBox(*hand), TextBox(*game.Find(caption)))) {
                fault = fmt::format("at {:.2f} s the hand covers {}", game.Seconds(), caption);
            }
        }
    };
    for (int frame = 0; frame < 60 && !fault; ++frame) {
        look();
        game.Wait(playtest::Driver::kFrameSeconds);
    }
    return fault;
}

/// A newcomer's first minutes, on each screen, up to the first hen put to work.
class TutorialHands : public testing::TestWithParam<Screen> {
protected:
    TutorialHands() : game(playtest::Options{.size = GetParam().size}) {
        game.Tap("UILogin/inGameBtn");
        game.Until(kTalk);
    }
    void TearDown() override { EXPECT_EQ(game.TakeErrors(), 0); }

    playtest::Driver game;
};

TEST_P(TutorialHands, PointAtWhatTheLinesAskForAndLeaveItsWordsInView) {
    for (int line = 0; line < 3; ++line) {
        game.Tap(kTalk);
    }
    game.Wait(0.5);
    constexpr char kDay[] = "UIQianDao/minKuang/one";
    EXPECT_EQ(Follow(game, {"UIQianDao/minKuang/one/lingqu/effect_point",
                            "UIQianDao/minKuang/one/lingqu/claim",
                            {"UIQianDao/minKuang/one/lingqu/claim/Text", "UIQianDao/minKuang/one/nameTxt"}}),
              std::nullopt);
    EXPECT_TRUE(Holds(engine::ScreenBox(*game.Find(kDay)),
                      engine::ScreenBox(*game.Find("UIQianDao/minKuang/one/lingqu/claim"))))
        << "the claim button lies inside its day";

    game.Tap(kDay);
    game.Tap("UIQianDao/maxKuang");
    game.Tap(kTalk);
    game.Tap(kTalk);
    game.Tap("UIGame/midJiWo/chieckItem[0]");
    game.Wait(0.5);
    EXPECT_EQ(Follow(game, {"UIGame/YuanGongView/YinDaoUI/pointer",
                            "UIGame/YuanGongView/Item[0]/icon",
                            {"UIGame/YuanGongView/Item[0]/name"}}),
              std::nullopt);

    game.Tap("UIGame/YuanGongView/oneScrollView/Item[0]");
    game.Wait(0.5);
    EXPECT_FALSE(game.Shown("UIGame/YuanGongView/YinDaoUI")) << "no hand is left under her page";
    EXPECT_EQ(Follow(game, {"UIGame/YuanGongView/one/upMark/pointer",
                            "UIGame/YuanGongView/one/upBtn",
                            {"UIGame/YuanGongView/one/upBtn/upTxt", "UIGame/YuanGongView/one/upBtn/Text"}}),
              std::nullopt);

    // Her page closed without a choice brings the hand back to her row; once she works, no hand is left.
    game.Tap("UIGame/YuanGongView/one/closeBtn");
    EXPECT_TRUE(game.Shown("UIGame/YuanGongView/YinDaoUI"));
    game.Tap("UIGame/YuanGongView/oneScrollView/Item[0]");
    game.Tap("UIGame/YuanGongView/one/upBtn");
    EXPECT_FALSE(game.Shown("UIGame/YuanGongView/YinDaoUI") || game.Shown("UIGame/YuanGongView/one/upMark"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialHands, testing::ValuesIn(kScreens), support::PrintedName());

}  // namespace
}  // namespace OrvModel
