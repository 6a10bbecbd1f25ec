/*
 * Turns a path into a shared asset: first from the cache, else by trying file extensions in turn,
 * passing the result to the adopter and keeping what that returns. Loads nest when an asset names
 * others, and the set of paths in progress stops cycles and overlong chains.
 */
#include "engine/assets/assets.h"

#include <fmt/core.h>

#include "engine/assets/audio_clip.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template_reader.h"
#include "engine/base/errors.h"
#include "engine/bundles/bundle_manifest.h"
#include "engine/rig/skeleton.h"

namespace engine {
namespace {

/// An asset loads those that it names from within its own load, so a long chain would exhaust the stack.
constexpr std::size_t kLongestChain = 8;

}  // namespace

// The reader gets `*this` before the cache and the adopter are constructed, so its constructor
// must not load anything.
Assets::Assets(std::unique_ptr<AssetFiles> files, const BehaviourRegistry& behaviours, Adopter adopt)
    : files_(std::move(files)),
      templates_(std::make_unique<TemplateReader>(*this, behaviours)),
      adopt_(std::move(adopt)) {}

// Defined here because the header only declares `TemplateReader`, whose full type the `unique_ptr`
// needs for deletion.
Assets::~Assets() = default;

std::shared_ptr<Asset> Assets::Load(std::string_view path) {
    if (const auto found = loaded_.find(path); found != loaded_.end()) {
        return found->second;
    }
    const std::string key(path);
    if (beingLoaded_.size() == kLongestChain) {
        throw DataError(key + " is at the end of too long a chain of references");
    }
    // Thrown outside the `try`, so the entry stays for the outer load that made it and will erase
    // it.
    if (!beingLoaded_.insert(key).second) {
        throw DataError(key + " refers to itself");
    }
    std::shared_ptr<Asset> asset;
    try {
        asset = Decode(key);
        if (asset && adopt_) {
            asset = adopt_(std::move(asset));
        }
    } catch (...) {
        // Without this, a later attempt at the same path would be reported as referring to itself.
        beingLoaded_.erase(key);
        throw;
    }
    beingLoaded_.erase(key);
    // A miss is not remembered, so the next load looks at the files again.
    if (asset) {
        loaded_.emplace(key, asset);
    }
    return asset;
}

// The order decides when several files share a path: "a.json" wins over "a.svg".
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
    if (auto manifest = files_->Read(path + ".manifest")) {
        return std::make_shared<BundleManifest>(path, *manifest);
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
