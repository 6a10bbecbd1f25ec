#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "sdk/pravex_core.h"
#include "sdk/pravex_real_name.h"
#include "sdk/pravex_reward_ad.h"

namespace OrvModel {

/// The game's bridge to the publisher's services. It sits with them on one scene object, which comes with the
/// first scene and is made anew from its template when the network returns.
class SDKManager final : public engine::Behaviour {
public:
    static constexpr std::string_view kObjectName = "PravexCore";
    static constexpr std::string_view kTemplatePath = "Bundles/PravexCore";

    /// The first use finds it in the scene and keeps its object across scene loads.
    static engine::Handle<SDKManager> Manager();
    /// From now on `Manager` is the one on this object.
    static void ReLoad(engine::SceneObject& obj);

    engine::Handle<PravexCore> Core() const { return Owner().Get<PravexCore>(); }
    engine::Handle<PravexRealName> RealName() const { return Owner().Get<PravexRealName>(); }
    engine::Handle<PravexRewardAd> RewardAd() const { return Owner().Get<PravexRewardAd>(); }
    engine::Handle<PravexBannerAd> BannerAd() const { return Owner().Get<PravexBannerAd>(); }
    engine::Handle<PravexInterstitialAd> InterstitialAd() const {
        return Owner().Get<PravexInterstitialAd>();
    }

    /// Listens for the start of the services.
    void Init();
    void OnCoreInitSuccess(const PravexIdentity& args);

    /// Empty until the services have started.
    std::string DeviceId;

private:
    void OnCreate() override { Init(); }
};

}  // namespace OrvModel
