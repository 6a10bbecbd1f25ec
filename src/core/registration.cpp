#include "core/registration.h"

#include "core/events/code_module.h"
#include "core/hotfix/il_helper.h"
#include "core/scene/gizmos_debug.h"
#include "core/scene/reference_collector.h"
#include "core/scene/rotate.h"
#include "core/time/orv_cancellation_token_source.h"
#include "core/time/timer_component.h"
#include "engine/assets/behaviour_registry.h"

namespace OrvModel {

void RegisterCore(CodeModule& module) {
    module.AddAwake<TimerComponent>("TimerComponentAwakeSystem", &TimerComponent::Awake);
    module.AddUpdate<TimerComponent>("TimerComponentUpdateSystem", &TimerComponent::Update);

    using TokenSource = OrvCancellationTokenSource;
    module.AddAwake<TokenSource>("OrvCancellationTokenSourceAwakeSystem", &TokenSource::Awake);
    module.AddAwake<TokenSource>("OrvCancellationTokenSourceAwake2System", &TokenSource::AwakeWithDelay);

    ILHelper::RegisterAdaptors(module);
}

void RegisterCoreBehaviours(engine::BehaviourRegistry& behaviours) {
    behaviours.Add<GizmosDebug>("GizmosDebug");
    behaviours.Add<ReferenceCollector>("ReferenceCollector");
    behaviours.Add<Rotate>("Rotate");
}

}  // namespace OrvModel
