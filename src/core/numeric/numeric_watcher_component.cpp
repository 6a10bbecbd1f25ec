/*
 * Passes changed values on to the watchers that code modules list. `Load` fills the table; the
 * event handler finds that table on the root scene and hands the change to its `Run`. Without the
 * component there, the change is dropped.
 */
#include "core/numeric/numeric_watcher_component.h"

#include "core/components/entity.h"

namespace OrvModel {

void NumericWatcherComponent::Load() {
    allWatchers.Clear();
    for (const auto& marked : Game::EventSystem().GetTypes<NumericWatcherAttribute>()) {
        // A class listed for two values gets two separate instances, so they share no member
        // state.
        for (const NumericWatcherAttribute& attribute : marked.Attributes) {
            std::shared_ptr<INumericWatcher> watcher = marked.CreateInstance();
            if (!watcher) {
                throw InvalidCastError(marked.Name + " is not an INumericWatcher");
            }
            allWatchers.Add(attribute.NumericType, std::move(watcher));
        }
    }
}

void NumericWatcherComponent::Run(NumericType numericType, std::int64_t id, int value) {
    for (const auto& watcher : allWatchers.GetAll(numericType)) {
        watcher->Run(id, value);
    }
}

void NumericChangeEvent_NotifyWatcher::Run(std::int64_t id, NumericType numericType, int value) {
    if (const auto watchers = Game::Scene().GetComponent<NumericWatcherComponent>()) {
        watchers->Run(numericType, id, value);
    }
}

}  // namespace OrvModel
