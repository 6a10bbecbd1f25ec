#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "core/async/task.h"
#include "core/collections/multi_map.h"
#include "core/components/component.h"
#include "core/components/instance.h"

namespace OrvModel {

/// A pending wait.
struct Timer {
    std::int64_t Id;
    /// When it is due, on the clock of `TimeHelper::ClientNow`.
    std::int64_t Time;
    OrvTaskCompletionSource<> tcs;
};

/// Gives routines pauses in wall-clock milliseconds. The root scene owns it.
///
/// A wait completes in an update, never inside the call that starts it: by due time, and for one due time in
/// the order of starting. A wait that is removed or cancelled never completes, and its routine is freed.
class TimerComponent : public Component, public WithInstance<TimerComponent> {
public:
    OrvTask<> WaitAsync(std::int64_t time);
    OrvTask<> WaitAsync(std::int64_t time, const CancellationToken& cancellationToken);
    OrvTask<> WaitTillAsync(std::int64_t tillTime);
    OrvTask<> WaitTillAsync(std::int64_t tillTime, const CancellationToken& cancellationToken);

    void Remove(std::int64_t id);

    void Awake() { SetInstance(this); }
    void Update();

private:
    const Timer& File(std::int64_t tillTime);
    void CollectDue();

    std::unordered_map<std::int64_t, Timer> timers;
    /// From due time to ids. A removed timer's id stays until its time has passed.
    MultiMap<std::int64_t, std::int64_t> timeId;
    std::deque<std::int64_t> timeOutTime;
    std::deque<std::int64_t> timeOutTimerIds;
    /// No timer is due before this.
    std::int64_t minTime = 0;
};

}  // namespace OrvModel
