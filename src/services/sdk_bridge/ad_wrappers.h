#pragma once

#include <string>

#include "engine/scene/behaviour.h"

// Behaviours that a scene could use to load advertisements and take payments. No scene of the game does.
namespace OrvModel {

/// When it starts, each of these three loads the advertisement of its kind and logs what becomes of it.
class BannerAd final : public engine::Behaviour {
    void OnStart() override;
};

class InterstitialAd final : public engine::Behaviour {
    void OnStart() override;
};

class RewardVideoAd final : public engine::Behaviour {
    void OnStart() override;
};

/// The hooks for purchases. The game sells nothing, so they do nothing.
class SdkPay final : public engine::Behaviour {
public:
    void Check() {}
    void Pay() {}
    void OnPurchaseResult(const std::string& /*result*/) {}
    void OnCheckResult(const std::string& /*result*/) {}
};

}  // namespace OrvModel
