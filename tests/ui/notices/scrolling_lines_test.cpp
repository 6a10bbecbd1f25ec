#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "playtest/driver.h"

namespace OrvModel {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

std::string Line(int index) {
    return fmt::format("UIPiaoZi/minKuang/piaoZi/{}", index);
}

/// On the title screen, where no shop raises lines of its own.
class ScrollingLines : public testing::Test {
protected:
    ScrollingLines() { game.Until("UILogin/inGameBtn"); }
    void TearDown() override { EXPECT_EQ(game.TakeErrors(), 0); }

    void Run(const std::string& text) { game.Raise("PiaoZiEvent", {text}); }
    std::vector<bool> Running() const {
        std::vector<bool> running;
        for (int index = 0; index < 6; ++index) {
            running.push_back(game.Shown(Line(index)));
        }
        return running;
    }

    playtest::Driver game;
};

TEST_F(ScrollingLines, LinesTakeTheFirstFreePlaceAndRunLeftForFiveSeconds) {
    Run("first");
    Run("second");
    EXPECT_EQ(Running(), (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(game.Text(Line(0)), "first");
    EXPECT_EQ(game.Text(Line(1)), "second");

    const engine::ObjectHandle right = game.Find("UIPiaoZi/minKuang/piaoZi/RigthPos");
    const engine::ObjectHandle left = game.Find("UIPiaoZi/minKuang/piaoZi/LeftPos");
    ASSERT_GT(right->Position().x, left->Position().x);
    std::vector<float> heights;
    for (int index = 0; index < 2; ++index) {
        const engine::ObjectHandle line = game.Find(Line(index));
        heights.push_back(line->LocalPosition().y);
        EXPECT_THAT(line->LocalPosition().y, AllOf(Ge(-300), Le(0)));
        EXPECT_THAT(line->Get<engine::Text>()->format.size, AllOf(Ge(22), Le(35)));
    }

    game.Wait(2.5);
    const float halfway = game.Find(Line(0))->Position().x;
    EXPECT_NEAR(halfway, (right->Position().x + left->Position().x) / 2,
                0.1 * (right->Position().x - left->Position().x));
    EXPECT_FLOAT_EQ(game.Find(Line(0))->LocalPosition().y, heights[0]);

    // A line that runs out frees its place for the next.
    Run("third");
    game.Wait(2.6);
    EXPECT_EQ(Running(), (std::vector<bool>{false, false, true, false, false, false}));
    Run("fourth");
    EXPECT_EQ(game.Text(Line(0)), "fourth");
}

TEST_F(ScrollingLines, ASeventhLineWhileSixRunIsDropped) {
    for (int index = 0; index < 7; ++index) {
        Run(fmt::format("line {}", index));
    }
    EXPECT_EQ(Running(), std::vector<bool>(6, true));
    std::set<float> heights;
    for (int index = 0; index < 6; ++index) {
        EXPECT_EQ(game.Text(Line(index)), fmt::format("line {}", index));
        heights.insert(game.Find(Line(index))->LocalPosition().y);
        // The plate is wider than its text, which it lies under.
        const engine::ObjectHandle line = game.Find(Line(index));
        EXPECT_GT(line->Find("plate")->GetRect()->size.x, line->Get<engine::Text>()->Layout().extent.x);
    }
    // Six lines at once lie in six lanes, none over another.
    EXPECT_EQ(heights.size(), 6U);
    game.Wait(5.1);
    EXPECT_EQ(Running(), std::vector<bool>(6, false));
}

}  // namespace
}  // namespace OrvModel
