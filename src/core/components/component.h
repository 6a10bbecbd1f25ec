#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/components/ref.h"
#include "core/object.h"
#include "engine/scene/scene_object.h"

namespace OrvModel {

class Entity;

/// A second base for a component class that, with its subclasses, does without a hidden scene object.
struct HideInHierarchy {};

/// A second base for a component class that goes into its entity's serialised form.
struct ISerializeToEntity {};

/// A node of the game's object tree. Make one with `Entity::AddComponent` or `ComponentFactory`.
///
/// Owners hold a `shared_ptr`, everyone else a `Ref`. It is live until `Dispose`; its destructor must have no
/// effect on the game. A hidden scene object, named after its class, shows its place in the tree.
class Component : public Object, public std::enable_shared_from_this<Component> {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Constructs a T with its hidden scene object, without registering it or running any system.
    template <std::derived_from<Component> T, class... Arguments>
    static std::shared_ptr<T> Construct(Arguments&&... arguments) {
        auto component = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        static_cast<Component&>(*component).ShowInHierarchy();
        return component;
    }

    /// The root object "Global", which holds the hidden objects of the components without a parent.
    static engine::ObjectHandle Global();

    /// 0 once disposed; a new one each time the pool hands the object out.
    std::int64_t InstanceId() const { return instanceId_; }
    bool IsDisposed() const { return instanceId_ == 0; }

    /// Whether it goes back to the pool when it is disposed.
    bool IsFromPool() const { return isFromPool; }

    const Ref<Component>& Parent() const { return parent; }
    void SetParent(Ref<Component> value);

    /// The parent if it is a T.
    template <class T>
    Ref<T> GetParent() const {
        return parent.As<T>();
    }
    /// The parent if it is an entity. On an entity itself the name means the class: use `GetParent` there.
    Ref<OrvModel::Entity> Entity() const;

    /// Ends its life: destroy systems, id 0, `OnDispose`, and only then back to the pool. Later calls do
    /// nothing.
    void Dispose();

    /// Runs the deserialize systems.
    void EndInit() override;

    /// Its class and identity as JSON.
    virtual std::string ToString() const;

    /// The hidden scene object; empty for a class that derives from `HideInHierarchy`.
    const engine::ObjectHandle& SceneObject() const { return sceneObject_; }

protected:
    /// Releases what the class owns. It runs once for each life, when the component already counts as
    /// disposed. An override calls its base class's first.
    virtual void OnDispose() {}

private:
    friend class ComponentQueue;
    friend class EventSystem;
    friend class ObjectPool;
    friend class detail::RefBase;

    /// Makes the hidden scene object, unless there is one or the class does without.
    void ShowInHierarchy();
    void PlaceUnder(const engine::ObjectHandle& holder);
    void Release(std::shared_ptr<Component> self);

    std::int64_t instanceId_;
    /// The instance id of the present or the last life.
    std::int64_t lifeId_;
    /// The id under which the event system has it, or 0.
    std::int64_t registeredId_ = 0;
    bool isFromPool = false;
    Ref<Component> parent;
    engine::ObjectHandle sceneObject_;
};

/// A component with an identity that outlasts its disposal.
class ComponentWithId : public Component {
public:
    ComponentWithId() : Id(InstanceId()) {}
    explicit ComponentWithId(std::int64_t id) : Id(id) {}

    std::int64_t Id;
};

/// Leads from a scene object back to the component that it stands for.
class ComponentView : public engine::Behaviour {
public:
    Ref<OrvModel::Component> Component;
};

}  // namespace OrvModel
