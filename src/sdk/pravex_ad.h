#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"

namespace OrvModel {

/// What the three kinds of advertisement share: one has to be loaded before it can be shown.
class PravexAd : public engine::Behaviour {
public:
    /// The publisher's name for the place where the advertisement appears.
    std::string unitID;
    engine::Signal<> onLoaded;

    /// Does nothing while one is loading or ready.
    void LoadAd();
    bool IsReady() const { return state_ == State::Ready; }

protected:
    /// Takes the advertisement that is ready; the next has to be loaded again.
    void Consume() { state_ = State::Empty; }

private:
    enum class State { Empty, Loading, Ready };

    State state_ = State::Empty;
};

// The game never shows these two kinds, so their stand-ins only load.
class PravexBannerAd final : public PravexAd {};
class PravexInterstitialAd final : public PravexAd {};

}  // namespace OrvModel
