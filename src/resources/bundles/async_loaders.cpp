/*
 * Lets callers await bundle and asset requests: a load call starts the request and returns a task,
 * and repeated calls of Update poll the request and complete that task.
 */
#include "resources/bundles/async_loaders.h"

namespace OrvModel {

OrvTask<std::shared_ptr<engine::AssetBundle>> AssetsBundleLoaderAsync::LoadAsync(const std::string& path) {
    tcs = {};
    request.emplace(path);
    return tcs.Task();
}

void AssetsBundleLoaderAsync::Update() {
    if (request && request->Poll()) {
        // The request stays set when done, so a later Update can come here again for the same
        // task.
        tcs.TrySetResult(request->Bundle());
    }
}

void AssetsBundleLoaderAsync::OnDispose() {
    tcs = {};
    request.reset();
}

OrvTask<engine::AssetList> AssetsLoaderAsync::LoadAllAssetsAsync() {
    const OrvTask<> loaded = InnerLoadAllAssetsAsync();
    co_await loaded;
    co_return request->AllAssets();
}

OrvTask<> AssetsLoaderAsync::InnerLoadAllAssetsAsync() {
    tcs = {};
    request.emplace(assetBundle);
    return tcs.Task();
}

void AssetsLoaderAsync::Update() {
    // The request is kept after completion because LoadAllAssetsAsync still reads its assets, so
    // the second test stops further polling.
    if (!request || tcs.IsCompleted()) {
        return;
    }
    try {
        if (!request->Poll()) {
            return;
        }
    } catch (...) {
        // Hands the failure to whoever awaits the task instead of the caller of Update.
        tcs.SetException(std::current_exception());
        return;
    }
    tcs.SetResult();
}

void AssetsLoaderAsync::OnDispose() {
    tcs = {};
    assetBundle.reset();
    request.reset();
}

}  // namespace OrvModel
