/*
 * Stores disposed components in one queue for each exact class and starts a new life for those it
 * hands out. `Recycle` files a component under its dynamic class, and `Fetch` looks there before
 * it constructs one.
 */
#include "core/components/object_pool.h"

#include <utility>

#include "core/errors.h"
#include "core/time/id_generater.h"
#include "core/type_name.h"

namespace OrvModel {

void ComponentQueue::Enqueue(std::shared_ptr<Component> component) {
    // Also moves the hidden scene object under the queue's.
    component->SetParent(this);
    queue.push_back(std::move(component));
}

std::shared_ptr<Component> ComponentQueue::Dequeue() {
    std::shared_ptr<Component> first = Peek();
    queue.pop_front();
    return first;
}

const std::shared_ptr<Component>& ComponentQueue::Peek() const {
    if (queue.empty()) {
        throw InvalidOperationError("The queue is empty.");
    }
    return queue.front();
}

void ComponentQueue::OnDispose() {
    while (!queue.empty()) {
        const std::shared_ptr<Component> component = Dequeue();
        component->isFromPool = false;
        component->Dispose();
    }
}

std::shared_ptr<Component> ObjectPool::Fetch(const ComponentType& type) {
    const auto found = dictionary.find(type.Class);
    const bool isWaiting = found != dictionary.end() && found->second->Count() > 0;
    std::shared_ptr<Component> component = isWaiting ? found->second->Dequeue() : type.Construct();
    // Set on new ones too, so that their first disposal brings them here.
    component->isFromPool = true;
    if (component->IsDisposed()) {
        // Both ids change, which cuts off old references: if a life had id 7 and the next gets 9,
        // a `Ref` holding 7 no longer reaches the object.
        component->instanceId_ = component->lifeId_ = IdGenerater::GenerateInstanceId();
        // Its hidden object is gone if it hung under a parent that was disposed frames before it.
        component->ShowInHierarchy();
        if (const engine::ObjectHandle& object = component->SceneObject()) {
            // The view's reference belongs to the former life and would stay false.
            object->Get<ComponentView>()->Component = component;
        }
    }
    return component;
}

void ObjectPool::Recycle(std::shared_ptr<Component> component) {
    const Component& recycled = *component;
    std::shared_ptr<ComponentQueue>& queue = dictionary[typeid(recycled)];
    if (!queue) {
        queue = Construct<ComponentQueue>(TypeName(typeid(recycled)));
        queue->SetParent(this);
        queue->SceneObject()->SetName(queue->TypeName + "s");
    }
    queue->Enqueue(std::move(component));
}

void ObjectPool::Clear() {
    // The map is emptied first, so a `Recycle` during the disposal cannot alter what this loop
    // walks.
    for (const auto& [type, queue] : std::exchange(dictionary, {})) {
        queue->Dispose();
    }
}

}  // namespace OrvModel
