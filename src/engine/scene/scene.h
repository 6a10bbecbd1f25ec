#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routines.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Owns the root objects and runs the callbacks of all behaviours. The engine owns the one scene; loading
/// another replaces its contents.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;

    /// A new, empty, active root object.
    ObjectHandle Create(std::string name);

    /// Copies a stored template or a live object, with its name and its local values, to the roots or under
    /// `parent`.
    ObjectHandle Instantiate(const SceneObject& original);
    ObjectHandle Instantiate(const SceneObject& original, SceneObject& parent);

    /// With a leading "/" the path starts at a root; without, at any object of its first name.
    ObjectHandle Find(std::string_view path) const;

    /// The roots as references. The tree must not be changed while this is walked.
    auto Roots() const {
        return roots_ | std::views::transform([](const auto& root) -> SceneObject& { return *root; });
    }

    /// Every behaviour that is a `T`, running or not, in tree order.
    template <class T>
    std::vector<Handle<T>> FindAll() const {
        std::vector<Handle<T>> found;
        for (Behaviour* behaviour : AllBehaviours()) {
            if (auto* match = dynamic_cast<T*>(behaviour)) {
                found.emplace_back(match);
            }
        }
        return found;
    }

    // The engine's side, in the order of a frame.

    void BeginFrame() { routines_.BeginFrame(); }
    /// Destroys the roots that are not kept across loads, and puts copies of the children of `contents`
    /// there.
    void Replace(const SceneObject& contents);
    void StartBehaviours();
    void Update();
    void LateUpdate();
    void DeleteDestroyed();
    /// Tells every behaviour of the quit, then destroys everything.
    void Quit();

private:
    friend class Behaviour;
    friend class SceneObject;

    using Callback = void (Behaviour::*)();

    SceneObject& PlaceCopy(const SceneObject& original, SceneObject* parent);
    void Claim(SceneObject& object);
    static void Introduce(const std::vector<Behaviour*>& behaviours);
    static void RunPass(std::vector<Handle<Behaviour>>& members, Callback callback,
                        bool Behaviour::*staysInPass);
    static void Retire(Behaviour& behaviour);
    static void Delete(SceneObject& object);
    static void Delete(Behaviour& behaviour);
    static void ExpireTree(SceneObject& object);
    std::vector<Behaviour*> AllBehaviours() const;

    SceneObject::Siblings roots_;
    std::vector<Handle<Behaviour>> unstarted_;
    std::vector<Handle<Behaviour>> updated_;
    std::vector<Handle<Behaviour>> lateUpdated_;
    std::vector<ObjectHandle> doomedObjects_;
    std::vector<Handle<Behaviour>> doomedBehaviours_;
    Routines routines_;
};

Scene& GetScene();

}  // namespace engine
