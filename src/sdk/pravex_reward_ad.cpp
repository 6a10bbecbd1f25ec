/*
 * Plays a rewarded video as a timed card. `ShowAd` uses up the loaded advertisement and puts up
 * the card, `OnUpdate` counts it down, and both the close button and the end of the countdown
 * leave through `Finish`. A set `card_` marks a showing, and both `ShowAd` and `OnUpdate` go by
 * it.
 */
#include "sdk/pravex_reward_ad.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace OrvModel {
namespace {

constexpr const char* kCardPath = "Bundles/UI/VideoCard";
constexpr float kVideoSeconds = 5;

}  // namespace

void PravexRewardAd::ShowAd() {
    if (card_) {
        return;
    }
    if (!IsReady()) {
        LoadAd();
        return;
    }
    Consume();
    card_ = engine::GetScene().Instantiate(engine::GetAssets().Require<engine::Template>(kCardPath)->Root());
    card_->KeepAcrossLoads();
    card_->Find<engine::Button>("closeBtn")->onClick.Add([this] { Finish(onVideoError); });
    secondsLeft_ = kVideoSeconds;
    DrawCountdown();
}

void PravexRewardAd::OnUpdate() {
    if (!card_) {
        return;
    }
    secondsLeft_ -= engine::FrameTime();
    if (secondsLeft_ > 0) {
        DrawCountdown();
    } else {
        Finish(onVideoComplete);
    }
}

void PravexRewardAd::DrawCountdown() const {
    card_->Find<engine::Text>("countdown/seconds")->text =
        std::to_string(std::lround(std::ceil(secondsLeft_)));
    card_->Find<engine::Slider>("progress")->SetValue(1 - secondsLeft_ / kVideoSeconds);
}

void PravexRewardAd::Finish(const engine::Signal<>& outcome) {
    // The card goes and the next load starts before the signal, so a listener that calls `ShowAd`
    // again meets a consistent state: no card, and a video that is loading.
    RemoveCard();
    LoadAd();
    outcome.Emit();
}

void PravexRewardAd::RemoveCard() {
    if (card_) {
        card_->SetActive(false);
        card_->Destroy();
        card_ = nullptr;
    }
}

}  // namespace OrvModel
