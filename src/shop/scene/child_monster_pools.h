#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace OrvModel {

/// Recycles the scene objects that come and go: hens, eggs, chicks, customers, coins and carriers. The run
/// owns the one pool; the objects stay in the scene, inactive, wherever they last were.
class ChildMonsterPools {
public:
    static ChildMonsterPools& Instance();

    /// The object returned last under `name`, or else a new instance of the template at `key`, named `name`.
    engine::SceneObject& GetPools(const std::string& key, const std::string& name);
    /// Each object must be returned once only.
    void SetPools(const std::string& key, engine::SceneObject& object);

    /// Whether nothing under `key` is active. Throws for a key under which nothing was ever returned.
    bool IsAllOver(const std::string& key) const;
    /// Deactivates whatever has been activated while in the pool.
    void Recovery();

private:
    std::map<std::string, std::vector<engine::ObjectHandle>> PonlsDict;
};

}  // namespace OrvModel
