#pragma once

#include <cstdint>
#include <memory>

#include "core/collections/multi_map.h"
#include "core/components/component.h"
#include "core/events/attributes.h"
#include "core/numeric/numeric_type.h"

namespace OrvModel {

/// Is told when a final value of any entity has been recomputed.
class INumericWatcher {
public:
    virtual ~INumericWatcher() = default;

    virtual void Run(std::int64_t id, int value) = 0;
};

/// Lists a watcher in a code module, once for each value that it follows.
struct NumericWatcherAttribute : BaseAttribute {
    using Target = INumericWatcher;

    explicit NumericWatcherAttribute(OrvModel::NumericType type) : NumericType(type) {}

    OrvModel::NumericType NumericType;
};

/// No view of the game shows hit points, so it has nothing to update.
class NumericWatcher_Hp_ShowUI final : public INumericWatcher {
public:
    void Run(std::int64_t /*id*/, int /*value*/) override {}
};

/// Owns the watchers. On the root scene, it gets every `NumbericChange`.
class NumericWatcherComponent final : public Component {
public:
    void Awake() { Load(); }
    /// Makes the watchers anew from the code modules.
    void Load();

    /// Runs the value's watchers in the order of their listing.
    void Run(NumericType numericType, std::int64_t id, int value);

private:
    MultiMap<NumericType, std::shared_ptr<INumericWatcher>> allWatchers;
};

namespace NumericChangeEvent_NotifyWatcher {

/// The handler of `NumbericChange`.
void Run(std::int64_t id, NumericType numericType, int value);

}  // namespace NumericChangeEvent_NotifyWatcher
}  // namespace OrvModel
