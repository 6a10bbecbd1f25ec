#include "core/time/timer_component.h"

#include <algorithm>

#include "core/helpers/saturate.h"
#include "core/time/id_generater.h"
#include "core/time/time_helper.h"

namespace OrvModel {

OrvTask<> TimerComponent::WaitAsync(std::int64_t time) {
    return WaitTillAsync(SaturateAdd(TimeHelper::ClientNow(), time));
}

OrvTask<> TimerComponent::WaitAsync(std::int64_t time, const CancellationToken& cancellationToken) {
    return WaitTillAsync(SaturateAdd(TimeHelper::ClientNow(), time), cancellationToken);
}

OrvTask<> TimerComponent::WaitTillAsync(std::int64_t tillTime) {
    return File(tillTime).tcs.Task();
}

OrvTask<> TimerComponent::WaitTillAsync(std::int64_t tillTime, const CancellationToken& cancellationToken) {
    const Timer& timer = File(tillTime);
    OrvTask<> task = timer.tcs.Task();
    cancellationToken.Register([self = Ref(this), id = timer.Id, task] {
        // Once this wait is over, its id may be another's.
        if (self && !task.IsCompleted()) {
            self->Remove(id);
        }
    });
    return task;
}

void TimerComponent::Remove(std::int64_t id) {
    // Out of the map before it goes, because its routine's locals go with it.
    const auto removed = timers.extract(id);
}

const Timer& TimerComponent::File(std::int64_t tillTime) {
    Timer timer{IdGenerater::GenerateId(), tillTime, {}};
    auto filed = timers.try_emplace(timer.Id, timer);
    // Ids repeat when the clock has been set back.
    while (!filed.second) {
        ++timer.Id;
        filed = timers.try_emplace(timer.Id, timer);
    }
    timeId.Add(tillTime, timer.Id);
    minTime = std::min(minTime, tillTime);
    return filed.first->second;
}

void TimerComponent::Update() {
    CollectDue();
    while (!timeOutTimerIds.empty()) {
        const auto due = timers.extract(timeOutTimerIds.front());
        timeOutTimerIds.pop_front();
        if (due) {
            due.mapped().tcs.SetResult();
        }
    }
}

void TimerComponent::CollectDue() {
    if (timeId.Count() == 0) {
        return;
    }
    const std::int64_t now = TimeHelper::ClientNow();
    if (now < minTime) {
        return;
    }
    for (const auto& [time, ids] : timeId.GetDictionary()) {
        if (time > now) {
            minTime = time;
            break;
        }
        timeOutTime.push_back(time);
    }
    for (; !timeOutTime.empty(); timeOutTime.pop_front()) {
        const std::int64_t time = timeOutTime.front();
        const auto ids = timeId[time];
        for (const std::int64_t id : *ids) {
            // The id of a removed timer may since have gone to one that is due later.
            if (const auto timer = timers.find(id); timer != timers.end() && timer->second.Time == time) {
                timeOutTimerIds.push_back(id);
            }
        }
        timeId.Remove(time);
    }
}

}  // namespace OrvModel
