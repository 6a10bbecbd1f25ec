#pragma once

#include <typeindex>
#include <utility>

#include "core/events/attributes.h"

namespace OrvModel {

class Component;

/// One life step of one class of component. Systems have no state; the event system owns them.
class ISystem {
public:
    virtual ~ISystem() = default;

    /// The exact class that it serves.
    virtual std::type_index Type() const = 0;
};

/// Marks a class as a system.
struct ObjectSystemAttribute : BaseAttribute {
    using Target = ISystem;
};

/// Runs inside the creation of a component, whatever its arguments.
class IAwakeSystem : public ISystem {};

/// Runs when the component is created with exactly the arguments A.
template <class... A>
class IAwake : public IAwakeSystem {
public:
    virtual void Run(Component& component, A... arguments) = 0;
};

/// A step without arguments. `Run` throws `std::bad_cast` for a component of another class.
class IStepSystem : public ISystem {
public:
    virtual void Run(Component& component) = 0;
};

class IStartSystem : public IStepSystem {};
class IUpdateSystem : public IStepSystem {};
class ILateUpdateSystem : public IStepSystem {};
class ILoadSystem : public IStepSystem {};
class IDestroySystem : public IStepSystem {};
class IChangeSystem : public IStepSystem {};
class IDeserializeSystem : public IStepSystem {};

/// A system of the given kind for the class T.
template <class Kind, class T>
class SystemOf : public Kind {
public:
    std::type_index Type() const final { return typeid(T); }

protected:
    static T& Cast(Component& component) { return dynamic_cast<T&>(component); }
};

// The bases for a system that is written out as a class. One that only calls a function needs no class of
// its own: see `CodeModule`.

template <class T, class... A>
class AwakeSystem : public SystemOf<IAwake<A...>, T> {
public:
    void Run(Component& component, A... arguments) final {
        Awake(this->Cast(component), std::move(arguments)...);
    }
    virtual void Awake(T& self, A... arguments) = 0;
};

template <class T>
class StartSystem : public SystemOf<IStartSystem, T> {
public:
    void Run(Component& component) final { Start(this->Cast(component)); }
    virtual void Start(T& self) = 0;
};

template <class T>
class UpdateSystem : public SystemOf<IUpdateSystem, T> {
public:
    void Run(Component& component) final { Update(this->Cast(component)); }
    virtual void Update(T& self) = 0;
};

template <class T>
class LateUpdateSystem : public SystemOf<ILateUpdateSystem, T> {
public:
    void Run(Component& component) final { LateUpdate(this->Cast(component)); }
    virtual void LateUpdate(T& self) = 0;
};

template <class T>
class LoadSystem : public SystemOf<ILoadSystem, T> {
public:
    void Run(Component& component) final { Load(this->Cast(component)); }
    virtual void Load(T& self) = 0;
};

template <class T>
class DestroySystem : public SystemOf<IDestroySystem, T> {
public:
    void Run(Component& component) final { Destroy(this->Cast(component)); }
    virtual void Destroy(T& self) = 0;
};

template <class T>
class ChangeSystem : public SystemOf<IChangeSystem, T> {
public:
    void Run(Component& component) final { Change(this->Cast(component)); }
    virtual void Change(T& self) = 0;
};

template <class T>
class DeserializeSystem : public SystemOf<IDeserializeSystem, T> {
public:
    void Run(Component& component) final { Deserialize(this->Cast(component)); }
    virtual void Deserialize(T& self) = 0;
};

}  // namespace OrvModel
