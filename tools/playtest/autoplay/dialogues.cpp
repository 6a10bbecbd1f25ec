#include "playtest/autoplay/dialogues.h"

#include <array>
#include <string>

#include "playtest/aim.h"
#include "playtest/autoplay/hand.h"

namespace playtest::autoplay {
namespace {

constexpr double kReadingSeconds = 3;
constexpr double kGlanceSeconds = 0.5;
constexpr float kRightAnswerShare = 0.75F;

/// A widget that wants a tap whenever `sign` is shown. Without a sign, it is its own.
struct Prompt {
    std::string_view widget;
    std::string_view sign = widget;
};

constexpr Prompt kPrompts[] = {
    {"UILogin/inGameBtn"},
    {"UINoviciateEvent/TalkView/one"},
    {"UINoviciateEvent/TalkView/two"},
    {"UIQianDao/maxKuang"},
    {"UIQianDao/minKuang/one", "UIQianDao/minKuang/one/lingqu"},
    {"UIQianDao/minKuang/two", "UIQianDao/minKuang/two/lingqu"},
    {"UIQianDao/minKuang/three", "UIQianDao/minKuang/three/lingqu"},
    {"UITalkEvent/TalkView/one"},
    {"UITalkEvent/TalkView/two"},
    {"UITalkEvent/OverView"},
    {"UIDialogueEvent/TalkView/two/okBtn"},
    {"UIDialogueEvent/TalkView/three/okBtn"},
    {"UIHuoDongEvent/TalkView"},
};

constexpr std::array<std::string_view, 3> kCards{"UIHuoDongEvent/minKuang/one", "UIHuoDongEvent/minKuang/two",
                                                 "UIHuoDongEvent/minKuang/three"};

/// Two views may be open at once, and then the one behind has to wait.
bool ReadAndTap(Hand& hand, std::string_view path) {
    const engine::ObjectHandle widget = hand.See(path);
    if (!widget || !AimAt(*widget).obstacle.empty()) {
        return false;
    }
    hand.Pause(kReadingSeconds);
    hand.Tap(widget);
    return true;
}

bool AnswerPrompt(Hand& hand) {
    for (const Prompt& prompt : kPrompts) {
        if (hand.See(prompt.sign) && ReadAndTap(hand, prompt.widget)) {
            return true;
        }
    }
    return false;
}

bool AnswerQuestion(Hand& hand) {
    const std::string question = "UIDialogueEvent/TalkView/one";
    return hand.See(question) &&
           ReadAndTap(hand, question + (hand.Chance(kRightAnswerShare) ? "/okBtn" : "/erBtn"));
}

/// The shuffle is too quick for this player, who guesses.
bool GuessCard(Hand& hand) {
    return hand.See("UIHuoDongEvent/pickHint") &&
           hand.Tap(kCards[static_cast<std::size_t>(hand.Pick(kCards.size()))]);
}

/// These close by themselves.
bool WaitForView(Hand& hand) {
    if (!hand.See("UIHuoDongEvent") && !hand.See("UILogin") && hand.See("UIGame")) {
        return false;
    }
    hand.Pause(kGlanceSeconds);
    return true;
}

}  // namespace

bool AnswerDialogue(Hand& hand) {
    return AnswerPrompt(hand) || AnswerQuestion(hand) || GuessCard(hand) || WaitForView(hand);
}

}  // namespace playtest::autoplay
