/*
 * Fills a collector from its properties and answers lookups by key. `Read` adds the entries to
 * `data`; `OnAssembled` then resolves those that stand for scene objects and builds `dict`, the
 * table that `GetObject` searches. Entries that have been read are therefore not found until
 * assembly has run.
 */
#include "core/scene/reference_collector.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/properties.h"
#include "engine/assets/sprite.h"
#include "engine/base/errors.h"

namespace OrvModel {
namespace {

ReferenceCollectorData ReadEntry(const engine::Properties& entry) {
    ReferenceCollectorData read{.key = entry.Require<std::string>("key")};
    if (std::shared_ptr<engine::TextAsset> text; entry.Read("text", text)) {
        read.gameObject = text;
    } else if (std::shared_ptr<engine::Sprite> sprite; entry.Read("sprite", sprite)) {
        read.gameObject = sprite;
    } else {
        // `gameObject` keeps its default alternative, an object handle, by which `OnAssembled`
        // knows that it has to look the object up.
        entry.Read("object", read.path);
    }
    return read;
}

}  // namespace

const EngineObject* ReferenceCollector::GetObject(std::string_view key) const {
    const auto found = dict.find(key);
    return found == dict.end() ? nullptr : &found->second;
}

void ReferenceCollector::Read(const engine::Properties& properties) {
    properties.ReadList(
        "data", [this](const engine::Properties& entry) { data.push_back(ReadEntry(entry)); }, "key");
    justRead_ = true;
}

void ReferenceCollector::OnAssembled() {
    // Resetting the flag while taking it limits the check to the first assembly after `Read`.
    const bool mustBeWhole = std::exchange(justRead_, false);
    dict.clear();
    for (ReferenceCollectorData& entry : data) {
        // Handles are looked up from the current owner at each assembly, so a copy refers to its
        // own parts and not to those of the object it was copied from.
        if (auto* object = std::get_if<engine::ObjectHandle>(&entry.gameObject)) {
            *object = entry.path.empty() ? Owner().FindNearest(entry.key) : Owner().Find(entry.path);
            if (mustBeWhole && !*object) {
                throw engine::DataError(NoSuchKey(entry.key));
            }
        }
        dict.try_emplace(entry.key, entry.gameObject);
    }
}

std::string ReferenceCollector::NoSuchKey(std::string_view key) const {
    return fmt::format("the ReferenceCollector of '{}' has no object for the key '{}'", Owner().Path(), key);
}

const ReferenceCollector& SceneObjectHelper::CollectorFor(const engine::SceneObject& sceneObject,
                                                          std::string_view key) {
    // The nested throw keeps the original error beneath the one that names the object and the key.
    try {
        return *sceneObject.Get<ReferenceCollector>();
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error(
            fmt::format("获取{}的ReferenceCollector key失败, key: {}", sceneObject.Name(), key)));
    }
}

}  // namespace OrvModel
