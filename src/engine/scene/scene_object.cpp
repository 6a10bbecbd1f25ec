/*
 * Maintains the object tree: ownership, order, activity, lookup by name and copying. Each object
 * sits in exactly one owning list, its parent's children or the scene's roots, and reordering
 * takes it out and puts it back. A null scene marks a stored template, for which operations that
 * need a scene throw. Whether an object is active in the scene is cached and pushed down the tree
 * when a flag changes.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/base/type_name.h"
#include "engine/scene/scene.h"

namespace engine {

std::string SceneObject::Path() const {
    return parent_ != nullptr ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    const bool wasActive = activeInScene_;
    PropagateActive();
    // The flags of the whole tree are settled before any behaviour is refreshed, so callbacks see
    // a consistent state.
    if (activeInScene_ != wasActive) {
        for (Behaviour* behaviour : BehavioursInTree()) {
            behaviour->RefreshRunning();
        }
    }
}

void SceneObject::PropagateActive() {
    const bool active = scene_ != nullptr && active_ && (parent_ == nullptr || parent_->activeInScene_);
    // An unchanged value ends the descent, since everything below depends only on it and on flags
    // of its own. If a parent is switched on above a child that is itself off, the child stays
    // inactive and its subtree is not visited.
    if (active != activeInScene_) {
        activeInScene_ = active;
        for (const auto& child : children_) {
            child->PropagateActive();
        }
    }
}

void SceneObject::Destroy() {
    HomeScene().doomedObjects_.emplace_back(this);
}

ObjectHandle SceneObject::Parent() const {
    return parent_;
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
    // Putting an object under itself or its own descendant would close a loop, and walks up
    // through the parents would never end.
    if (parent.IsWithin(*this) || &parent.HomeScene() != &HomeScene()) {
        throw std::invalid_argument(fmt::format("'{}' cannot be put under '{}'", Path(), parent.Path()));
    }
    MoveUnder(&parent, keep);
}

void SceneObject::MakeRoot(Keep keep) {
    MoveUnder(nullptr, keep);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

ObjectHandle SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return ObjectHandle::Missing(fmt::format("'{}' has no child number {}", Path(), index));
    }
    return children_[static_cast<std::size_t>(index)].get();
}

// A root is counted among the roots of the scene.
int SceneObject::SiblingIndex() const {
    const Siblings& siblings = OwningList();
    return static_cast<int>(std::ranges::find(siblings, this, &Siblings::value_type::get) - siblings.begin());
}

// The index counts the siblings without this object: in A B C D, moving A to 2 leaves B C D and
// inserts before D, giving B C A D. `Detach` keeps the parent, so `OwningList` still names the
// same list.
void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    Siblings& siblings = OwningList();
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

ObjectHandle SceneObject::Find(std::string_view path) const {
    SceneObject* object = Descend(path);
    return object != nullptr ? object : ObjectHandle::Missing(NoSuchDescendant(path));
}

// Searches level by level, and in sibling order within a level. The object itself is never the
// result.
ObjectHandle SceneObject::FindNearest(std::string_view name) const {
    std::vector<const SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children_) {
            if (child->name_ == name) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return ObjectHandle::Missing(NoSuchDescendant(name));
}

SceneObject* SceneObject::Descend(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ == name) {
            // The first child of that name decides. With two children "A", the path "A/B" looks
            // only in the first, even if just the second has a "B".
            return slash == std::string_view::npos ? child.get() : child->Descend(path.substr(slash + 1));
        }
    }
    return nullptr;
}

std::string SceneObject::NoSuchDescendant(std::string_view path) const {
    return fmt::format("there is no object '{}' under '{}'", path, Path());
}

std::string SceneObject::NoSuchBehaviour(const std::type_info& type) const {
    return fmt::format("there is no {} on '{}'", TypeName(type), Path());
}

void SceneObject::AppendChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

// Unlike `Scene::Introduce`, this calls the behaviours unguarded, so the first error ends the
// walk.
void SceneObject::FinishAssembly() {
    for (Behaviour* behaviour : BehavioursInTree()) {
        behaviour->OnAssembled();
    }
}

void SceneObject::Attach(std::unique_ptr<Behaviour> behaviour, Behaviour::Copier copier) {
    Behaviour& attached = *behaviours_.emplace_back(std::move(behaviour));
    attached.owner_ = this;
    attached.copier_ = copier;
    // The owner is set by now, so the callbacks can use it. Outside a scene none run; `Scene`
    // introduces the behaviours once the tree is placed.
    if (scene_ != nullptr) {
        Scene::Introduce({&attached});
    }
}

// The copy has no scene or parent, so attaching its behaviours runs no callbacks. It is not kept
// across loads, even if the original is. Each copier is handed on so that the copy can be copied
// in turn.
std::unique_ptr<SceneObject> SceneObject::CopyTree() const {
    auto copy = std::make_unique<SceneObject>(name_);
    copy->position_ = position_;
    copy->rotation_ = rotation_;
    copy->scale_ = scale_;
    copy->rect_ = rect_;
    copy->layer_ = layer_;
    copy->active_ = active_;
    for (const auto& behaviour : behaviours_) {
        copy->Attach(behaviour->copier_(*behaviour), behaviour->copier_);
    }
    for (const auto& child : children_) {
        copy->AppendChild(child->CopyTree());
    }
    return copy;
}

std::vector<Behaviour*> SceneObject::BehavioursInTree() const {
    std::vector<Behaviour*> found;
    CollectBehaviours(found);
    return found;
}

// An object's own behaviours come before those of its children, which sets the order of callbacks
// throughout a tree.
void SceneObject::CollectBehaviours(std::vector<Behaviour*>& found) const {
    for (const auto& behaviour : behaviours_) {
        found.push_back(behaviour.get());
    }
    for (const auto& child : children_) {
        child->CollectBehaviours(found);
    }
}

Scene& SceneObject::HomeScene() const {
    if (scene_ == nullptr) {
        throw std::logic_error(fmt::format("'{}' is a stored template, not an object of the scene", Path()));
    }
    return *scene_;
}

SceneObject::Siblings& SceneObject::OwningList() const {
    // The parent is tried first, so this throws only for the root of a stored template.
    return parent_ != nullptr ? parent_->children_ : HomeScene().roots_;
}

// The parent pointer is left as it was; the caller must insert the object again or let it be
// freed.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    Siblings& siblings = OwningList();
    // From the back: what was added last is what moves most.
    const auto place =
        std::ranges::find(siblings.rbegin(), siblings.rend(), this, &Siblings::value_type::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    // A reverse iterator's base lies one element further on, hence the step. For B in A B C,
    // `place.base()` is C and `std::next(place).base()` is B.
    siblings.erase(std::next(place).base());
    return self;
}

}  // namespace engine
