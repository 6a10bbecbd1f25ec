/*
 * Serves the assets of an unpacked archive and lets loaded bundles see into one another.
 * `FromArchive` enters each new bundle in a list that holds it weakly, and `EveryBundle` yields
 * those still alive. `LoadAsset` checks the path against the bundle's sorted path list before it
 * asks `Assets`, which was given `Files` to read bytes through and `Adopt` to pass decoded assets
 * to.
 */
#include "engine/bundles/asset_bundle.h"

#include <algorithm>
#include <set>

#include "engine/assets/audio_clip.h"
#include "engine/assets/behaviour_registry.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace engine {
namespace {

/// Bases let a few bytes stand for a huge tree, so the size of the files is no limit on this.
constexpr std::size_t kMostTemplateObjects = 200'000;

struct LoadedBundles {
    std::vector<std::weak_ptr<AssetBundle>> bundles;
};

// Returns owning pointers, so that no bundle dies while a caller loops over them. They stand in
// the order of loading, so the earliest bundle wins where several hold the same name.
std::vector<std::shared_ptr<AssetBundle>> EveryBundle() {
    std::vector<std::shared_ptr<AssetBundle>> alive;
    for (const auto& bundle : PerRun<LoadedBundles>().bundles) {
        if (auto held = bundle.lock()) {
            alive.push_back(std::move(held));
        }
    }
    return alive;
}

/// Draw lists and the platform's caches know a picture or a sound by its address, so neither may be freed
/// during the run. One that is loaded again with the same bytes is the same object, which keeps a cycle of
/// loading and unloading from growing.
template <class Medium>
std::shared_ptr<Medium> KeepForTheRun(std::shared_ptr<Medium> medium,
                                      const std::string& (Medium::*bytes)() const) {
    struct Kept {
        std::map<std::string, std::vector<std::shared_ptr<Medium>>> byPath;
    };
    auto& versions = PerRun<Kept>().byPath[medium->Path()];
    // Compares the full bytes with each version kept for this path. Changed contents get an entry
    // of their own, and the older object stays alive beside it.
    const auto same = std::ranges::find(versions, std::invoke(bytes, medium), bytes);
    return same != versions.end() ? *same : versions.emplace_back(std::move(medium));
}

std::size_t CountObjects(const SceneObject& object) {
    std::size_t count = 1;
    for (const SceneObject& child : object.Children()) {
        count += CountObjects(child);
    }
    return count;
}

// Cuts at the last dot: "Shop/door.json" gives "Shop/door". Without a dot `rfind` gives `npos` and
// the name stays whole. The result points into `name`, so it must not outlive those characters.
std::string_view WithoutExtension(std::string_view name) {
    return name.substr(0, name.rfind('.'));
}

}  // namespace

/// The bundle's own files, and for a path that it lacks those of the other loaded bundles.
class AssetBundle::Files final : public AssetFiles {
public:
    explicit Files(const AssetBundle& own) : own_(own) {}

    std::optional<std::string> Read(const std::string& name) const override {
        if (const auto found = own_.archive_.find(name); found != own_.archive_.end()) {
            return found->second;
        }
        // An asset that the bundle has under any extension is not completed from elsewhere. With
        // "Shop/door.json" of its own, a bundle gets nothing for "Shop/door.svg", even if another
        // bundle holds that file.
        if (!own_.Holds(WithoutExtension(name))) {
            for (const auto& other : EveryBundle()) {
                if (const auto found = other->archive_.find(name); found != other->archive_.end()) {
                    return found->second;
                }
            }
        }
        return std::nullopt;
    }

    // Gathers from all live bundles; the set merges a name that several hold and sorts the result.
    // The slash added to the folder keeps "Art" from matching "Arts/a.svg".
    std::vector<std::string> List(const std::string& folder) const override {
        std::set<std::string> names;
        for (const auto& bundle : EveryBundle()) {
            for (const auto& [name, bytes] : bundle->archive_) {
                if (folder.empty() || name.starts_with(folder + '/')) {
                    names.insert(name);
                }
            }
        }
        return {names.begin(), names.end()};
    }

private:
    const AssetBundle& own_;
};

