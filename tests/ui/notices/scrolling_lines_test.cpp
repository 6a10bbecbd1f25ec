/*
 * Raises scrolling notices by event and checks their places, timing and layout. The first group
 * runs on the title screen and reads the six places directly. The second group runs on several
 * screen sizes and hangs a watcher on the driver, which looks at the visible plates in each frame
 * and remembers the first layout fault, as well as how often each text started. Those tests then
 * only let time pass and ask the watcher at the end.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/config/constants.h"
#include "engine/ui/text.h"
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
using testing::AllOf;
using testing::Ge;
using testing::Le;

// The number of places for lines; they are named 0 to 5 under the same parent.
constexpr int kLines = 6;

std::string Line(int index) {
    return fmt::format("UIPiaoZi/minKuang/piaoZi/{}", index);
}

/// On the title screen, where no shop raises lines of its own.
class ScrollingLines : public testing::Test {
protected:
    // Waiting for the button makes sure the title screen is up before a line is raised.
    ScrollingLines() { game.Until("UILogin/inGameBtn"); }
    void TearDown() override { EXPECT_EQ(game.TakeErrors(), 0); }

    void Run(const std::string& text) { game.Raise("PiaoZiEvent", {text}); }
    // Gives one flag per place, in place order, so a comparison shows which places are taken and
    // not just how many.
    std::vector<bool> Running() const {
        std::vector<bool> running;
        for (int index = 0; index < kLines; ++index) {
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
    // The distance between the two ends serves as a tolerance further down, so it has to be
    // positive.
    ASSERT_GT(right->Position().x, left->Position().x);
    std::vector<float> heights;
    for (int index = 0; index < 2; ++index) {
        const engine::ObjectHandle line = game.Find(Line(index));
        heights.push_back(line->LocalPosition().y);
        // Height and size are only checked against a range; the height is kept to show later that
        // the line moves purely sideways.
        EXPECT_THAT(line->LocalPosition().y, AllOf(Ge(-300), Le(0)));
        EXPECT_THAT(line->Get<engine::Text>()->format.size, AllOf(Ge(22), Le(35)));
    }

    game.Wait(2.5);
    const float halfway = game.Find(Line(0))->Position().x;
    // Half of the five seconds should bring the line to the middle, give or take a tenth of the
    // way.
    EXPECT_NEAR(halfway, (right->Position().x + left->Position().x) / 2,
                0.1 * (right->Position().x - left->Position().x));
    EXPECT_FLOAT_EQ(game.Find(Line(0))->LocalPosition().y, heights[0]);

    // A line that runs out frees its place for the next.
    Run("third");
    // The first two lines are now 2.5 + 2.6 = 5.1 seconds old and gone, while the third is 2.6
    // seconds old. It keeps place 2, so lines do not move up when earlier places fall free.
    game.Wait(2.6);
    EXPECT_EQ(Running(), (std::vector<bool>{false, false, true, false, false, false}));
    Run("fourth");
    EXPECT_EQ(game.Text(Line(0)), "fourth");
}

// Covers two reasons for dropping a line: no free place, and the same text already running.
TEST_F(ScrollingLines, ASeventhLineWhileSixRunIsDroppedAndSoIsOneAlreadyRunning) {
    for (int index = 0; index < 7; ++index) {
        Run(fmt::format("line {}", index));
    }
    EXPECT_EQ(Running(), std::vector<bool>(kLines, true));
    for (int index = 0; index < kLines; ++index) {
        EXPECT_EQ(game.Text(Line(index)), fmt::format("line {}", index));
    }
    game.Wait(5.1);
    // All six places are empty, so the seventh line was not queued to run later.
    EXPECT_EQ(Running(), std::vector<bool>(kLines, false));

    Run("again");
    Run("again");
    EXPECT_EQ(Running(), (std::vector<bool>{true, false, false, false, false, false}));
    game.Wait(5.1);
    // The same text is accepted once its earlier run is over.
    Run("again");
    EXPECT_EQ(game.Text(Line(0)), "again");
}

/// What the player sees of the running lines, in screen pixels.
struct Plate {
    std::string words;
    engine::Box plate;
    engine::Box text;
};

// Hidden places are skipped, so an index into the result is not a place number.
std::vector<Plate> RunningPlates(const playtest::Driver& game) {
    std::vector<Plate> plates;
    for (int index = 0; index < kLines; ++index) {
        if (game.Shown(Line(index))) {
            const engine::ObjectHandle line = game.Find(Line(index));
            plates.push_back(
                {line->Get<engine::Text>()->text, engine::ScreenBox(*line->Find("plate")), TextBox(*line)});
        }
    }
    return plates;
}

/// Watches every frame and keeps the first thing wrong with the plates.
class PlateWatch {
public:
    // The driver's callback holds a pointer to this object. The watch must therefore be destroyed
    // before the driver, which declaring it after the driver ensures.
    explicit PlateWatch(playtest::Driver& game) : game_(game) {
        game.WatchFrames([this] { Look(); });
    }
    // An empty callback takes the watch off the driver, so later frames do not reach a dead
    // object.
    ~PlateWatch() { game_.WatchFrames({}); }

    const std::optional<std::string>& Fault() const { return fault_; }
    /// The texts that have run, once for each start.
    const std::multiset<std::string>& Runs() const { return runs_; }

private:
    // Runs once per frame. Starts are counted first, so the tally goes on after a fault; the
    // layout checks stop at the first one.
    void Look() {
        const std::vector<Plate> plates = RunningPlates(game_);
        std::multiset<std::string> now;
        for (const Plate& plate : plates) {
            now.insert(plate.words);
        }
        for (const Plate& plate : plates) {
            // A text counts as started when the previous frame did not show it. One that stays up
            // for 300 frames is counted once, and one that leaves and returns is counted twice.
            if (!shown_.contains(plate.words)) {
                runs_.insert(plate.words);
            }
        }
        // Has to come after the loop above, which compares with the previous frame.
        shown_ = now;
        if (fault_) {
            return;
        }
        const double second = game_.Seconds();
        for (std::size_t first = 0; first < plates.size() && !fault_; ++first) {
            const Plate& one = plates[first];
            if (!Holds(one.plate, one.text)) {
                fault_ =
                    fmt::format("at {:.2f} s the plate of \"{}\" does not hold its text", second, one.words);
            } else if (now.count(one.words) > 1) {
                fault_ = fmt::format("at {:.2f} s \"{}\" runs twice", second, one.words);
            }
            // Starting after the current plate tests each pair once and never a plate against
            // itself.
            for (std::size_t other = first + 1; other < plates.size() && !fault_; ++other) {
                if (Overlap(one.plate, plates[other].plate)) {
                    fault_ = fmt::format("at {:.2f} s the plates of \"{}\" and \"{}\" overlap", second,
                                         one.words, plates[other].words);
                }
            }
        }
    }

    playtest::Driver& game_;
    std::optional<std::string> fault_;
    std::multiset<std::string> shown_;
    std::multiset<std::string> runs_;
};

class ScrollingPlates : public testing::TestWithParam<Screen> {};

TEST_P(ScrollingPlates, SixTwoRowLinesRaisedTogetherEachSitWholeOnAPlateOfItsOwn) {
    playtest::Driver game(playtest::Options{.size = GetParam().size});
    game.Until("UILogin/inGameBtn");
    const PlateWatch watch(game);
    const std::vector<std::string> texts{
        "孵化场满了，最早的小鸡卖掉了\nThe field is full: its oldest chick was sold",
        "订单来了\nAn order came in",
        "母鸡饿了\nThe hens are hungry",
        "金币不够了\nNot enough coins yet",
        "小鸡长大了，快去看看吧\nThe chicks have grown: go and look",
        "新的菜谱解锁了\nA new recipe is unlocked",
    };
    // The gap between lines grows by round: 0, 0.15 and 0.3 seconds. Even in the last round the
    // sixth line starts 5 * 0.3 = 1.5 seconds after the first, so all six are on screen together.
    for (int round = 0; round < 3; ++round) {
        for (const std::string& text : texts) {
            game.Raise("PiaoZiEvent", {text});
            game.Wait(round * 0.15);
        }
        // Longer than a run, so each round starts with free places and no text is dropped as a
        // duplicate. That is what makes the total 3 * 6 = 18 starts.
        game.Wait(5.2);
    }
    EXPECT_EQ(watch.Fault(), std::nullopt);
    EXPECT_EQ(watch.Runs().size(), 3 * texts.size());
    EXPECT_EQ(game.TakeErrors(), 0);
}

// Here the lines come from the game itself, out of a save whose field fills up, and not from
// events the test raises.
TEST_P(ScrollingPlates, AFullFieldsOwnLinesEachSitWholeOnAPlateOfItsOwn) {
    playtest::Options options = playtest::StartingFrom("built");
    options.seed = 3;
    options.size = GetParam().size;
    playtest::Driver game(options);
    playtest::EnterShop(game);
    const PlateWatch watch(game);
    // Down to the field and the kitchen, where the hens' lines run, and back.
    game.Drag({0.5F, 0.3F}, {0.5F, 0.7F}, 0.5);
    game.Wait(40);
    game.Drag({0.5F, 0.3F}, {0.5F, 0.8F}, 0.5);
    game.Wait(40);
    EXPECT_EQ(watch.Fault(), std::nullopt);
    // Without this the test could pass on an empty screen, as a watcher that sees no lines finds
    // no fault.
    EXPECT_GE(watch.Runs().count(ConstantText(ConstantId::CoopFullHint)), 2U);
    EXPECT_EQ(game.TakeErrors(), 0);
}

// Runs both tests above once for each screen in the list.
INSTANTIATE_TEST_SUITE_P(Screens, ScrollingPlates, testing::ValuesIn(kScreens), support::PrintedName());

}  // namespace
}  // namespace OrvModel
