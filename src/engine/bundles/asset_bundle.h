#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/bundles/archive.h"

namespace engine {

class Template;

inline constexpr std::string_view kBundleExtension = ".bundle";

using AssetList = std::vector<std::shared_ptr<Asset>>;

/// A zip file of assets in the formats of the resource folder, shared by whoever loaded it. While it is
/// loaded, the templates of other bundles can refer to its files and the scene loader finds its scenes.
class AssetBundle {
public:
    /// Null, with the reason in the log, when the file is missing or is no sound archive.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::shared_ptr<AssetBundle> FromArchive(Archive archive);

    /// The scene at this path in any loaded bundle, or null.
    static std::shared_ptr<const Template> FindScene(const std::string& path);

    /// Whether it holds anything under `Scenes/`.
    bool IsSceneBundle() const;

    /// Sorted; empty once it is unloaded.
    const std::vector<std::string>& AssetPaths() const { return assetPaths_; }

    /// Null for a path that is not among `AssetPaths`. Both throw `DataError` for a malformed asset.
    std::shared_ptr<Asset> LoadAsset(std::string_view path);
    AssetList LoadAllAssets();

    /// Lets go of the files and of all that was loaded from them. Instances of its templates live on.
    void Unload();

private:
    class Files;

    explicit AssetBundle(Archive archive);
    bool Holds(std::string_view path) const;
    std::shared_ptr<Asset> Adopt(std::shared_ptr<Asset> decoded);

    Archive archive_;
    std::vector<std::string> assetPaths_;
    std::unique_ptr<Assets> assets_;
    std::size_t templateObjects_ = 0;
};

}  // namespace engine
