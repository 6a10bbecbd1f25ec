#include "sdk/registration.h"

#include "engine/assets/behaviour_registry.h"
#include "sdk/pravex_core.h"
#include "sdk/pravex_real_name.h"
#include "sdk/pravex_reward_ad.h"

namespace OrvModel {

void RegisterSdkBehaviours(engine::BehaviourRegistry& registry) {
    registry.Add<PravexCore>("PravexCore");
    registry.Add<PravexRealName>("PravexRealName");
    registry.Add<PravexRewardAd>("PravexRewardAd");
    registry.Add<PravexBannerAd>("PravexBannerAd");
    registry.Add<PravexInterstitialAd>("PravexInterstitialAd");
}

}  // namespace OrvModel
