#pragma once

#include <string>

#include "engine/ui/animation_player.h"
#include "ui/framework/wiring.h"

namespace OrvModel {

/// The main view's tip ("ti shi"), a line that shows above everything for a moment, and the shower of coins
/// that goes with a reward.
class TipBanner {
public:
    explicit TipBanner(const engine::ObjectHandle& tiShiView);

    /// A tip that replaces another has only the rest of that one's time.
    void Show(const std::string& text);
    void PlayMoneyFly();
    void Update();

private:
    engine::ObjectHandle m_tsObj;
    TextHandle m_tsTxt;
    engine::Handle<engine::AnimationPlayer> m_tsMoney;
    float m_tsTime = 0;
};

}  // namespace OrvModel
