/*
 * Checks the shop's three special events: guessing cards, a dialogue with a right and a wrong
 * answer, and a talk read line by line. A test opens an event's view directly, plays it by taps
 * and compares texts, coins and timing. The fixture counts how often the events' clock is started
 * again, which has to happen once for each event played. Questions and scripts are drawn by the
 * game, so the tests find out which one came up by looking for the shown text in the tables.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/components/entity.h"
#include "data/config/columns.h"
#include "data/config/config.h"
#include "data/config/constants.h"
#include "data/save/saved_game.h"
#include "engine/ui/button.h"
#include "playtest/driver.h"
#include "playtest/starts.h"
#include "ui/framework/views.h"
#include "ui/special_events/ui_dilogue_view_component.h"
#include "ui/special_events/ui_event_ui_component.h"
#include "ui/special_events/ui_talk_view_component.h"

namespace OrvModel {
namespace {

using testing::HasSubstr;

constexpr char kTip[] = "UIGame/tiShiView/Image/tsTxt";

int Coins() {
    return DataHelper::State().Glob;
}

/// A shop past its tutorial, whose special events the test opens as the shop does, with the shop's own
/// clock of them stopped.
class SpecialEvents : public testing::Test {
protected:
    SpecialEvents() : game(playtest::StartingFrom("settled")) {
        playtest::EnterShop(game);
        // The handler only counts. It is registered after the shop is entered, so nothing that
        // happens on the way in is included.
        Game::EventSystem().RegisterEvent(
            EventIdType::RevoidChuFaEvent,
            std::make_shared<EventProxy>([this](const auto&) { ++clockStarts; }));
    }
    void TearDown() override { EXPECT_EQ(game.TakeErrors(), 0); }

    playtest::Driver game;
    int clockStarts = 0;
};

// Cards.

constexpr std::array<const char*, 3> kCards{"one", "two", "three"};

// Cards count from 0, so Card(0) is the slot named one.
std::string Card(int number, std::string_view part = {}) {
    return fmt::format("UIHuoDongEvent/minKuang/{}{}{}", kCards.at(number), part.empty() ? "" : "/", part);
}

class CardGuess : public SpecialEvents {
protected:
    void Open() {
        // The view opens on its talk, and the tap on that begins the game. Waiting times for the
        // cards are counted from here.
        ShowView<UIEventUIComponent>()->RevoidEvent();
        game.Tap("UIHuoDongEvent/TalkView");
    }
    /// The faces, the backs, and ten shuffle steps.
    void WaitForShuffle() { game.Wait(2 + 1 + 10 * 0.4 + 0.1); }
};

TEST_F(CardGuess, TheTemplateShowsThePrizesThatTheCardsPay) {
    const int base = ConstantInt(ConstantId::CardPrize);
    Open();
    EXPECT_EQ(game.Text(Card(0, "info/pzTxt")), std::to_string(3 * base));
    EXPECT_EQ(game.Text(Card(1, "info/pzTxt")), std::to_string(2 * base));
    EXPECT_EQ(game.Text(Card(2, "info/pzTxt")), "0");
}

TEST_F(CardGuess, EachCardPaysItsMultipleOnceAndTheViewClosesAfterTheResult) {
    const int base = ConstantInt(ConstantId::CardPrize);
    const std::array<std::string, 3> results{fmt::format("恭喜你,获得 x{}金币奖励", 3 * base),
                                             fmt::format("恭喜你,获得 x{}金币奖励", 2 * base),
                                             "恭喜你,什么都没获得"};
    std::vector<float> lastPlaces;
    // The order of the cards on the screen, read from their x positions. Two games can be compared
    // by it although the names of the cards stay the same.
    const auto places = [this] {
        std::vector<float> xs;
        for (int card = 0; card < 3; ++card) {
            xs.push_back(game.Find(Card(card))->Position().x);
        }
        return xs;
    };
    for (int card = 0; card < 3; ++card) {
        SCOPED_TRACE(card);
        constexpr std::array kMultiples{3, 2, 0};
        const int before = Coins();
        Open();
        // A game begins where the last one left the cards.
        if (!lastPlaces.empty()) {
            EXPECT_EQ(places(), lastPlaces);
        }
        // Until the shuffle is over the cards take no tap.
        game.Wait(4);
        // Four seconds in, the faces and backs are over and the shuffle has run for about one of
        // its four seconds. A tap now must pay nothing.
        game.Tap(Card(card));
        EXPECT_EQ(Coins(), before);
        WaitForShuffle();

        game.Tap(Card(card));
        const double tapped = game.Seconds();
        EXPECT_EQ(Coins(), before + kMultiples.at(card) * base);
        EXPECT_TRUE(game.Shown(Card(card, "info")));
        // Once a card is chosen the others stay face down. Clicks are then emitted on all three,
        // the chosen one included, and the coins must not move again.
        for (int other = 0; other < 3; ++other) {
            if (other != card) {
                EXPECT_FALSE(game.Shown(Card(other, "info")));
            }
            game.Find(Card(other))->Get<engine::Button>()->onClick.Emit();
        }
        EXPECT_EQ(Coins(), before + kMultiples.at(card) * base);

        ASSERT_TRUE(game.WaitFor([&] { return game.Shown("UIHuoDongEvent/maxKuang"); }, 5));
        // The result comes 1.8 seconds after the tap and the view closes 2 seconds later, at 3.8.
        EXPECT_NEAR(game.Seconds() - tapped, 1.8, 0.05);
        EXPECT_EQ(game.Text("UIHuoDongEvent/maxKuang/tsTxt"), results.at(card));
        // While the result is on show the clock still has only the starts of the earlier rounds.
        // Closing the view adds the one for this round.
        EXPECT_EQ(clockStarts, card);
        ASSERT_TRUE(game.WaitFor([&] { return !game.Shown("UIHuoDongEvent"); }, 5));
        EXPECT_NEAR(game.Seconds() - tapped, 3.8, 0.05);
        EXPECT_EQ(clockStarts, card + 1);
        lastPlaces = places();
    }
}

TEST_F(CardGuess, TheLostEggsAreWorded) {
    const std::vector<std::array<std::string, 3>> cases{
        {"", "", "猜错了~ 随机失去.... 好吧,你居然一个鸡蛋没有..."},
        {"", "B", "猜错了~ 随机失去.... 好吧,你居然一个鸡蛋没有..."},
        {"A", "", "猜错了~ 随机失去 Ax1"},
        {"A", "B", "猜错了~ 随机失去 Ax1 和 Bx1"},
    };
    // The first name decides: if it is empty the text says that there was no egg to lose, even
    // when a second name is given. The text is set without opening the box, which is why it can be
    // read while hidden.
    for (const auto& [name, name2, text] : cases) {
        game.Raise("ReCardShiBaiEvent", {name, name2});
        EXPECT_EQ(game.Text("UIHuoDongEvent/maxKuang/tsTxt"), text);
    }
    EXPECT_FALSE(game.Shown("UIHuoDongEvent/maxKuang"));
}

// Dialogue.

/// The question on the screen.
Record<ChooseEvent> AskedQuestion(const std::string& shown) {
    // Ids run from 1 to the count in the constants. If no question matches, the empty record makes
    // the caller's ASSERT_TRUE fail before it is used.
    for (int id = 1; id <= ConstantInt(ConstantId::ChooseEventCount); ++id) {
        if (GetConfig<ChooseEvent>(id)->Question1 == shown) {
            return GetConfig<ChooseEvent>(id);
        }
    }
    return {};
}

struct AnswerCase {
    bool isRight;
    /// The second button: the video.
    bool withVideo;
    /// Of the reward, or else of the penalty.
    int atOnce;
    // Paid on top of atOnce when the video has run to its end, as a multiple of the same amount.
    int afterVideo;
    /// None for a video that the player closes.
    std::string tip;
    bool isVideoClosed = false;
};

TEST_F(SpecialEvents, EachAnswerOfTheDialoguePaysOrCostsAsItSays) {
    // With a reward of 100, the right answer pays 100 without the video. With it 200 come at once
    // and 200 more at its end, 400 in all, while the tip names 200. Closing the video keeps the
    // first 200 and shows no tip. A wrong answer costs the penalty without the video and nothing
    // with it.
    const std::vector<AnswerCase> cases{
        {true, false, 1, 0, "获得金币 {}"},   {true, true, 2, 2, "获得金币 {}"},
        {false, false, -1, 0, "扣除金币 {}"}, {false, true, 0, 0, "免除了惩罚"},
        {true, true, 2, 0, "", true},         {false, true, 0, 0, "", true},
    };
    for (const AnswerCase& answer : cases) {
        SCOPED_TRACE(fmt::format("right {} video {} closed {}", answer.isRight, answer.withVideo,
                                 answer.isVideoClosed));
        clockStarts = 0;
        ShowView<UIDilogueViewComponent>()->ShowInfo();
        game.Wait(0.5);
        const Record<ChooseEvent> question = AskedQuestion(game.Text("UIDialogueEvent/one/speakUI/jianJie"));
        ASSERT_TRUE(question);
        const int amount = answer.isRight ? question->Reward : question->Punishment;
        const int before = Coins();

        // The buttons are tapped by name, so it does not matter on which side the right answer
        // stands.
        game.Tap(answer.isRight ? "UIDialogueEvent/one/okBtn" : "UIDialogueEvent/one/erBtn");
        const std::string panel = answer.isRight ? "UIDialogueEvent/two" : "UIDialogueEvent/three";
        EXPECT_EQ(game.Text(panel + "/speakUI/jianJie"),
                  answer.isRight ? question->OkResult : question->ErResult);
        game.Tap(panel + (answer.withVideo ? "/erBtn" : "/okBtn"));
        EXPECT_EQ(Coins(), before + answer.atOnce * amount);
        EXPECT_FALSE(game.Shown("UIDialogueEvent"));
        // The clock starts again as soon as the dialogue closes and not at the end of the video.
        // The second check below proves that the video does not start it once more.
        EXPECT_EQ(clockStarts, 1);

        // A video lasts five seconds.
        if (answer.withVideo) {
            EXPECT_FALSE(game.Shown(kTip));
            if (answer.isVideoClosed) {
                game.Tap("VideoCard/closeBtn");
            }
            // Waits the full length even if the video was closed, so that a late payment or tip
            // would be noticed.
            game.Wait(5.5);
        }
        if (answer.tip.empty()) {
            EXPECT_FALSE(game.Shown(kTip));
        } else {
            EXPECT_TRUE(game.Shown(kTip));
            // The pattern is only known at run time, so fmt::runtime is needed. The text for a
            // waived penalty has no placeholder, and the amount passed to it is ignored.
            EXPECT_EQ(game.Text(kTip), fmt::format(fmt::runtime(answer.tip), answer.atOnce * amount));
        }
        EXPECT_EQ(Coins(), before + (answer.atOnce + answer.afterVideo) * amount);
        EXPECT_EQ(clockStarts, 1);
        // Lets the tip go away, because the next case with a video checks that none is shown at
        // first.
        game.Wait(3);
    }
}

TEST_F(SpecialEvents, TheAnswersChangeSidesAtEveryDialogue) {
    std::vector<engine::Vec3> rightAnswer;
    for (int dialogue = 0; dialogue < 3; ++dialogue) {
        ShowView<UIDilogueViewComponent>()->ShowInfo();
        game.Wait(0.5);
        // Notes where the right answer stands. The first and third dialogue must agree and the
        // second differ, as the sides swap each time.
        rightAnswer.push_back(game.Find("UIDialogueEvent/one/okBtn")->Position());
        game.Tap("UIDialogueEvent/one/okBtn");
        game.Tap("UIDialogueEvent/two/okBtn");
    }
    EXPECT_NE(rightAnswer[0], rightAnswer[1]);
    EXPECT_EQ(rightAnswer[0], rightAnswer[2]);
}

// Talk.

TEST_F(SpecialEvents, ATalkShowsItsLinesInOrderAndPaysTheRewardOfItsLast) {
    // A script is a range of ids in the talk table, from its first line to its last.
    const std::vector<IdRange> scripts = ParseRanges(ConstantText(ConstantId::TalkScripts));
    std::set<int> drawn;
    for (int talk = 0; talk < 6; ++talk) {
        clockStarts = 0;
        ShowView<UITalkViewComponent>()->ShowInfo();
        game.Wait(0.5);
        // The text of whichever box is on show. With neither it gives "-", so the search below
        // finds no script and the assertion stops the test. Both returns must be std::string for
        // the lambda's type to be deduced.
        const auto line = [this] {
            for (const char* box : {"UITalkEvent/TalkView/one", "UITalkEvent/TalkView/two"}) {
                if (game.Shown(box)) {
                    return game.Text(std::string(box) + "/speakUI/jianJie");
                }
            }
            return std::string("-");
        };
        const auto script = std::ranges::find_if(
            scripts, [&](const IdRange& range) { return GetConfig<Talk>(range.first)->NeiRong == line(); });
        ASSERT_NE(script, scripts.end());
        drawn.insert(script->first);

        const int before = Coins();
        // The coins are compared before each tap, so nothing may be paid until the last line has
        // been tapped away.
        for (int id = script->first; id <= script->last; ++id) {
            EXPECT_EQ(line(), GetConfig<Talk>(id)->NeiRong) << id;
            EXPECT_EQ(game.Shown("UITalkEvent/TalkView/two"), GetConfig<Talk>(id)->LeftOrRigth != 0) << id;
            EXPECT_EQ(Coins(), before);
            game.Tap("UITalkEvent/TalkView");
        }
        const int reward = GetConfig<Talk>(script->last)->JiangLi;
        EXPECT_EQ(Coins(), before + reward);
        // The clock starts when the last line is tapped away, and closing the reward page must not
        // start it a second time.
        EXPECT_EQ(clockStarts, 1);
        EXPECT_FALSE(game.Shown("UITalkEvent/TalkView"));
        EXPECT_EQ(game.Text("UITalkEvent/OverView/jiangLiTxt"),
                  "恭喜获得奖励金币 +" + std::to_string(reward));
        game.Tap("UITalkEvent/OverView");
        EXPECT_FALSE(game.Shown("UITalkEvent/OverView"));
        EXPECT_EQ(clockStarts, 1);
    }
    // Not always the same script.
    EXPECT_GT(drawn.size(), 1);
}

}  // namespace
}  // namespace OrvModel
