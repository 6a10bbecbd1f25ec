#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/collections/multi_map.h"
#include "core/components/ref.h"
#include "core/events/event_id_type.h"
#include "core/events/marked_class.h"
#include "core/events/named_events.h"
#include "core/events/systems.h"
#include "core/game.h"
#include "core/log/log.h"
#include "engine/base/log.h"

namespace OrvModel {

class CodeModule;

/// The code modules that can be registered.
enum class DLLType { Model = 0, Hotfix = 1, Editor = 2 };

/// Keeps the live components, runs their systems, and raises the named events. `Game` owns the one instance.
///
/// What a system or a handler throws is logged, and the next one runs. The passes and the registration are
/// not re-entrant.
///
/// A component stays in memory from its creation until the frame after its disposal, whoever else holds it.
/// So code that disposes the object it is running in, however indirectly, can always finish.
class EventSystem {
public:
    /// The registration pass: files the classes of all modules anew, then runs the load pass.
    void Add(DLLType dllType, CodeModule module);
    /// Throws `std::out_of_range` when there is no such module.
    const CodeModule& Get(DLLType dllType) const;

    /// The classes that carry the attribute, in the order of their listing.
    template <class Attribute>
    std::vector<MarkedClass<Attribute>> GetTypes() const {
        std::vector<MarkedClass<Attribute>> marked;
        for (const auto& info : types.GetAll(typeid(Attribute))) {
            marked.push_back(static_cast<const MarkedClass<Attribute>&>(*info));
        }
        return marked;
    }

    /// Registers a new component and queues it for the passes that its class has systems for.
    void Add(const std::shared_ptr<Component>& component);
    Ref<Component> Get(std::int64_t instanceId) const;
    void Remove(std::int64_t instanceId);

    /// Runs the awake systems that take exactly these arguments.
    template <class... A>
    void Awake(Component& component, const A&... arguments) {
        for (IAwakeSystem* system : SystemsOf(component).awakeSystems) {
            if (auto* awake = dynamic_cast<IAwake<ArgumentType<A>...>*>(system)) {
                engine::Guarded([&] { awake->Run(component, ArgumentType<A>(arguments)...); });
            }
        }
    }

    void Start();
    /// The start pass, then the update pass.
    void Update();
    void LateUpdate();
    void Load();

    void Destroy(Component& component);
    void Change(Component& component);
    void Deserialize(Component& component);

    void RegisterEvent(EventName name, std::shared_ptr<IEvent> handler);

    /// Runs the name's handlers before it returns. The arguments must have the handlers' very types.
    template <class... A>
    void Run(const EventName& name, const A&... arguments) {
        Raise<ArgumentType<A>...>(name, Pass(arguments)...);
    }

private:
    using Systems = std::vector<IStepSystem*>;

    struct ClassSystems {
        std::vector<IAwakeSystem*> awakeSystems;
        Systems startSystems, destroySystems, loadSystems, updateSystems, lateUpdateSystems, changeSystems,
            deserializeSystems;
    };

    /// A place in a pass's queue. It carries what the pass needs, so that a pass looks nothing up.
    struct Queued {
        std::int64_t instanceId;
        std::weak_ptr<Component> owner;
        Component* component;
        const ClassSystems* systems;

        bool IsRegistered() const;
    };
    using Queue = std::vector<Queued>;

    template <class T>
    static decltype(auto) Pass(const T& argument) {
        if constexpr (std::is_same_v<T, ArgumentType<T>>) {
            return (argument);
        } else {
            return ArgumentType<T>(argument);
        }
    }

    template <class... A>
    void Raise(const EventName& name, const A&... arguments) {
        allEvents.Raise(name, std::array<Argument, sizeof...(A)>{Argument::Of(arguments)...});
    }

    void FileSystems();
    void FileEvents();
    ClassSystems& SystemsOf(const Component& component);
    static void RunPass(Queue& queue, Systems ClassSystems::*kind);

    std::map<DLLType, std::shared_ptr<const CodeModule>> assemblies;
    UnOrderMultiMap<std::type_index, std::shared_ptr<const ClassInfo>> types;
    NamedEvents allEvents;

    std::vector<std::shared_ptr<ISystem>> systems_;
    /// Entries are emptied but never erased: the queues point at them.
    std::unordered_map<std::type_index, ClassSystems> systemsByClass_;

    std::unordered_map<std::int64_t, std::shared_ptr<Component>> allComponents;
    std::vector<std::shared_ptr<Component>> retired_;
    Queue starts, updates, lateUpdates, loaders;
};

}  // namespace OrvModel
