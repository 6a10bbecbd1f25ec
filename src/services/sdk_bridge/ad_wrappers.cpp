/*
 * Starts the loading of three kinds of advertisement on the objects that `SDKManager` hands out,
 * and logs their signals.
 */
#include "services/sdk_bridge/ad_wrappers.h"

#include "core/log/log.h"
#include "services/sdk_bridge/sdk_manager.h"

namespace OrvModel {
namespace {

// The handler copies the unit's id now but keeps only the pointer `what`, so pass string literals.
void LogEach(engine::Signal<>& notification, const PravexAd& ad, const char* what) {
    notification.Add([unit = ad.unitID, what] { Log::Info("advertisement {}: {}", unit, what); });
}

// The id is set before `LogEach` copies it, and the handler is added before the load can finish.
void Load(PravexAd& ad, const char* unitID) {
    ad.unitID = unitID;
    LogEach(ad.onLoaded, ad, "loaded");
    ad.LoadAd();
}

}  // namespace

void BannerAd::OnStart() {
    Load(*SDKManager::Manager()->BannerAd(), "dravel-banner");
}

void InterstitialAd::OnStart() {
    Load(*SDKManager::Manager()->InterstitialAd(), "dravel-interstitial");
}

void RewardVideoAd::OnStart() {
    PravexRewardAd& video = *SDKManager::Manager()->RewardAd();
    Load(video, "dravel-reward-video");
    LogEach(video.onVideoComplete, video, "watched to the end");
    LogEach(video.onVideoError, video, "not watched to the end");
}

}  // namespace OrvModel
