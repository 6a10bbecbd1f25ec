#include "engine/assets/assets.h"

#include <fmt/core.h>

#include "engine/assets/audio_clip.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template_reader.h"
#include "engine/base/errors.h"
#include "engine/rig/skeleton.h"

namespace engine {

Assets::Assets(std::unique_ptr<AssetFiles> files, const BehaviourRegistry& behaviours)
    : files_(std::move(files)), templates_(std::make_unique<TemplateReader>(*this, behaviours)) {}

Assets::~Assets() = default;

std::shared_ptr<Asset> Assets::Load(std::string_view path) {
    if (const auto found = loaded_.find(path); found != loaded_.end()) {
        return found->second;
    }
    const std::string key(path);
    if (!beingLoaded_.insert(key).second) {
        throw DataError(key + " refers to itself");
    }
    std::shared_ptr<Asset> asset;
    try {
        asset = Decode(key);
    } catch (...) {
        beingLoaded_.erase(key);
        throw;
    }
    beingLoaded_.erase(key);
    if (asset) {
        loaded_.emplace(key, asset);
    }
    return asset;
}

std::shared_ptr<Asset> Assets::Decode(const std::string& path) {
    if (auto json = files_->Read(path + ".json")) {
        return templates_->Read(path, *json);
    }
    if (auto svg = files_->Read(path + ".svg")) {
        return std::make_shared<Sprite>(path, std::move(*svg));
    }
    if (auto rig = files_->Read(path + ".rig")) {
        return std::make_shared<Skeleton>(path, *rig);
    }
    if (auto ogg = files_->Read(path + ".ogg")) {
        return std::make_shared<AudioClip>(path, std::move(*ogg));
    }
    for (const char* extension : {".jsonl", ".txt", ".bytes"}) {
        if (auto text = files_->Read(path + extension)) {
            return std::make_shared<TextAsset>(path, std::move(*text));
        }
    }
    return nullptr;
}

void Assets::ThrowNotFound(std::string_view path) {
    throw MissingError(fmt::format("there is no asset of the right kind at '{}'", path));
}

}  // namespace engine
