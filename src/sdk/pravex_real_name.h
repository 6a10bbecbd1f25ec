#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"

namespace OrvModel {

/// The real-name check and the play-time limit for minors. The stand-in answers with what its template says.
class PravexRealName final : public engine::Behaviour {
public:
    /// Whether the real name is valid, and whether its owner is an adult.
    engine::Signal<bool, bool> onCheckDeviceRealNameSuccess;
    /// An error code and its text. Nothing can go wrong for the stand-in.
    engine::Signal<int, const std::string&> onCheckDeviceRealNameFail;
    /// The allowed play time is over.
    engine::Signal<> onAntiAddictionCallback;

    /// The answer comes a moment later.
    void FetchDeviceRealName();

    void Read(const engine::Properties& properties) override;

private:
    void OnStart() override;

    bool isValid_ = true;
    bool isAdult_ = true;
    /// 0 is no limit.
    float playLimitSeconds_ = 0;
};

}  // namespace OrvModel
