#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "sdk/pravex_ad.h"

namespace OrvModel {

/// The rewarded video. In its place the stand-in shows a full-screen card with a countdown. Each showing ends
/// in exactly one of the two notifications, and the next video is then loaded unasked.
class PravexRewardAd final : public PravexAd {
public:
    std::string userID;
    /// It was watched to its end.
    engine::Signal<> onVideoComplete;
    /// It was closed early.
    engine::Signal<> onVideoError;

    /// Without a video that is ready, this starts loading one and notifies nothing.
    void ShowAd();

private:
    void OnStart() override { LoadAd(); }
    void OnUpdate() override;
    void OnDestroyed() override { RemoveCard(); }

    void DrawCountdown() const;
    void Finish(const engine::Signal<>& outcome);
    void RemoveCard();

    /// Set while a video is showing.
    engine::ObjectHandle card_;
    float secondsLeft_ = 0;
};

}  // namespace OrvModel
