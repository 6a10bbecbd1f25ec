#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <string>

#include "engine/bundles/asset_bundle.h"

namespace engine {

/// Unpacks a bundle file on another thread. Its owner polls it; destroying it waits for that thread.
class BundleRequest {
public:
    explicit BundleRequest(const std::string& path);

    /// Whether the load has ended.
    bool Poll();
    /// Null before the end, and when the file could not be read.
    const std::shared_ptr<AssetBundle>& Bundle() const { return bundle_; }

private:
    std::future<Archive> archive_;
    std::shared_ptr<AssetBundle> bundle_;
};

/// Loads all the assets of a bundle, a few at each poll, so that no frame pays for them all.
class AllAssetsRequest {
public:
    explicit AllAssetsRequest(std::shared_ptr<AssetBundle> bundle);

    /// Whether all are loaded. Throws `DataError` for a malformed one.
    bool Poll();
    const AssetList& AllAssets() const { return assets_; }

private:
    std::shared_ptr<AssetBundle> bundle_;
    std::size_t next_ = 0;
    AssetList assets_;
};

}  // namespace engine
