/*
 * Tells the module which member functions serve as the awake, update and load steps of the core's
 * components, and which function handles `NumbericChange`. Scene behaviours go to the engine's own
 * registry through a second function. The numeric entries belong together: the watcher listing
 * feeds the table that `NumericWatcherComponent` builds, and the event handler reads that table.
 */
#include "core/registration.h"

#include "core/events/code_module.h"
#include "core/filters/filter_component.h"
#include "core/hotfix/il_helper.h"
#include "core/lock/coroutine_lock.h"
#include "core/numeric/numeric_component.h"
#include "core/numeric/numeric_watcher_component.h"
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

    module.AddAwake<CoroutineLockComponent>("CoroutineLockComponentAwakeSystem",
                                            &CoroutineLockComponent::Awake);
    module.AddAwake<CoroutineLock>("CoroutineLockAwakeSystem", &CoroutineLock::Awake);

    // One method serves both steps, so it has to stand being repeated on a live component.
    module.AddAwake<FilterComponent>("FilterAwakeSystem", &FilterComponent::Load);
    module.AddLoad<FilterComponent>("FilterLoadSystem", &FilterComponent::Load);

    using Watchers = NumericWatcherComponent;
    module.AddAwake<NumericComponent>("NumericComponentAwakeSystem", &NumericComponent::Awake);
    module.AddAwake<Watchers>("NumericWatcherComponentAwakeSystem", &Watchers::Awake);
    // `Awake` ends in `Load` too, and `Load` clears the table first, so a repeat does not double
    // the watchers.
    module.AddLoad<Watchers>("NumericWatcherComponentLoadSystem", &Watchers::Load);
    // The key is that of the final value: a change to `HpBase` (10011) is reported as 10011 / 10 =
    // 1001, which is `Hp`.
    module.Add<NumericWatcher_Hp_ShowUI>(NumericWatcherAttribute(NumericType::Hp));
    // The handler's parameters have to match what `NumericComponent::Update` passes: the id, the
    // final key and the result.
    module.AddEvent("NumericChangeEvent_NotifyWatcher", EventIdType::NumbericChange,
                    &NumericChangeEvent_NotifyWatcher::Run);

    ILHelper::RegisterAdaptors(module);
}

void RegisterCoreBehaviours(engine::BehaviourRegistry& behaviours) {
    behaviours.Add<GizmosDebug>("GizmosDebug");
    behaviours.Add<ReferenceCollector>("ReferenceCollector");
    behaviours.Add<Rotate>("Rotate");
}

}  // namespace OrvModel
