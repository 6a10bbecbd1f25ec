/*
 * Shows the tutorial's lines one at a time and carries out what a tap on them leads to. Requests
 * enter through ShowInfo, which queues them while a line is open; Answer then reads the tapped
 * line's code, which names the next line or an action, and lets the queue move on. `m_idList`
 * keeps a line from being shown twice, and `m_isClick` is false while the camera moves.
 */
#include "ui/tutorial/ui_noviciate_event.h"

#include <algorithm>
#include <string>

#include "core/components/entity.h"
#include "core/events/event_id_type.h"
#include "core/log/log.h"
#include "core/time/delay.h"
#include "data/config/config.h"
#include "data/save/saved_values.h"
#include "engine/scene/camera.h"
#include "engine/tween/tween.h"
#include "ui/framework/views.h"
#include "ui/main_view/tips.h"
#include "ui/sign_in/ui_qian_dao_view_component.h"
#include "ui/tutorial/step_code.h"

namespace OrvModel {
namespace {

constexpr int kFirstNest = 1;

constexpr float kCounterCameraY = -30;
constexpr float kCameraMoveSeconds = 1.5F;
// Outlasts the move of 1.5 s by 0.3 s, so the camera has arrived when the next line opens.
constexpr int kCameraPauseMilliseconds = 1800;
constexpr int kCounterStep = 19;

}  // namespace

void UINoviciateEvent::Awake() {
    speakers_ = SpeakerBoxes(Part("TalkView"));
    endPanel_ = EndPanel(Part("OverView"));
    marks_ = Part("TalkView")->Find("marks");
}

bool UINoviciateEvent::Accepts(int id) const {
    return m_isClick && id != m_lastId && std::ranges::find(m_idList, id) == m_idList.end();
}

void UINoviciateEvent::ShowInfo(int id) {
    // Tested before queueing, so a request that comes during the camera move is dropped, not kept
    // for later.
    if (!Accepts(id)) {
        return;
    }
    if (speakers_.IsOpen()) {
        waiting_.push_back(id);
        return;
    }
    endPanel_.Hide();
    OpenIdInfo(id);
}

void UINoviciateEvent::OpenIdInfo(int id) {
    // Tested again because Answer comes here directly with the next line's number, which may have
    // been shown already.
    if (!Accepts(id)) {
        return;
    }
    const Record<Xinshou> line = GetConfig<Xinshou>(id);
    const Record<Staff> speaker = GetConfig<Staff>(line->Role);
    const Ref<UINoviciateEvent> self = this;
    speakers_.Say({speaker->Name, speaker->Icon, line->NeiRong, line->LeftOrRigth},
                  [self, line] { self->Answer(line->NextId); });
    for (engine::SceneObject& mark : marks_->Children()) {
        mark.SetActive(mark.Name() == std::to_string(id));
    }

    m_idList.push_back(id);
    Log::Info("    --  id   {}", id);
    m_lastId = id;
    ++curIndex;
}

void UINoviciateEvent::Answer(int code) {
    // The box covers the screen, so it goes first: whatever follows may be refused or fail. Only for the
    // camera move does it stay, to keep the player's hands off the shop.
    const bool staysOpen = StepCode{code} == StepCode::MoveCamera && (!m_isOnClck19 || !m_isClick);
    // The box stays for the tap that starts the camera move and for taps during it. Once the move
    // is over, this code closes the box like the others, since OnClickThree then returns at once.
    if (!staysOpen) {
        NextOnClick();
    }

    switch (StepCode{code}) {
        case StepCode::Close:
            break;
        case StepCode::OpenSignIn:
            OnClickOne();
            break;
        case StepCode::PointAtNest:
            OnClickTwo();
            break;
        case StepCode::MoveCamera:
            // Comes back at its first wait with the box still open, so the call at the end of this
            // method does nothing; the coroutine makes that call itself.
            OnClickThree().Coroutine();
            break;
        case StepCode::ReleaseOrder:
            OnClickFive();
            break;
        case StepCode::EndTutorial:
            OnClickFour();
            break;
        case StepCode::CallRichCustomer:
            OnClickSix();
            break;
        case StepCode::OpenStaffPanel:
            OnClickSeven();
            break;
        default:
            // A positive code is the number of the next line. Other codes without a case, such as
            // -3, just leave the box closed.
            if (code > 0) {
                OpenIdInfo(code);
            }
    }
    ShowWaitingRequest();
}

void UINoviciateEvent::ShowWaitingRequest() {
    // A refused line leaves the box closed and the loop tries the next one; an accepted line opens
    // it and ends the loop. Show is needed because several of the actions hide the view.
    while (!speakers_.IsOpen() && !waiting_.empty()) {
        const int id = waiting_.front();
        waiting_.pop_front();
        Show();
        ShowInfo(id);
    }
}

void UINoviciateEvent::NextOnClick() {
    speakers_.Close();
    endPanel_.Hide();
}

void UINoviciateEvent::OnClickOne() {
    ShowQianDaoUI();
    Hide();
}

void UINoviciateEvent::OnClickTwo() {
    Game::EventSystem().Run(EventIdType::MuseClickUI, kFirstNest);
    Hide();
}

OrvVoid UINoviciateEvent::OnClickThree() {
    // The move happens once; later calls end here.
    if (m_isOnClck19) {
        Log::Info("19   19");
        co_return;
    }
    m_isClick = false;
    m_isOnClck19 = true;
    engine::Tween::MoveY(engine::Camera::Main()->Owner(), kCounterCameraY, kCameraMoveSeconds).Play();
    co_await Delay(this, kCameraPauseMilliseconds);

    Game::EventSystem().Run(EventIdType::UpdateJiWoPosEvent);
    // Must precede ShowInfo, or Accepts would refuse the line.
    m_isClick = true;
    // With the box still open, ShowInfo would queue the line instead of showing it.
    speakers_.Close();
    ShowInfo(kCounterStep);
    // Matters when that line was refused as already shown: the box is then closed and a waiting
    // request takes its turn.
    ShowWaitingRequest();
}

void UINoviciateEvent::OnClickFour() {
    RaiseTip("顾客的金币能点击拾取的,不要忘记拾取了!");
    // Marked before the event runs, so that a handler asking for it finds the tutorial done.
    UnitFactory::SetTutorialDone();
    Game::EventSystem().Run(EventIdType::GoToTeShuEvent);
    Hide();
}

void UINoviciateEvent::OnClickFive() {
    Game::EventSystem().Run(EventIdType::GoToNoviceateDan);
    Hide();
}

void UINoviciateEvent::OnClickSix() {
    Game::EventSystem().Run(EventIdType::TuHaoJinChangEvent);
    Hide();
}

void UINoviciateEvent::OnClickSeven() {
    Game::EventSystem().Run(EventIdType::OpenPuGongViewEvent);
    Hide();
}

void UINoviciateEvent::ShowQianDaoUI() {
    ShowView<UIQianDaoViewComponent>()->ShowQianDao();
}

void UINoviciateEvent::OverTalk(int money) {
    speakers_.Close();
    endPanel_.Pay(money);
}

}  // namespace OrvModel
