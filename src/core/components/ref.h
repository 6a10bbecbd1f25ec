#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace OrvModel {

class Component;

namespace detail {

/// The part of `Ref` that is the same for every class.
class RefBase {
public:
    /// Whether the component is there and not disposed.
    explicit operator bool() const;

    /// The instance id that the component had when the reference was taken; 0 for an empty one.
    std::int64_t InstanceId() const { return instanceId_; }

    bool operator==(const RefBase& other) const { return instanceId_ == other.instanceId_; }
    bool operator==(std::nullptr_t) const { return !*this; }

protected:
    RefBase() = default;
    explicit RefBase(Component* component);

    /// Null once the component has been freed or handed out again by the pool.
    Component* Reach() const;
    /// Null also once the component is disposed: what `Get` gives, in one look.
    Component* Live() const;
    Component& ReachOrThrow() const;

    // `Live` and `Reach` inline, for `Get` and `*`, which the busiest paths call several times a message.
    // The parameter only lets the bodies wait until the component's class is defined, as it is wherever a
    // `Ref<T>` is used with a T that derives from it.
    template <class Base = Component>
    Base* LiveInline() const {
        Base* component = component_;
        return !owner_.expired() && component->lifeId_ == instanceId_ &&
                       component->InstanceId() == instanceId_
                   ? component
                   : nullptr;
    }
    template <class Base = Component>
    Base& ReachInline() const {
        Base* component = component_;
        if (owner_.expired() || component->lifeId_ != instanceId_) {
            return ReachOrThrow();
        }
        return *component;
    }

private:
    std::weak_ptr<Component> owner_;
    Component* component_ = nullptr;
    std::int64_t instanceId_ = 0;
};

}  // namespace detail

/// A checked weak reference to one life of a component.
///
/// It is false from the moment the component is disposed, and stays so when the pool hands the object out
/// again.
/// `->` and `*` throw `NullReferenceError` when there is nothing to reach. They do still reach a component
/// that has only just been disposed, as the clean-up of its children needs.
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* component) : RefBase(component) {}
    template <std::derived_from<T> U>
    Ref(const std::shared_ptr<U>& component) : RefBase(component.get()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : RefBase(other) {}

    T& operator*() const { return static_cast<T&>(ReachInline()); }
    T* operator->() const { return &**this; }

    /// The live component, or null. Not to be kept across a wait.
    T* Get() const { return static_cast<T*>(LiveInline()); }

    /// The same component if it is a U, else an empty reference.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Reach());
    }
};

}  // namespace OrvModel

template <class T>
struct std::hash<OrvModel::Ref<T>> {
    std::size_t operator()(const OrvModel::Ref<T>& ref) const {
        return std::hash<std::int64_t>()(ref.InstanceId());
    }
};
