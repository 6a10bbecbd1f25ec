#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace OrvModel {

/// A scene object or an asset.
using EngineObject = std::variant<engine::ObjectHandle, std::shared_ptr<engine::Asset>>;

struct ReferenceCollectorData {
    std::string key;
    EngineObject gameObject;
    /// For a scene object, the way to it from the collector's own. Empty means the nearest one named as the
    /// key.
    std::string path;
};

/// Orders entries by the bytes of their keys.
struct ReferenceCollectorDataComparer {
    bool operator()(const ReferenceCollectorData& a, const ReferenceCollectorData& b) const {
        return a.key < b.key;
    }
};

/// A template's table from keys to its own parts and to assets, through which code finds them. Of two entries
/// with one key, the first counts.
class ReferenceCollector final : public engine::Behaviour {
public:
    /// The asset under the key, or null when there is none of that type.
    template <std::derived_from<engine::Asset> T>
    std::shared_ptr<T> Get(std::string_view key) const {
        const auto* asset = std::get_if<std::shared_ptr<engine::Asset>>(GetObject(key));
        return asset != nullptr ? std::dynamic_pointer_cast<T>(*asset) : nullptr;
    }

    /// The scene object under the key, or a handle that is false and names the key when it is used.
    template <std::same_as<engine::SceneObject> T = engine::SceneObject>
    engine::ObjectHandle Get(std::string_view key) const {
        const auto* object = std::get_if<engine::ObjectHandle>(GetObject(key));
        return object != nullptr ? *object : engine::ObjectHandle::Missing(NoSuchKey(key));
    }

    /// The behaviour on the scene object under the key.
    template <std::derived_from<engine::Behaviour> T>
    engine::Handle<T> Find(std::string_view key) const {
        const engine::ObjectHandle object = Get(key);
        return object ? object->Get<T>() : engine::Handle<T>::Missing(NoSuchKey(key));
    }

    /// Null for an absent key.
    const EngineObject* GetObject(std::string_view key) const;

    void Read(const engine::Properties& properties) override;

    std::vector<ReferenceCollectorData> data;

private:
    void OnAssembled() override;
    std::string NoSuchKey(std::string_view key) const;

    std::map<std::string, EngineObject, std::less<>> dict;
    /// A copy of a live object may lack parts; a template that does is malformed.
    bool justRead_ = false;
};

namespace SceneObjectHelper {

/// The object's collector. Without one, throws an error that names the object and the key.
const ReferenceCollector& CollectorFor(const engine::SceneObject& sceneObject, std::string_view key);

/// What the object's collector has under the key; see `ReferenceCollector::Get`.
template <class T = engine::SceneObject>
auto Get(const engine::SceneObject& sceneObject, std::string_view key) {
    return CollectorFor(sceneObject, key).Get<T>(key);
}

}  // namespace SceneObjectHelper
}  // namespace OrvModel
