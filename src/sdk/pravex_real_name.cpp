/*
 * Answers the real-name check after a short wait, and announces the end of play time once if a
 * limit is set.
 */
#include "sdk/pravex_real_name.h"

#include "engine/assets/properties.h"
#include "sdk/after.h"

namespace OrvModel {
namespace {

constexpr float kAnswerSeconds = 0.4F;

}  // namespace

void PravexRealName::FetchDeviceRealName() {
    // The flags are read when the answer goes out, and each call gets an answer of its own.
    After(*this, kAnswerSeconds, [this] { onCheckDeviceRealNameSuccess.Emit(isValid_, isAdult_); });
}

void PravexRealName::Read(const engine::Properties& properties) {
    properties.Read("valid", isValid_);
    properties.Read("adult", isAdult_);
    properties.Read("playLimitSeconds", playLimitSeconds_);
}

void PravexRealName::OnStart() {
    if (playLimitSeconds_ > 0) {
        // Counted from the start of this object, not from the check.
        After(*this, playLimitSeconds_, [this] { onAntiAddictionCallback.Emit(); });
    }
}

}  // namespace OrvModel
