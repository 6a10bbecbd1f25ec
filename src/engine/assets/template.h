#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A stored tree of scene objects, which `Scene::Instantiate` copies. It is in no scene, so its behaviours do
/// not run; a change to it shows in every later copy.
class Template final : public Asset {
public:
    Template(std::string path, std::unique_ptr<SceneObject> root)
        : Asset(std::move(path)), root_(std::move(root)) {}

    SceneObject& Root() const { return *root_; }

private:
    std::unique_ptr<SceneObject> root_;
};

}  // namespace engine
