/*
 * Keeps returned scene objects in one list per name and hands them out again before loading a new
 * one. GetPools searches by its name argument and SetPools files by its key, so both need the same
 * string for an object to be reused. A handed-out object is no longer in the map, and only its
 * user can bring it back.
 */
#include "shop/scene/child_monster_pools.h"

#include <algorithm>

#include "engine/engine.h"
#include "resources/assets_helper.h"

namespace OrvModel {

ChildMonsterPools& ChildMonsterPools::Instance() {
    return engine::PerRun<ChildMonsterPools>();
}

engine::SceneObject& ChildMonsterPools::GetPools(const std::string& key, const std::string& name) {
    if (const auto found = PonlsDict.find(name); found != PonlsDict.end()) {
        std::vector<engine::ObjectHandle>& spares = found->second;
        // Takes from the back, so the last one returned goes out first, and drops empty handles
        // until a live object turns up.
        while (!spares.empty()) {
            engine::SceneObject* spare = spares.back().Get();
            spares.pop_back();
            // A scene change may have destroyed it.
            if (spare != nullptr) {
                spare->SetActive(true);
                return *spare;
            }
        }
    }
    engine::SceneObject& object = *AssetsHelper::LoadTemplate(key, true);
    object.SetName(name);
    object.SetActive(true);
    return object;
}

void ChildMonsterPools::SetPools(const std::string& key, engine::SceneObject& object) {
    PonlsDict[key].emplace_back(&object);
    object.SetActive(false);
}

bool ChildMonsterPools::IsAllOver(const std::string& key) const {
    return std::ranges::none_of(PonlsDict.at(key),
                                [](const engine::ObjectHandle& spare) { return spare && spare->IsActive(); });
}

void ChildMonsterPools::Recovery() {
    for (const auto& [key, spares] : PonlsDict) {
        for (const engine::ObjectHandle& spare : spares) {
            if (spare) {
                spare->SetActive(false);
            }
        }
    }
}

}  // namespace OrvModel
