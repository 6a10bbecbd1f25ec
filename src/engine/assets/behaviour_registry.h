#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace engine {

/// The behaviours that templates may name. Owned by the engine, which enters its own.
class BehaviourRegistry {
public:
    using Adder = Behaviour& (*)(SceneObject&);

    template <class T>
    void Add(std::string name) {
        adders_[std::move(name)] = [](SceneObject& object) -> Behaviour& { return *object.Add<T>(); };
    }

    /// Null for an unknown name.
    Adder Find(std::string_view name) const {
        const auto found = adders_.find(name);
        return found == adders_.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, Adder, std::less<>> adders_;
};

BehaviourRegistry& GetBehaviourRegistry();

}  // namespace engine
