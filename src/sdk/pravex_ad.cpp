/*
 * Takes an advertisement from empty through loading to ready on a timer.
 */
#include "sdk/pravex_ad.h"

#include "sdk/after.h"

namespace OrvModel {
namespace {

constexpr float kLoadSeconds = 0.5F;

}  // namespace

void PravexAd::LoadAd() {
    if (state_ != State::Empty) {
        return;
    }
    state_ = State::Loading;
    After(*this, kLoadSeconds, [this] {
        // Set before the signal, so that a listener already finds `IsReady` true.
        state_ = State::Ready;
        onLoaded.Emit();
    });
}

}  // namespace OrvModel
