/*
 * Files the classes of all modules into per-class system lists and a table of event handlers, and
 * runs those systems over the registered components. A component is entered in the map and in the
 * pass queues together; the passes walk only their queues and drop places that have gone stale.
 * Removal marks the component and parks it in retired_, which the next Update empties before its
 * start and update passes.
 */
#include "core/events/event_system.h"

#include <stdexcept>
#include <utility>

#include "core/components/component.h"
#include "core/events/code_module.h"
#include "core/log/log.h"
#include "engine/base/log.h"

namespace OrvModel {
namespace {

void RunEach(const std::vector<IStepSystem*>& systems, Component& component) {
    for (IStepSystem* system : systems) {
        engine::Guarded([&] { system->Run(component); });
    }
}

/// Appends the system to the list if it is of that kind.
template <class Kind, class List>
bool FileAs(ISystem& system, List& list) {
    auto* ofKind = dynamic_cast<Kind*>(&system);
    if (ofKind != nullptr) {
        list.push_back(ofKind);
    }
    return ofKind != nullptr;
}

}  // namespace

// A second module of the same type replaces the first, and the index is rebuilt in the order of
// the enum: Model, Hotfix, Editor. Filing comes before Load, which runs the new lists.
void EventSystem::Add(DLLType dllType, CodeModule module) {
    assemblies[dllType] = std::make_shared<const CodeModule>(std::move(module));
    types.Clear();
    for (const auto& [kind, assembly] : assemblies) {
        for (const auto& info : assembly->GetTypes()) {
            types.Add(info->AttributeType, info);
        }
    }
    FileSystems();
    FileEvents();
    Load();
}

void EventSystem::FileSystems() {
    for (auto& [type, lists] : systemsByClass_) {
        lists = {};
    }
    systems_.clear();
    for (const auto& marked : GetTypes<ObjectSystemAttribute>()) {
        const std::shared_ptr<ISystem> system = marked.CreateInstance();
        if (!system) {
            continue;
        }
        ClassSystems& lists = systemsByClass_[system->Type()];
        // The first kind that fits ends the chain: an update system fails the awake cast and lands
        // in updateSystems. A system of none of these kinds is not kept.
        if (FileAs<IAwakeSystem>(*system, lists.awakeSystems) ||
            FileAs<IUpdateSystem>(*system, lists.updateSystems) ||
            FileAs<ILateUpdateSystem>(*system, lists.lateUpdateSystems) ||
            FileAs<IStartSystem>(*system, lists.startSystems) ||
            FileAs<IDestroySystem>(*system, lists.destroySystems) ||
            FileAs<ILoadSystem>(*system, lists.loadSystems) ||
            FileAs<IChangeSystem>(*system, lists.changeSystems) ||
            FileAs<IDeserializeSystem>(*system, lists.deserializeSystems)) {
            systems_.push_back(system);
        }
    }
}

void EventSystem::FileEvents() {
    allEvents.Clear();
    for (const auto& marked : GetTypes<EventAttribute>()) {
        for (const EventAttribute& attribute : marked.Attributes) {
            // Each attribute gets its own instance, so a class listed for two events has two
            // separate handlers.
            std::shared_ptr<IEvent> handler = marked.CreateInstance();
            if (!handler) {
                Log::Error("{0} 没有继承IEvent", marked.Name);
            }
            RegisterEvent(attribute.Type, std::move(handler));
        }
    }
}

void EventSystem::RegisterEvent(EventName name, std::shared_ptr<IEvent> handler) {
    allEvents.Add(name, std::move(handler));
}

const CodeModule& EventSystem::Get(DLLType dllType) const {
    return *assemblies.at(dllType);
}

void EventSystem::Add(const std::shared_ptr<Component>& component) {
    const std::int64_t id = component->InstanceId();
    // A duplicate id throws here, before the component is marked or queued.
    if (!allComponents.emplace(id, component).second) {
        throw std::invalid_argument(fmt::format("The instance id {} is registered already.", id));
    }
    component->registeredId_ = id;
    const ClassSystems& lists = SystemsOf(*component);
    const auto enqueue = [&](Queue& queue, const Systems& systems) {
        if (!systems.empty()) {
            queue.push_back({id, component, component.get(), &lists});
        }
    };
    enqueue(loaders, lists.loadSystems);
    enqueue(updates, lists.updateSystems);
    enqueue(starts, lists.startSystems);
    enqueue(lateUpdates, lists.lateUpdateSystems);
}

Ref<Component> EventSystem::Get(std::int64_t instanceId) const {
    const auto found = allComponents.find(instanceId);
    return found == allComponents.end() ? nullptr : found->second;
}

void EventSystem::Remove(std::int64_t instanceId) {
    if (auto entry = allComponents.extract(instanceId)) {
        // Zeroing the mark makes the component's places in the queues stale without a search; a
        // pass drops them when it reaches them.
        entry.mapped()->registeredId_ = 0;
        retired_.push_back(std::move(entry.mapped()));
    }
}

void EventSystem::Start() {
    // By index: a start system may create components, which are started in this same pass.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (starts[i].IsRegistered()) {
            // Both arguments refer to objects outside the queue, so they stay valid if a start
            // system's additions reallocate it.
            RunEach(starts[i].systems->startSystems, *starts[i].component);
        }
    }
    starts.clear();
}

void EventSystem::Update() {
    // The member is emptied first, so a destructor that removes further components appends to a
    // fresh list and not to the one being cleared.
    std::exchange(retired_, {}).clear();
    Start();
    RunPass(updates, &ClassSystems::updateSystems);
}

void EventSystem::LateUpdate() {
    RunPass(lateUpdates, &ClassSystems::lateUpdateSystems);
}

void EventSystem::Load() {
    RunPass(loaders, &ClassSystems::loadSystems);
}

void EventSystem::RunPass(Queue& queue, Systems ClassSystems::*kind) {
    // The queue closes up in place over those that are gone. What the systems append is run in this same
    // pass.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Systems& systems = queue[i].systems->*kind;
        if (!queue[i].IsRegistered() || systems.empty()) {
            continue;
        }
        if (kept != i) {
            // With A, B, C queued and B removed, A stays at 0, C moves from 2 to 1, and the queue
            // is cut to 2.
            queue[kept] = std::move(queue[i]);
        }
        // The place counts as kept before its systems run; if they remove the component, the next
        // pass drops it.
        RunEach(systems, *queue[kept++].component);
    }
    queue.resize(kept);
}

void EventSystem::Destroy(Component& component) {
    RunEach(SystemsOf(component).destroySystems, component);
}

void EventSystem::Change(Component& component) {
    RunEach(SystemsOf(component).changeSystems, component);
}

void EventSystem::Deserialize(Component& component) {
    RunEach(SystemsOf(component).deserializeSystems, component);
}

EventSystem::ClassSystems& EventSystem::SystemsOf(const Component& component) {
    // The key is the exact dynamic class, so systems of a base class do not run for a derived one.
    // A class without an entry gets empty lists.
    return systemsByClass_[typeid(component)];
}

bool EventSystem::Queued::IsRegistered() const {
    // The expiry test must come first, as component may point to freed memory. The ids void old
    // places: if a component queued under 7 is registered again under 9, its place for 7 fails.
    return !owner.expired() && component->registeredId_ == instanceId;
}

}  // namespace OrvModel
