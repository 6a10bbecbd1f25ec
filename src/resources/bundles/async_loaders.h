#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/async/task.h"
#include "core/components/component.h"
#include "engine/bundles/bundle_requests.h"

namespace OrvModel {

/// Turns the engine's reading of a bundle file into a task. Whoever creates it disposes it after the load.
class AssetsBundleLoaderAsync final : public Component {
public:
    /// The result is null when the file could not be read.
    OrvTask<std::shared_ptr<engine::AssetBundle>> LoadAsync(const std::string& path);

    void Update();

private:
    void OnDispose() override;

    std::optional<engine::BundleRequest> request;
    OrvTaskCompletionSource<std::shared_ptr<engine::AssetBundle>> tcs;
};

/// The same for loading all the assets of a bundle.
class AssetsLoaderAsync final : public Component {
public:
    void Awake(const std::shared_ptr<engine::AssetBundle>& bundle) { assetBundle = bundle; }

    /// Fails when one of them is malformed.
    OrvTask<engine::AssetList> LoadAllAssetsAsync();

    void Update();

private:
    void OnDispose() override;

    OrvTask<> InnerLoadAllAssetsAsync();

    std::shared_ptr<engine::AssetBundle> assetBundle;
    std::optional<engine::AllAssetsRequest> request;
    OrvTaskCompletionSource<> tcs;
};

}  // namespace OrvModel
