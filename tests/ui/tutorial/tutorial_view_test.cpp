#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "core/components/entity.h"
#include "core/helpers/util.h"
#include "data/config/config.h"
#include "data/save/save_keys.h"
#include "data/save/saved_game.h"
#include "engine/scene/camera.h"
#include "playtest/driver.h"
#include "playtest/starts.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kTalk[] = "UINoviciateEvent/TalkView";
constexpr char kFirstBox[] = "UINoviciateEvent/TalkView/one";
constexpr char kSecondBox[] = "UINoviciateEvent/TalkView/two";

std::string LineText(int id) {
    return GetConfig<Xinshou>(id)->NeiRong;
}

/// A shop past its tutorial, whose lines are asked for by the test alone.
class TutorialView : public testing::Test {
protected:
    TutorialView() : game(playtest::StartingFrom("settled")) {
        playtest::EnterShop(game);
        Game::EventSystem().RegisterEvent(
            EventIdType::RevoidChuFaEvent,
            std::make_shared<EventProxy>([this](const auto&) { ++clockStarts; }));
    }
    void TearDown() override { EXPECT_EQ(game.TakeErrors(), 0); }

    void Ask(int id) {
        game.Raise("NoviciateViewTalkEvent", {id});
        game.Wait(0.1);
    }

    /// The line on the screen, or "-" when there is none.
    std::string Shown() const {
        for (const char* box : {kFirstBox, kSecondBox}) {
            if (game.Shown(box)) {
                return game.Text(std::string(box) + "/speakUI/jianJie");
            }
        }
        return "-";
    }

    void Tap() { game.Tap(kTalk); }

    playtest::Driver game;
    int clockStarts = 0;
};

TEST_F(TutorialView, AChainIsTappedThroughAndEachLineShowsInItsSpeakersBox) {
    Ask(42);
    EXPECT_EQ(Shown(), LineText(42));
    EXPECT_TRUE(game.Shown(kFirstBox));
    EXPECT_EQ(game.Text(std::string(kFirstBox) + "/speakUI/nameTxt"),
              GetConfig<Staff>(GetConfig<Xinshou>(42)->Role)->Name);

    Tap();
    EXPECT_EQ(Shown(), LineText(43));
    EXPECT_TRUE(game.Shown(kSecondBox));
    EXPECT_FALSE(game.Shown(kFirstBox));

    Tap();
    EXPECT_EQ(Shown(), LineText(44));
    Tap();
    EXPECT_FALSE(game.Shown(kTalk));
    EXPECT_EQ(clockStarts, 0);
}

// A request that is refused, because its line was shown or is on the screen, must leave the screen as it
// was: neither an empty box that no tap answers, nor a stale line with a stale action.
TEST_F(TutorialView, ARefusedRequestChangesNothingOnTheScreen) {
    Ask(69);
    Tap();
    Tap();
    ASSERT_FALSE(game.Shown(kTalk));

    Ask(69);
    Ask(70);
    EXPECT_FALSE(game.Shown(kTalk));
    EXPECT_FALSE(game.Shown(kFirstBox));

    Ask(42);
    Ask(42);
    Ask(69);
    EXPECT_EQ(Shown(), LineText(42));
    Tap();
    EXPECT_EQ(Shown(), LineText(43));
    EXPECT_TRUE(game.Shown(kSecondBox));
    EXPECT_FALSE(game.Shown(kFirstBox));
}

// Lines come with the game's events, which do not wait for the player; an open chain is not cut short.
TEST_F(TutorialView, ARequestThatComesDuringAChainFollowsItsEnd) {
    Ask(77);
    Ask(69);
    Ask(57);
    EXPECT_EQ(Shown(), LineText(77));
    std::vector<std::string> lines;
    for (int tap = 0; tap < 6 && game.Shown(kTalk); ++tap) {
        lines.push_back(Shown());
        Tap();
    }
    EXPECT_THAT(lines, ElementsAre(LineText(77), LineText(78), LineText(69), LineText(70), LineText(57),
                                   LineText(58)));
    EXPECT_FALSE(game.Shown(kTalk));
}

TEST_F(TutorialView, TheCameraGoesToTheCounterAndTheTalkGoesOnThere) {
    Ask(15);
    Tap();
    Tap();
    // The line stays during the move, and a tap on it does not move the camera twice.
    EXPECT_EQ(Shown(), LineText(16));
    Tap();
    Ask(42);
    game.Wait(1.5);
    EXPECT_EQ(Shown(), LineText(16));
    EXPECT_FLOAT_EQ(engine::Camera::Main()->Owner().Position().y, -30);

    game.Wait(0.4);
    EXPECT_EQ(Shown(), LineText(19));
    std::vector<std::string> lines;
    for (int tap = 0; tap < 5 && game.Shown(kTalk); ++tap) {
        lines.push_back(Shown());
        Tap();
    }
    // The request of the move's pause was refused.
    EXPECT_THAT(lines, ElementsAre(LineText(19), LineText(20), LineText(21), LineText(22)));
}

TEST_F(TutorialView, TheLastLineEndsTheTutorialForGood) {
    UnitFactory::State().NoviciateModeIng = TutorialState::Running;
    Util::PrefsSetString(SaveKey::kTutorial, "1");
    Ask(25);
    Tap();
    EXPECT_FALSE(game.Shown(kTalk));
    EXPECT_EQ(game.Pref(SaveKey::kTutorial), "2");
    EXPECT_FALSE(UnitFactory::IsTutorialRunning());
    EXPECT_EQ(game.Text("UIGame/tiShiView/Image/tsTxt"), "顾客的金币能点击拾取的,不要忘记拾取了!");

    game.Restart();
    playtest::EnterShop(game);
    game.Wait(1);
    EXPECT_FALSE(game.Shown(kTalk));
    EXPECT_FALSE(UnitFactory::IsTutorialRunning());
}

}  // namespace
}  // namespace OrvModel
