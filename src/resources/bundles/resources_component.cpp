#include "resources/bundles/resources_component.h"

#include <filesystem>

#include "core/async/dispose_after.h"
#include "core/async/while_alive.h"
#include "core/components/component_factory.h"
#include "core/define.h"
#include "engine/base/errors.h"
#include "engine/engine.h"
#include "resources/bundles/asset_bundle_helper.h"
#include "resources/bundles/async_loaders.h"
#include "resources/bundles/path_helper.h"

namespace OrvModel {
namespace {

using AssetBundleHelper::BundleNameToLower;
using BundlePtr = std::shared_ptr<engine::AssetBundle>;

struct CurrentManifest {
    std::shared_ptr<const engine::BundleManifest> manifest;
};

std::vector<std::string> LoadOrder(const std::string& name) {
    std::vector<std::string> names = AssetBundleHelper::GetSortedDependencies(BundleNameToLower(name));
    std::erase(names, "");
    return names;
}

std::string FileOf(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path downloaded = fs::path(PathHelper::AppHotfixResPath()) / name;
    std::error_code ignored;
    return fs::is_regular_file(downloaded, ignored) ? downloaded : fs::path(PathHelper::AppResPath()) / name;
}

void RequireFound(const BundlePtr& bundle, const std::string& name) {
    if (!bundle) {
        throw engine::MissingError("assets bundle not found: " + name);
    }
}

OrvTask<BundlePtr> ReadBundleAsync(const std::string& name) {
    const auto loader = ComponentFactory::Create<AssetsBundleLoaderAsync>(FromPool::Yes);
    return DisposeAfter(loader, loader->LoadAsync(FileOf(name)));
}

OrvTask<engine::AssetList> ReadAssetsAsync(const BundlePtr& bundle) {
    if (bundle->IsSceneBundle()) {
        return {};
    }
    const auto loader = ComponentFactory::Create<AssetsLoaderAsync>(FromPool::Yes, bundle);
    return DisposeAfter(loader, loader->LoadAllAssetsAsync());
}

}  // namespace

void ABInfo::Awake(const std::string& name, const BundlePtr& bundle) {
    Name = name;
    AssetBundle = bundle;
    RefCount = 1;
}

void ABInfo::OnDispose() {
    if (const BundlePtr bundle = std::exchange(AssetBundle, nullptr)) {
        bundle->Unload();
    }
    Name.clear();
    RefCount = 0;
}

const std::shared_ptr<const engine::BundleManifest>& ResourcesComponent::AssetBundleManifestObject() {
    return engine::PerRun<CurrentManifest>().manifest;
}

void ResourcesComponent::SetAssetBundleManifestObject(
    std::shared_ptr<const engine::BundleManifest> manifest) {
    engine::PerRun<CurrentManifest>().manifest = std::move(manifest);
    AssetBundleHelper::ForgetDependencies();
}

void ResourcesComponent::LoadBundle(const std::string& assetBundleName) {
    for (const std::string& name : LoadOrder(assetBundleName)) {
        LoadOneBundle(name);
    }
}

OrvTask<> ResourcesComponent::LoadBundleAsync(std::string assetBundleName) {
    const std::vector<std::string> names = LoadOrder(assetBundleName);
    for (const std::string& name : names) {
        const OrvTask<> loaded = LoadOneBundleAsync(name);
        co_await loaded;
    }
}

void ResourcesComponent::UnloadBundle(const std::string& assetBundleName) {
    for (const std::string& name :
         AssetBundleHelper::GetSortedDependencies(BundleNameToLower(assetBundleName))) {
        UnloadOneBundle(name);
    }
}

void ResourcesComponent::LoadOneBundle(const std::string& assetBundleName) {
    if (AddUser(assetBundleName) || !Define::Current().IsAsync) {
        return;
    }
    const BundlePtr bundle = engine::AssetBundle::LoadFromFile(FileOf(assetBundleName));
    RequireFound(bundle, assetBundleName);
    Keep(assetBundleName, bundle, bundle->IsSceneBundle() ? engine::AssetList() : bundle->LoadAllAssets());
}

OrvTask<> ResourcesComponent::LoadOneBundleAsync(std::string assetBundleName) {
    if (AddUser(assetBundleName) || !Define::Current().IsAsync) {
        co_return;
    }
    const OrvTask<BundlePtr> opened = WhileAlive(this, ReadBundleAsync(assetBundleName));
    const BundlePtr bundle = co_await opened;
    RequireFound(bundle, assetBundleName);

    const OrvTask<engine::AssetList> decoded = WhileAlive(this, ReadAssetsAsync(bundle));
    const engine::AssetList assets = co_await decoded;
    // Another load of the same bundle may have ended in the meantime.
    if (!AddUser(assetBundleName)) {
        Keep(assetBundleName, bundle, assets);
    }
}

void ResourcesComponent::UnloadOneBundle(const std::string& assetBundleName) {
    const std::string& name = BundleNameToLower(assetBundleName);
    const auto found = bundles.find(name);
    if (found == bundles.end()) {
        throw engine::MissingError("not found assetBundle: " + name);
    }
    const std::shared_ptr<ABInfo> info = found->second;
    if (--info->RefCount > 0) {
        return;
    }
    bundles.erase(found);
    resourceCache.erase(name);
    info->Dispose();
}

std::shared_ptr<engine::Asset> ResourcesComponent::GetAsset(const std::string& bundleName,
                                                            const std::string& assetName) const {
    const auto cached = resourceCache.find(BundleNameToLower(bundleName));
    if (cached == resourceCache.end() || !cached->second.contains(assetName)) {
        throw engine::MissingError(fmt::format("not found asset: {} {}", bundleName, assetName));
    }
    return cached->second.at(assetName);
}

void ResourcesComponent::AddResource(const std::string& bundleName, const std::string& assetName,
                                     std::shared_ptr<engine::Asset> resource) {
    resourceCache[BundleNameToLower(bundleName)][assetName] = std::move(resource);
}

std::string ResourcesComponent::DebugString() const {
    std::string text;
    for (const auto& [name, info] : bundles) {
        text += fmt::format("{0}:{1}\n", info->Name, info->RefCount);
    }
    return text;
}

void ResourcesComponent::OnDispose() {
    for (const auto& [name, info] : std::exchange(bundles, {})) {
        info->Dispose();
    }
    resourceCache.clear();
}

bool ResourcesComponent::AddUser(const std::string& name) {
    const auto found = bundles.find(name);
    if (found != bundles.end()) {
        ++found->second->RefCount;
    }
    return found != bundles.end();
}

void ResourcesComponent::Keep(const std::string& name, const BundlePtr& bundle,
                              const engine::AssetList& assets) {
    for (const auto& asset : assets) {
        AddResource(name, asset->Name(), asset);
    }
    bundles.emplace(name, ComponentFactory::CreateWithParent<ABInfo>(this, FromPool::Yes, name, bundle));
}

}  // namespace OrvModel
