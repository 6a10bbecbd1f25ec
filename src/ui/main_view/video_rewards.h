#pragma once

#include <string>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "ui/main_view/main_view_shell.h"

namespace OrvModel {

class PravexRewardAd;

/// Holds back one tip of the main view, and the coins that go with it, until the player has watched a video
/// ("shi pin") to its end. A new request replaces the one before; a completion does not use it up.
class VideoRewards {
public:
    explicit VideoRewards(MainViewShell& shell) : shell_(shell) {}
    VideoRewards(const VideoRewards&) = delete;

    /// Start and stop listening to the publisher's video, which outlives the view.
    void Hook();
    void Unhook();

    /// LaiYuan, "source": 1 shows the tip and pays `money` after a video, 2 only shows it after a video, and
    /// anything else shows it at once.
    void ShowTiShiTxtEvent(const std::string& text, int laiYuan, int money);

    void PlayOverShiPin();
    /// ShiBai, "failed": nothing is earned, and the request stays.
    void PlayShiPinShiBai() {}

private:
    enum class Reward { PayAndTip, TipOnly };

    MainViewShell& shell_;
    engine::Handle<PravexRewardAd> video_;
    engine::ListenerId errorListener_ = 0;
    engine::ListenerId completeListener_ = 0;

    Reward cur_RewardAd = Reward::PayAndTip;
    std::string cur_lastTxt;
    int cur_money = 0;
};

}  // namespace OrvModel
