#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/async/task.h"
#include "core/components/component.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/bundles/bundle_manifest.h"

namespace OrvModel {

/// One loaded bundle ("AB") and the number of its users. The cache owns it; disposing it unloads the bundle.
class ABInfo final : public Component {
public:
    void Awake(const std::string& name, const std::shared_ptr<engine::AssetBundle>& bundle);

    std::string Name;
    int RefCount = 0;
    std::shared_ptr<engine::AssetBundle> AssetBundle;

private:
    void OnDispose() override;
};

/// Loads bundles with their dependencies, counts their users and caches their assets by name. The root scene
/// owns it. The game's own assets come from the resource folder, not from here.
class ResourcesComponent final : public Component {
public:
    /// Null until `BundleHelper::DownloadBundle` has run.
    static const std::shared_ptr<const engine::BundleManifest>& AssetBundleManifestObject();
    static void SetAssetBundleManifestObject(std::shared_ptr<const engine::BundleManifest> manifest);

    /// Adds a user to the bundle and to each of its dependencies, and loads those that had none.
    void LoadBundle(const std::string& assetBundleName);
    OrvTask<> LoadBundleAsync(std::string assetBundleName);
    void UnloadBundle(const std::string& assetBundleName);

    /// The same without the dependencies. A downloaded file goes before a shipped one.
    void LoadOneBundle(const std::string& assetBundleName);
    OrvTask<> LoadOneBundleAsync(std::string assetBundleName);
    void UnloadOneBundle(const std::string& assetBundleName);

    /// Throws when there is none.
    std::shared_ptr<engine::Asset> GetAsset(const std::string& bundleName,
                                            const std::string& assetName) const;
    void AddResource(const std::string& bundleName, const std::string& assetName,
                     std::shared_ptr<engine::Asset> resource);

    /// A line for each loaded bundle, with the number of its users.
    std::string DebugString() const;

private:
    void OnDispose() override;

    /// False when the bundle is not loaded.
    bool AddUser(const std::string& name);
    void Keep(const std::string& name, const std::shared_ptr<engine::AssetBundle>& bundle,
              const engine::AssetList& assets);

    std::map<std::string, std::map<std::string, std::shared_ptr<engine::Asset>>> resourceCache;
    std::map<std::string, std::shared_ptr<ABInfo>> bundles;
};

}  // namespace OrvModel
