#pragma once

#include <deque>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/components/component_type.h"

namespace OrvModel {

/// The disposed components of one class, oldest first. The pool owns it.
class ComponentQueue final : public Component {
public:
    explicit ComponentQueue(std::string typeName) : TypeName(std::move(typeName)) {}

    void Enqueue(std::shared_ptr<Component> component);
    /// Both throw when the queue is empty.
    std::shared_ptr<Component> Dequeue();
    const std::shared_ptr<Component>& Peek() const;
    std::size_t Count() const { return queue.size(); }

    const std::string TypeName;

private:
    void OnDispose() override;

    std::deque<std::shared_ptr<Component>> queue;
};

/// Keeps disposed components, with their hidden scene objects, for reuse: `Game::ObjectPool()`.
///
/// It resets nothing, so the awake step of a pooled class sets all the state that the class relies on.
class ObjectPool final : public Component {
public:
    /// The longest-waiting component of exactly that class, under a new instance id, or else a new one.
    std::shared_ptr<Component> Fetch(const ComponentType& type);

    template <std::derived_from<Component> T>
    std::shared_ptr<T> Fetch() {
        return std::static_pointer_cast<T>(Fetch(ComponentType::Of<T>()));
    }

    /// For `Component::Dispose`.
    void Recycle(std::shared_ptr<Component> component);
    void Clear();

    std::string Name;

private:
    std::unordered_map<std::type_index, std::shared_ptr<ComponentQueue>> dictionary;
};

}  // namespace OrvModel
