/*
 * Runs the main view by owning its parts and passing calls on to them, while it keeps the coin
 * display and the hens' timer itself. Awake builds the parts, loads the current task and hooks the
 * video; Start then fills in the coins, the blind box rows and the nest buttons. Update advances
 * the tip and the ambience, and LateUpdate moves the widgets that follow the shop.
 */
#include "ui/main_view/ui_main_game_view_component.h"

#include <utility>

#include "core/errors.h"
#include "core/helpers/saturate.h"
#include "data/save/saved_game.h"
#include "engine/engine.h"
#include "services/audio/sounds.h"
#include "ui/helpers/number_format.h"
#include "ui/main_view/main_view_parts.h"

namespace OrvModel {
namespace {

constexpr int kCoinDecimals = 1;
constexpr float kAmbienceSeconds = 15;

}  // namespace

UIMainGameViewComponent::UIMainGameViewComponent() = default;
// Defined here because unique_ptr needs the complete MainViewParts to delete it.
UIMainGameViewComponent::~UIMainGameViewComponent() = default;

void UIMainGameViewComponent::Awake() {
    m_infoView = Part("InfoView");
    m_globTxt = m_infoView->Find<engine::Text>("globBg/InfoGlobTxt");
    // The parts receive this shell while parts_ is still empty, so their constructors must not
    // call anything that goes through Parts(), such as ShowTip.
    parts_ = std::make_unique<MainViewParts>(*this, m_infoView);

    PlayMusic();
    parts_->task.SetMainTask(UnitFactory::State().CurMainTaskId);
    parts_->video.Hook();
    if (UnitFactory::State().CurScaneType == ScaneType::OutGame) {
        OutGameEvent();
    }
}

void UIMainGameViewComponent::Start() {
    ShowCoins();
    Parts().blindBoxes.BuildRows();
    SetJiWoEvent();
}

void UIMainGameViewComponent::Update() {
    Parts().tip.Update();
    PlayAmbience();
}

void UIMainGameViewComponent::LateUpdate() {
    Parts().bubbles.FollowCustomer();
    Parts().overlay.FollowShop();
}

void UIMainGameViewComponent::OnDispose() {
    UIBaseComponent::OnDispose();
    // Parts() would throw here if Awake had failed before setting parts_.
    if (parts_) {
        parts_->video.Unhook();
    }
}

MainViewParts& UIMainGameViewComponent::Parts() const {
    if (!parts_) {
        throw InvalidOperationError("the main view is not wired up");
    }
    return *parts_;
}

void UIMainGameViewComponent::UpdateGlobEvent(int delta) {
    // A reference into the shared state, so the new total is already stored when ShowCoins and
    // SetGlob run, neither of which is given it.
    int& coins = DataHelper::State().Glob;
    coins = SaturateAdd(coins, delta);
    ShowCoins();
    UnitFactory::SetGlob();
}

// The text stays as it is until the next ShowCoins; one added during Awake is filled by Start.
void UIMainGameViewComponent::AddCoinText(TextHandle text) {
    coinTexts_.push_back(std::move(text));
}

void UIMainGameViewComponent::ShowCoins() {
    curMoney = UnitFactory::Numdispose(DataHelper::State().Glob, kCoinDecimals);
    m_globTxt->text = curMoney;
    for (const TextHandle& text : coinTexts_) {
        text->text = curMoney;
    }
}

void UIMainGameViewComponent::PlayAmbience() {
    // With the sound off the timer stands still: if 10 of the 15 seconds have passed, about 5
    // remain when it comes back on.
    if (DataHelper::State().IsOpenSound != 1) {
        return;
    }
    m_bgmTime += engine::FrameTime();
    if (m_bgmTime > kAmbienceSeconds) {
        m_bgmTime = 0;
        PlayHenCall();
    }
}

void UIMainGameViewComponent::ShowTip(const std::string& text) {
    Parts().tip.Show(text);
}

void UIMainGameViewComponent::PlayMoneyFly() {
    Parts().tip.PlayMoneyFly();
}

void UIMainGameViewComponent::SetHudShown(bool shown) {
    m_infoView->SetActive(shown);
}

void UIMainGameViewComponent::SetJiWoEvent() {
    Parts().overlay.SetJiWoEvent();
}

void UIMainGameViewComponent::RefreshNestButton(int nest) {
    Parts().overlay.RefreshNestButton(nest);
}

void UIMainGameViewComponent::HideNestPointer() {
    Parts().overlay.HideNestPointer();
}

void UIMainGameViewComponent::HideNestDimmer() {
    Parts().overlay.HideNestDimmer();
}

void UIMainGameViewComponent::ReturnNestPointer() {
    Parts().overlay.ReturnNestPointer();
}

void UIMainGameViewComponent::OutGameEvent() {
    engine::RequestQuit();
}

void UIMainGameViewComponent::ShiMingFailEvent(int /*code*/, const std::string& /*message*/) {
    ShowTip("实名失败!");
    OutGameEvent();
}

}  // namespace OrvModel
