/*
 * Runs a game of three cards from the introduction to the result. RevoidEvent arms the cards, a
 * tap on the introduction starts StartCardEvent, and OpenCard pays the prize and starts
 * OpenResult, after which Update counts down, runs RevoidChuFaEvent and hides the view.
 * `min_isBegin` keeps taps out until the shuffle is over, and `isClose` starts the countdown. A
 * card's number, not its place on the table, decides its prize.
 */
#include "ui/special_events/ui_event_ui_component.h"

#include <fmt/core.h>

#include <array>
#include <string_view>
#include <utility>

#include "core/components/entity.h"
#include "core/events/event_id_type.h"
#include "core/helpers/saturate.h"
#include "core/log/log.h"
#include "core/time/delay.h"
#include "data/config/constants.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "resources/asset_path_util.h"

namespace OrvModel {
namespace {

using engine::Button;
using engine::Image;
using engine::Text;

// A card's index in the table below is also its key in QdClassDic and its index in a shuffled
// order.
struct CardKind {
    std::string_view path;
    /// Of the base prize.
    int multiple;
    std::string_view logLine;
};

/// By card number.
constexpr std::array<CardKind, 3> kCards{{
    {"one", 3, "恭喜你 猜中3了"},
    {"two", 2, "猜中2了"},
    {"three", 0, "猜错了"},
}};

constexpr int kFacesMilliseconds = 2000;
constexpr int kBacksMilliseconds = 1000;
constexpr int kShuffleSteps = 10;
constexpr int kShuffleStepMilliseconds = 400;
// Derived from the wait, so that a slide of 0.4 s ends as the next step begins. Ten steps take
// about 4 s, and with the faces and the backs the player waits about 7 s to pick.
constexpr float kShuffleStepSeconds = kShuffleStepMilliseconds / 1000.0F;
constexpr int kRevealMilliseconds = 1800;
constexpr float kResultSeconds = 2;

}  // namespace

UIEventUIComponent::QdClass::QdClass(int number, const engine::ObjectHandle& root)
    : objBtn(root->Get<Button>()),
      objIcon(root->Find<Image>("info/icon")),
      objPZTxt(root->Find<Text>("info/pzTxt")),
      lQTxt(root->Find<Text>("Image/isQUTxt")),
      objLingQuObj(root->Find("Image")),
      id(number),
      zheDanObj(root->Find("zhe")),
      picture(root->Get<Image>()),
      info(root->Find("info")) {}

// Changes the looks alone; whether a tap counts is decided in OpenCard.
void UIEventUIComponent::QdClass::Turn(bool faceUp) const {
    SetPicture(picture, AssetPathUtil::GetImagePath(faceUp ? "正面" : "背面"));
    info->SetActive(faceUp);
}

void UIEventUIComponent::Awake() {
    minKuang = Part("minKuang");
    for (int id = 0; const CardKind& kind : kCards) {
        const engine::ObjectHandle card = minKuang->Find(kind.path);
        // The first `id` is the map's key, the second the card's own number.
        QdClassDic.try_emplace(id, id, card);
        // The slots are read here, before a shuffle has moved the cards.
        min_v3List.push_back(card->Position());
        ++id;
    }
    min_startBtn = minKuang->Find<Button>("StartBtn");
    SetShown(min_startBtn, false);
    pickHint_ = minKuang->Find("pickHint");
    winMoney = ConstantInt(ConstantId::CardPrize);

    maxKuang = Part("maxKuang");
    tsTxt = maxKuang->Find<Text>("tsTxt");

    const Ref<UIEventUIComponent> self = this;
    TalkViewBtn = Part<Button>("TalkView");
    TalkViewBtn->onClick.Add([self] { self->TalkViewOnClick(); });
}

void UIEventUIComponent::Update() {
    if (!isClose) {
        return;
    }
    closeTime += engine::FrameTime();
    if (closeTime > kResultSeconds) {
        closeTime = 0;
        // Cleared before the event runs, so the countdown ends once per game.
        isClose = false;
        Game::EventSystem().Run(EventIdType::RevoidChuFaEvent);
        Hide();
    }
}

void UIEventUIComponent::RevoidEvent() {
    const Ref<UIEventUIComponent> self = this;
    for (const auto& [id, card] : QdClassDic) {
        // OpenCard clears these callbacks, so they must be set again for each game.
        card.objBtn->onClick.Set([self, id = card.id] { self->OpenCard(id); });
        card.zheDanObj->SetActive(false);
    }
    isClose = false;
    closeTime = 0;
    maxKuang->SetActive(false);
    minKuang->SetActive(false);
    SetShown(TalkViewBtn, true);
}

void UIEventUIComponent::TalkViewOnClick() {
    minKuang->SetActive(true);
    SetShown(TalkViewBtn, false);
    StartCardEvent().Coroutine();
}

void UIEventUIComponent::TurnAll(bool faceUp) {
    for (const auto& [id, card] : QdClassDic) {
        card.Turn(faceUp);
    }
}

OrvVoid UIEventUIComponent::StartCardEvent() {
    TurnAll(true);
    SetShown(min_startBtn, false);
    // The cards already have their callbacks from RevoidEvent, so this must be false before the
    // first wait, or a card could be picked while its prize shows.
    min_isBegin = false;
    co_await Delay(this, kFacesMilliseconds);

    TurnAll(false);
    co_await Delay(this, kBacksMilliseconds);

    std::vector<int> order;
    for (int step = 0; step < kShuffleSteps; ++step) {
        // Empty on the first step, which makes GetPosEvent start from 0, 1, 2.
        order = GetPosEvent(std::move(order));
        for (const auto& [id, card] : QdClassDic) {
            // The order is indexed by card and holds slots: {2, 0, 1} sends card 0 to slot 2, card
            // 1 to slot 0 and card 2 to slot 1.
            const engine::Vec3 slot = min_v3List.at(order.at(id));
            engine::Tween::MoveX(card.objBtn->Owner(), slot.x, kShuffleStepSeconds).Play();
        }
        co_await Delay(this, kShuffleStepMilliseconds);
    }
    min_isBegin = true;
    pickHint_->SetActive(true);
}

// Draws from the list without putting back. From {0, 1, 2}, drawing index 1 and then index 1 again
// takes 1 and 2, and the 0 that is left goes last: {1, 2, 0}. The result may equal the last order,
// in which case the cards stay put for that step.
std::vector<int> UIEventUIComponent::GetPosEvent(std::vector<int> lastList) {
    if (lastList.empty()) {
        lastList = {0, 1, 2};
    }
    std::vector<int> order;
    while (lastList.size() > 1) {
        const auto drawn = lastList.begin() + engine::GetRandom().Int(0, static_cast<int>(lastList.size()));
        order.push_back(*drawn);
        lastList.erase(drawn);
    }
    order.push_back(lastList.front());
    return order;
}

void UIEventUIComponent::OpenCard(int id) {
    if (!min_isBegin) {
        return;
    }
    const QdClass& picked = QdClassDic.at(id);
    picked.zheDanObj->SetActive(false);
    pickHint_->SetActive(false);

    const CardKind& kind = kCards.at(id);
    if (kind.multiple > 0) {
        // With a base prize of 100, card 0 pays 300 and card 1 pays 200. The coins are added now,
        // while the text waits in the hidden panel until OpenResult shows it.
        const int prize = SaturateMul(kind.multiple, winMoney);
        Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, prize);
        tsTxt->text = fmt::format("恭喜你,获得 x{}金币奖励", prize);
    } else {
        tsTxt->text = "恭喜你,什么都没获得";
    }
    Log::Info(kind.logLine);

    picked.Turn(true);
    // `min_isBegin` stays true until the next game, so dropping the callbacks is what prevents a
    // second pick.
    for (const auto& [number, card] : QdClassDic) {
        card.objBtn->onClick.Clear();
    }
    OpenResult().Coroutine();
}

OrvVoid UIEventUIComponent::OpenResult() {
    co_await Delay(this, kRevealMilliseconds);
    maxKuang->SetActive(true);
    // Set after the wait, so that the countdown of 2 s starts when the panel appears, not when the
    // card is picked.
    isClose = true;
    closeTime = 0;
}

// Replaces the text that OpenCard wrote and takes no eggs itself. `name2` counts only when `name`
// is filled.
void UIEventUIComponent::HidQiPaoEvent(const std::string& name, const std::string& name2) {
    if (name.empty()) {
        tsTxt->text = "猜错了~ 随机失去.... 好吧,你居然一个鸡蛋没有...";
    } else if (name2.empty()) {
        tsTxt->text = fmt::format("猜错了~ 随机失去 {}x1", name);
    } else {
        tsTxt->text = fmt::format("猜错了~ 随机失去 {}x1 和 {}x1", name, name2);
    }
}

}  // namespace OrvModel