// `Files` and the bound `Adopt` both keep this object's address, so a bundle must stay where it
// was built.
AssetBundle::AssetBundle(Archive archive)
    : archive_(std::move(archive)),
      assets_(std::make_unique<Assets>(std::make_unique<Files>(*this), GetBehaviourRegistry(),
                                       std::bind_front(&AssetBundle::Adopt, this))) {
    // Files that differ only in their extension fold into one path, and the set's order is what
    // the binary search in `Holds` relies on.
    std::set<std::string_view> paths;
    for (const auto& [name, bytes] : archive_) {
        // Files under `Styles/` can be read through `Files` but are no assets, so `LoadAsset`
        // gives null for them.
        if (!name.starts_with("Styles/")) {
            paths.insert(WithoutExtension(name));
        }
    }
    assetPaths_ = {paths.begin(), paths.end()};
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    try {
        return FromArchive(ReadArchive(path));
    } catch (const DataError& error) {
        WriteLog(LogLevel::Warning, error.what());
        return nullptr;
    }
}

std::shared_ptr<AssetBundle> AssetBundle::FromArchive(Archive archive) {
    // The constructor is private, which puts it out of reach of `std::make_shared`.
    const std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(archive)));
    auto& loaded = PerRun<LoadedBundles>().bundles;
    // Sweeping out dead entries at each load keeps the list from growing with every bundle ever
    // loaded.
    std::erase_if(loaded, [](const auto& other) { return other.expired(); });
    loaded.push_back(bundle);
    return bundle;
}

std::shared_ptr<const Template> AssetBundle::FindScene(const std::string& path) {
    for (const auto& bundle : EveryBundle()) {
        // The cast gives null both for a bundle without the path and for an asset there that is no
        // `Template`, and the search goes on.
        if (auto scene = std::dynamic_pointer_cast<Template>(bundle->LoadAsset(path))) {
            return scene;
        }
    }
    return nullptr;
}

bool AssetBundle::IsSceneBundle() const {
    return std::ranges::any_of(assetPaths_,
                               [](const std::string& path) { return path.starts_with("Scenes/"); });
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view path) {
    // After `Unload` the path list is empty, so `Holds` fails first and the null `assets_` is not
    // touched.
    return Holds(path) ? assets_->Load(path) : nullptr;
}

AssetList AssetBundle::LoadAllAssets() {
    AssetList all;
    for (const std::string& path : assetPaths_) {
        if (auto asset = LoadAsset(path)) {
            all.push_back(std::move(asset));
        }
    }
    return all;
}

void AssetBundle::Unload() {
    assetPaths_.clear();
    // Goes before the archive is cleared, because its `Files` refers to that archive.
    assets_.reset();
    archive_.clear();
}

bool AssetBundle::Holds(std::string_view path) const {
    return std::ranges::binary_search(assetPaths_, path, std::less<>());
}

std::shared_ptr<Asset> AssetBundle::Adopt(std::shared_ptr<Asset> decoded) {
    if (auto sprite = std::dynamic_pointer_cast<Sprite>(decoded)) {
        return KeepForTheRun(std::move(sprite), &Sprite::Svg);
    }
    if (auto clip = std::dynamic_pointer_cast<AudioClip>(decoded)) {
        return KeepForTheRun(std::move(clip), &AudioClip::Bytes);
    }
    if (const auto stored = std::dynamic_pointer_cast<Template>(decoded)) {
        // The count covers all templates decoded for this bundle and never goes down. A root with
        // two children, one of which has a child, adds 4.
        templateObjects_ += CountObjects(stored->Root());
        if (templateObjects_ > kMostTemplateObjects) {
            throw DataError(decoded->Path() + ".json: the bundle's templates are too large");
        }
    }
    return decoded;
}

}  // namespace engine
