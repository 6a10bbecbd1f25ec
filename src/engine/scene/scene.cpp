/*
 * Holds the tree of live objects and takes their behaviours from creation to destruction. New
 * copies are linked into the tree first and get their callbacks afterwards. `StartBehaviours`
 * moves created behaviours into the two update lists, which `Update` and `LateUpdate` then walk.
 * Destroying an object only queues a handle; `DeleteDestroyed` does the work later, so plain
 * pointers stay usable while callbacks run.
 */
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <utility>

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace engine {

ObjectHandle Scene::Create(std::string name) {
    SceneObject& object = *roots_.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    // The scene must be set first, because an object without one counts as inactive.
    Claim(object);
    object.PropagateActive();
    return &object;
}

ObjectHandle Scene::Instantiate(const SceneObject& original) {
    SceneObject& copy = PlaceCopy(original, nullptr);
    Introduce(copy.BehavioursInTree());
    return &copy;
}

ObjectHandle Scene::Instantiate(const SceneObject& original, SceneObject& parent) {
    // The copy joins the parent's scene, and a parent that is a stored template makes `HomeScene`
    // throw.
    SceneObject& copy = parent.HomeScene().PlaceCopy(original, &parent);
    Introduce(copy.BehavioursInTree());
    // By index: a callback may add behaviours.
    for (std::size_t next = 0; next < parent.behaviours_.size(); ++next) {
        Guarded([&] { parent.behaviours_[next]->OnChildInstantiated(); });
    }
    return &copy;
}

// Runs no callbacks, so the caller must pass the copy's behaviours to `Introduce`. The copy is
// complete before it is linked in, which lets an object be copied under itself. `OwningList` needs
// both the parent and the scene, so these are set before the insertion.
SceneObject& Scene::PlaceCopy(const SceneObject& original, SceneObject* parent) {
    std::unique_ptr<SceneObject> copy = original.CopyTree();
    SceneObject& placed = *copy;
    placed.parent_ = parent;
    Claim(placed);
    placed.OwningList().push_back(std::move(copy));
    placed.PropagateActive();
    return placed;
}

void Scene::Claim(SceneObject& object) {
    object.scene_ = this;
    for (SceneObject& child : object.Children()) {
        Claim(child);
    }
}

// Every `OnAssembled` comes before the first `OnCreate`, so an `OnCreate` can rely on the whole
// group being assembled. Behaviours added by these callbacks are not in the list; `Attach`
// introduces them itself.
void Scene::Introduce(const std::vector<Behaviour*>& behaviours) {
    for (Behaviour* behaviour : behaviours) {
        Guarded([behaviour] { behaviour->OnAssembled(); });
    }
    for (Behaviour* behaviour : behaviours) {
        Guarded([behaviour] { behaviour->OnCreate(); });
        behaviour->stage_ = Behaviour::Stage::Created;
        behaviour->RefreshRunning();
    }
}

ObjectHandle Scene::Find(std::string_view path) const {
    const bool fromRoot = path.starts_with('/');
    const std::string_view names = path.substr(fromRoot ? 1 : 0);
    const std::size_t slash = names.find('/');

    // For "/A/B" only the roots are queued, and those named "A" are asked for "B". For "A/B" the
    // children are queued too, so the search goes level by level and the match that starts nearest
    // to the roots wins. A start whose descent fails does not end the search.
    std::vector<SceneObject*> queue;
    for (SceneObject& root : Roots()) {
        queue.push_back(&root);
    }
    for (std::size_t next = 0; next < queue.size(); ++next) {
        SceneObject* start = queue[next];
        if (start->Name() == names.substr(0, slash)) {
            SceneObject* found =
                slash == std::string_view::npos ? start : start->Descend(names.substr(slash + 1));
            if (found != nullptr) {
                return found;
            }
        }
        if (!fromRoot) {
            for (SceneObject& child : start->Children()) {
                queue.push_back(&child);
            }
        }
    }
    return ObjectHandle::Missing(fmt::format("there is no object '{}' in the scene", path));
}

std::vector<Behaviour*> Scene::AllBehaviours() const {
    std::vector<Behaviour*> found;
    for (const SceneObject& root : Roots()) {
        root.CollectBehaviours(found);
    }
    return found;
}

void Scene::Replace(const SceneObject& contents) {
    for (SceneObject& root : Roots()) {
        if (!root.keptAcrossLoads_) {
            root.Destroy();
        }
    }
    // The old roots go now, with their `OnDestroyed` callbacks, before any new object is in place.
    DeleteDestroyed();

    // All the roots are in place before any callback runs, so that they can find one another.
    std::vector<Behaviour*> arrivals;
    for (const SceneObject& original : contents.Children()) {
        PlaceCopy(original, nullptr).CollectBehaviours(arrivals);
    }
    Introduce(arrivals);
}

void Scene::StartBehaviours() {
    // By index: a start may create further behaviours, which start in the same pass.
    for (std::size_t next = 0; next < unstarted_.size(); ++next) {
        // Held as a plain pointer, since `OnStart` may grow the list and move its entries.
        Behaviour* behaviour = unstarted_[next].Get();
        if (behaviour != nullptr && behaviour->stage_ == Behaviour::Stage::Created &&
            behaviour->IsRunning()) {
            // Set before the callback, so a behaviour that is listed twice starts only once.
            behaviour->stage_ = Behaviour::Stage::Started;
            updated_.emplace_back(behaviour);
            lateUpdated_.emplace_back(behaviour);
            Guarded([behaviour] { behaviour->OnStart(); });
        }
    }
    unstarted_.clear();
}

void Scene::Update() {
    RunPass(updated_, &Behaviour::OnUpdate, &Behaviour::updates_);
    routines_.Resume();
}

void Scene::LateUpdate() {
    RunPass(lateUpdated_, &Behaviour::OnLateUpdate, &Behaviour::lateUpdates_);
}

// Members that are not running are skipped but stay listed. The flag is read after the callbacks,
// so one that clears it leaves after this pass. The list must not grow during the walk, so
// `StartBehaviours` has to run outside it.
void Scene::RunPass(std::vector<Handle<Behaviour>>& members, Callback callback,
                    bool Behaviour::*staysInPass) {
    for (const Handle<Behaviour>& member : members) {
        if (Behaviour* behaviour = member.Get(); behaviour != nullptr && behaviour->IsRunning()) {
            Guarded([&] { (behaviour->*callback)(); });
        }
    }
    std::erase_if(members,
                  [&](const Handle<Behaviour>& member) { return !member || !(*member.*staysInPass); });
}

void Scene::DeleteDestroyed() {
    // The callbacks may destroy more.
    while (!doomedBehaviours_.empty() || !doomedObjects_.empty()) {
        // Taking the whole queue leaves an empty one for the callbacks to fill. The handles are
        // tested because an object may be queued twice or have gone with its ancestor.
        for (const Handle<Behaviour>& behaviour : std::exchange(doomedBehaviours_, {})) {
            if (behaviour) {
                Delete(*behaviour);
            }
        }
        for (const ObjectHandle& object : std::exchange(doomedObjects_, {})) {
            if (object) {
                Delete(*object);
            }
        }
    }
}

void Scene::Retire(Behaviour& behaviour) {
    if (behaviour.stage_ == Behaviour::Stage::Destroyed) {
        return;
    }
    behaviour.SetEnabled(false);
    // Marked before the callback, so that `OnDestroyed` runs at most once.
    behaviour.stage_ = Behaviour::Stage::Destroyed;
    Guarded([&] { behaviour.OnDestroyed(); });
}

void Scene::Delete(Behaviour& behaviour) {
    Retire(behaviour);
    // The message needs the type and the owner's name, so it is made before the erasure below
    // frees the behaviour.
    behaviour.Expire(fmt::format("the {} on '{}' has been destroyed", TypeName(typeid(behaviour)),
                                 behaviour.Owner().Name()));
    std::erase_if(behaviour.Owner().behaviours_,
                  [&](const auto& owned) { return owned.get() == &behaviour; });
}

void Scene::Delete(SceneObject& object) {
    // All `OnDestroyed` callbacks run while the tree is whole and its handles still work. Only
    // then do the handles expire, and dropping the result of `Detach` frees the tree.
    for (Behaviour* behaviour : object.BehavioursInTree()) {
        Retire(*behaviour);
    }
    ExpireTree(object);
    object.Detach();
}

void Scene::ExpireTree(SceneObject& object) {
    const std::string complaint = fmt::format("'{}' has been destroyed", object.Name());
    object.Expire(complaint);
    for (Behaviour& behaviour : object.Behaviours()) {
        behaviour.Expire(complaint);
    }
    for (SceneObject& child : object.Children()) {
        ExpireTree(child);
    }
}

void Scene::Quit() {
    for (Behaviour* behaviour : AllBehaviours()) {
        Guarded([behaviour] { behaviour->OnQuit(); });
    }
    // Tested afresh each time, because callbacks may add or remove roots.
    while (!roots_.empty()) {
        roots_.back()->Destroy();
        DeleteDestroyed();
    }
    routines_ = {};
}

}  // namespace engine
