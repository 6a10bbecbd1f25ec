#pragma once

#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/rect.h"

namespace engine {

class Scene;
class SceneObject;

using ObjectHandle = Handle<SceneObject>;

/// Which of its values an object keeps when it gets a new parent.
enum class Keep { World, Local };

/// A node of the scene: a name, a transform, behaviours and ordered children. It is owned by its parent, a
/// root by the scene, and is deleted only between frames; so a reference to it is good for the rest of the
/// frame, and whatever is kept longer is a `Handle`. A stored template is a tree of these outside any scene.
class SceneObject final : public Tracked {
public:
    /// Makes an object outside any scene; `Scene::Create` makes one in it.
    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the root down to this object, joined by "/".
    std::string Path() const;

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// Its own flag, whatever its ancestors' are.
    bool IsActive() const { return active_; }
    /// In a scene, and active with all its ancestors.
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);

    /// Removes it, with all below it, at the end of the frame. Twice is harmless.
    void Destroy();
    /// Lets a root object survive scene loads.
    void KeepAcrossLoads() { keptAcrossLoads_ = true; }

    // The tree.

    ObjectHandle Parent() const;
    /// Becomes the last child of `parent`, unless it is its child already.
    void SetParent(SceneObject& parent, Keep keep = Keep::World);
    void MakeRoot(Keep keep = Keep::World);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    ObjectHandle Child(int index) const;
    /// The children as references. The tree must not be changed while this is walked.
    auto Children() const {
        return children_ | std::views::transform([](const auto& child) -> SceneObject& { return *child; });
    }
    int SiblingIndex() const;
    /// An index outside the siblings means the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The descendant at a path of names joined by "/", active or not.
    ObjectHandle Find(std::string_view path) const;
    /// The descendant of that name that is fewest levels down, active or not.
    ObjectHandle FindNearest(std::string_view name) const;
    /// The behaviour on the descendant at `path`.
    template <class T>
    Handle<T> Find(std::string_view path) const {
        const SceneObject* object = Descend(path);
        return object != nullptr ? object->Get<T>() : Handle<T>::Missing(NoSuchDescendant(path));
    }

    // The transform. A scale may be 0 or negative on any axis.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return rotation_; }
    void SetLocalRotation(Quat rotation) { rotation_ = rotation; }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale) { scale_ = scale; }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// The product of the scales from the root down.
    Vec3 Scale() const;

    Vec3 LocalToWorld(Vec3 point) const;
    /// An axis that is scaled to 0 is taken as unscaled.
    Vec3 WorldToLocal(Vec3 point) const;

    /// The transform as seen along z. For walks from the top, which already know the parent's `LocalBox`.
    Affine ToParentPlane(const Box& parentBox) const;
    Affine ToWorldPlane() const;

    /// Only widgets have a rectangle; it then decides the x and y of the local position.
    Rect* GetRect() { return rect_ ? &*rect_ : nullptr; }
    const Rect* GetRect() const { return rect_ ? &*rect_ : nullptr; }
    void SetRect(const Rect& rect) { rect_ = rect; }
    /// The rectangle in this object's own space; empty without one.
    Box LocalBox() const { return rect_ ? rect_->LocalBox(ParentBox()) : Box{}; }

    // Behaviours.

    /// In a scene, its `OnCreate` has run when this returns.
    template <class T>
    Handle<T> Add() {
        auto behaviour = std::make_unique<T>();
        Handle<T> handle = behaviour.get();
        Attach(std::move(behaviour), &CopyOf<T>);
        return handle;
    }
    /// The first behaviour that is a `T`, or null.
    template <class T>
    T* TryGet() const {
        for (const auto& behaviour : behaviours_) {
            if (auto* match = dynamic_cast<T*>(behaviour.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    Handle<T> Get() const {
        T* behaviour = TryGet<T>();
        return behaviour != nullptr ? Handle<T>(behaviour) : Handle<T>::Missing(NoSuchBehaviour(typeid(T)));
    }
    template <class T>
    Handle<T> GetOrAdd() {
        T* behaviour = TryGet<T>();
        return behaviour != nullptr ? Handle<T>(behaviour) : Add<T>();
    }
    /// The first `T` on this object or below it, depth first, active or not.
    template <class T>
    T* TryGetInTree() const {
        T* behaviour = TryGet<T>();
        for (auto child = children_.begin(); behaviour == nullptr && child != children_.end(); ++child) {
            behaviour = (*child)->TryGetInTree<T>();
        }
        return behaviour;
    }
    auto Behaviours() const {
        return behaviours_ | std::views::transform([](const auto& item) -> Behaviour& { return *item; });
    }

    // Building a tree outside the scene.

    void AppendChild(std::unique_ptr<SceneObject> child);
    /// Runs `OnAssembled` throughout the tree; an error reaches the caller.
    void FinishAssembly();

private:
    friend class Behaviour;
    friend class Scene;

    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    template <class T>
    static std::unique_ptr<Behaviour> CopyOf(const Behaviour& original) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(original));
        } else {
            return std::make_unique<T>();
        }
    }

    void Attach(std::unique_ptr<Behaviour> behaviour, Behaviour::Copier copier);
    std::unique_ptr<SceneObject> CopyTree() const;
    /// Every behaviour of the tree, parents first, for walks whose callbacks may change the tree.
    std::vector<Behaviour*> BehavioursInTree() const;
    void CollectBehaviours(std::vector<Behaviour*>& found) const;

    /// Throws for a stored template.
    Scene& HomeScene() const;
    Siblings& OwningList() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject* parent, Keep keep);
    void RefreshActive();
    void PropagateActive();

    Box ParentBox() const { return parent_ != nullptr ? parent_->LocalBox() : Box{}; }
    SceneObject* Descend(std::string_view path) const;
    std::string NoSuchDescendant(std::string_view path) const;
    std::string NoSuchBehaviour(const std::type_info& type) const;

    std::string name_;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    Siblings children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;

    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    std::optional<Rect> rect_;

    int layer_ = 0;
    bool active_ = true;
    bool activeInScene_ = false;
    bool keptAcrossLoads_ = false;
};

}  // namespace engine
