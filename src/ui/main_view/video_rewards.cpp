/*
 * Keeps the latest video request in three fields and acts on it when the video's completion signal
 * arrives. Hook has to run before a completion can be heard, and Unhook before this object goes.
 */
#include "ui/main_view/video_rewards.h"

#include "core/components/entity.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "ui/main_view/tips.h"

namespace OrvModel {

void VideoRewards::Hook() {
    const engine::Handle<SDKManager> manager = SDKManager::Manager();
    video_ = manager->RewardAd();
    video_->userID = manager->DeviceId;
    errorListener_ = video_->onVideoError.Add([this] { PlayShiPinShiBai(); });
    completeListener_ = video_->onVideoComplete.Add([this] { PlayOverShiPin(); });
}

// The listeners capture this, and the video would go on calling them after the view is gone.
// Without a Hook there is nothing to remove.
void VideoRewards::Unhook() {
    if (video_) {
        video_->onVideoError.Remove(errorListener_);
        video_->onVideoComplete.Remove(completeListener_);
    }
}

void VideoRewards::ShowTiShiTxtEvent(const std::string& text, int laiYuan, int money) {
    switch (TipSource{laiYuan}) {
        case TipSource::PaidVideo:
            cur_RewardAd = Reward::PayAndTip;
            cur_money = money;
            break;
        case TipSource::Video:
            cur_RewardAd = Reward::TipOnly;
            break;
        // Takes AtOnce and any number outside the enum, and leaves a waiting request untouched.
        default:
            shell_.ShowTip(text);
            return;
    }
    cur_lastTxt = text;
    SDKManager::Manager()->RewardAd()->ShowAd();
}

void VideoRewards::PlayOverShiPin() {
    shell_.ShowTip(cur_lastTxt);
    if (cur_RewardAd == Reward::PayAndTip) {
        Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, cur_money);
    }
}

}  // namespace OrvModel
