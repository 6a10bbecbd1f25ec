#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"

namespace OrvModel {

/// The identifiers that the publisher's services hand out when they have started.
struct PravexIdentity {
    std::string DeviceID;
    std::string InstallID;
    std::string SsID;
    std::string UserUniqueID;
};

/// The start-up of the publisher's services, on the scene object "PravexCore". Like its siblings it is a
/// local stand-in that contacts nobody: it starts by itself and makes its identifiers up.
class PravexCore final : public engine::Behaviour {
public:
    engine::Signal<const PravexIdentity&> onInitSuccess;

private:
    void OnStart() override;
};

}  // namespace OrvModel
