#include "core/game.h"

#include <memory>

#include "core/components/entity.h"
#include "core/components/object_pool.h"
#include "core/hotfix/hotfix.h"
#include "engine/engine.h"

namespace OrvModel::Game {
namespace {

struct Roots {
    std::shared_ptr<OrvModel::EventSystem> eventSystem;
    std::shared_ptr<OrvModel::Hotfix> hotfix;
    std::shared_ptr<OrvModel::ObjectPool> objectPool;
    std::shared_ptr<OrvModel::Scene> scene;
};

/// Out of line, so that reaching a root that exists costs next to nothing.
template <class T>
[[gnu::noinline]] void Make(std::shared_ptr<T>& root) {
    if constexpr (std::derived_from<T, Component>) {
        root = Component::Construct<T>();
        root->Name = "ClientM";
    } else {
        root = std::make_shared<T>();
    }
}

template <class T>
T& MadeOnFirstUse(std::shared_ptr<T> Roots::*member) {
    std::shared_ptr<T>& root = engine::PerRun<Roots>().*member;
    if (!root) {
        Make(root);
    }
    return *root;
}

}  // namespace

OrvModel::EventSystem& EventSystem() {
    return MadeOnFirstUse(&Roots::eventSystem);
}

OrvModel::Scene& Scene() {
    return MadeOnFirstUse(&Roots::scene);
}

OrvModel::ObjectPool& ObjectPool() {
    return MadeOnFirstUse(&Roots::objectPool);
}

OrvModel::Hotfix& Hotfix() {
    return MadeOnFirstUse(&Roots::hotfix);
}

void Close() {
    auto& roots = engine::PerRun<Roots>();
    if (roots.scene) {
        roots.scene->Dispose();
    }
    roots.scene.reset();
    if (roots.objectPool) {
        roots.objectPool->Dispose();
    }
    roots.objectPool.reset();
    roots.hotfix.reset();
    roots.eventSystem.reset();
}

}  // namespace OrvModel::Game
