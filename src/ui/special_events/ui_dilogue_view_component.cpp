/*
 * Asks a random question and turns the answer into a gain or a loss of coins. ShowInfo arms the
 * two answers, OverTalk shows the matching outcome panel and arms its two buttons, and these lead
 * to HuoDeJiangLi or FaKuang. Both end in Finish, which runs RevoidChuFaEvent and sets the flag
 * and the timer by which Update hides the view. The sums travel inside the button callbacks, so no
 * field holds them.
 */
#include "ui/special_events/ui_dilogue_view_component.h"

#include "core/components/entity.h"
#include "core/events/event_id_type.h"
#include "core/helpers/saturate.h"
#include "data/config/config.h"
#include "data/config/constants.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "ui/main_view/tips.h"

namespace OrvModel {
namespace {

using engine::Button;
using engine::Text;

constexpr int kPlainMultiple = 1;
constexpr int kVideoMultiple = 2;

constexpr float kCloseSeconds = 1;
/// Already past the limit, so that the view goes in the next frame.
constexpr float kCloseHeadStart = 2;

}  // namespace

UIDilogueViewComponent::Outcome::Outcome(const engine::ObjectHandle& root, std::string_view coinTextPath)
    : obj(root),
      nameTxt(root->Find<Text>(coinTextPath)),
      jianJie(root->Find<Text>("speakUI/jianJie")),
      okBtn(root->Find<Button>("okBtn")),
      erBtn(root->Find<Button>("erBtn")) {}

void UIDilogueViewComponent::Awake() {
    talkViewObj = Part("TalkView");
    one_obj = talkViewObj->Find("one");
    one_jianJie = one_obj->Find<Text>("speakUI/jianJie");
    one_nameTxt = one_obj->Find<Text>("speakUI/nameTxt");
    one_icon = one_obj->Find<engine::Image>("icon");
    okBtn = one_obj->Find<Button>("okBtn");
    erBtn = one_obj->Find<Button>("erBtn");
    ok_Text = one_obj->Find<Text>("okBtn/Text");
    er_Text = one_obj->Find<Text>("erBtn/Text");
    two = Outcome(talkViewObj->Find("two"), "speakUI/nameTxt");
    // The two panels keep their coin text under different names, hence the path argument.
    three = Outcome(talkViewObj->Find("three"), "speakUI/globTxt");
    endPanel_ = EndPanel(Part("OverView"));
}

void UIDilogueViewComponent::Update() {
    if (!m_isClose) {
        return;
    }
    m_closeTime += engine::FrameTime();
    if (m_closeTime >= kCloseSeconds) {
        Hide();
        m_closeTime = 0;
        m_isClose = false;
    }
}

void UIDilogueViewComponent::ShowInfo() {
    endPanel_.Hide();
    talkViewObj->SetActive(true);
    one_obj->SetActive(true);
    two.obj->SetActive(false);
    three.obj->SetActive(false);
    // Cancels a close that is still pending, or the next Update would hide the new question. The
    // timer needs no reset, as Finish overwrites it.
    m_isClose = false;

    // The draw excludes its upper bound and the rows count from 1: with 5 questions it gives 0 to
    // 4, so rows 1 to 5.
    const int drawn = engine::GetRandom().Int(0, ConstantInt(ConstantId::ChooseEventCount));
    const Record<ChooseEvent> choice = GetConfig<ChooseEvent>(drawn + 1);
    ok_Text->text = choice->OkAnswer;
    er_Text->text = choice->ErAnswer;
    one_jianJie->text = choice->Question1;
    // Runs once per opening, so the right answer changes sides from one question to the next. The
    // texts are children of the buttons and move along.
    SwapAnswers();

    const Ref<UIDilogueViewComponent> self = this;
    okBtn->onClick.Set([self, choice] { self->OverTalk(choice->Reward, true, choice->OkResult); });
    // The table holds the punishment as a positive number and OverTalk expects a loss to be
    // negative: 50 becomes -50.
    erBtn->onClick.Set(
        [self, choice] { self->OverTalk(SaturateSub(0, choice->Punishment), false, choice->ErResult); });
}

void UIDilogueViewComponent::SwapAnswers() {
    engine::SceneObject& right = okBtn->Owner();
    engine::SceneObject& wrong = erBtn->Owner();
    // A copy, because the next line overwrites the right answer's position.
    const engine::Vec3 place = right.LocalPosition();
    right.SetLocalPosition(wrong.LocalPosition());
    wrong.SetLocalPosition(place);
}

void UIDilogueViewComponent::OverTalk(int money, bool isWin, const std::string& str) {
    one_obj->SetActive(false);
    two.obj->SetActive(isWin);
    three.obj->SetActive(!isWin);

    const Outcome& outcome = isWin ? two : three;
    outcome.jianJie->text = str;
    outcome.nameTxt->text = " " + std::to_string(money);

    const Ref<UIDilogueViewComponent> self = this;
    // Set replaces the callbacks of the previous question, which carried another sum.
    if (isWin) {
        outcome.okBtn->onClick.Set([self, money] { self->HuoDeJiangLi(kPlainMultiple, money); });
        outcome.erBtn->onClick.Set([self, money] { self->HuoDeJiangLi(kVideoMultiple, money); });
    } else {
        outcome.okBtn->onClick.Set([self, money] { self->FaKuang(false, money); });
        outcome.erBtn->onClick.Set([self, money] { self->FaKuang(true, money); });
    }
}

void UIDilogueViewComponent::HuoDeJiangLi(int bei, int money) {
    // This product goes to the event, the text and, for the video, the tip: with `bei` 2 and
    // `money` 50, each gets 100.
    const int coins = SaturateMul(bei, money);
    const std::string tip = "获得金币 " + std::to_string(coins);
    Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, coins);
    if (bei == kVideoMultiple) {
        RaiseTip(tip, TipSource::PaidVideo, coins);
    } else {
        RaiseTip(tip);
    }
    Finish();
}

void UIDilogueViewComponent::FaKuang(bool mian, int money) {
    if (mian) {
        RaiseTip("免除了惩罚", TipSource::Video);
    } else {
        // The sum is already negative, so the event that pays rewards also takes the fine: -50
        // lowers the coins by 50.
        Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, money);
        RaiseTip("扣除金币 " + std::to_string(money));
    }
    Finish();
}

void UIDilogueViewComponent::Finish() {
    Game::EventSystem().Run(EventIdType::RevoidChuFaEvent);
    m_closeTime = kCloseHeadStart;
    m_isClose = true;
}

}  // namespace OrvModel
