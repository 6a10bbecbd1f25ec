/*
 * Spreads loading over repeated polls. `BundleRequest` unpacks on another thread but builds the
 * bundle in `Poll`, on the caller's thread, where `AllAssetsRequest` also loads its assets in
 * small batches.
 */
#include "engine/bundles/bundle_requests.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kAssetsPerPoll = 8;

}  // namespace

BundleRequest::BundleRequest(const std::string& path)
    : archive_(std::async(std::launch::async, ReadArchive, path)) {}

bool BundleRequest::Poll() {
    // `get` leaves the future invalid even when it throws, so success and failure both count as
    // ended, and later polls skip this block.
    if (archive_.valid() && archive_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        try {
            bundle_ = AssetBundle::FromArchive(archive_.get());
        } catch (const std::exception& error) {
            WriteLog(LogLevel::Warning, error.what());
        }
    }
    return !archive_.valid();
}

AllAssetsRequest::AllAssetsRequest(std::shared_ptr<AssetBundle> bundle) : bundle_(std::move(bundle)) {
    if (!bundle_) {
        throw MissingError("there is no bundle to load assets from");
    }
}

bool AllAssetsRequest::Poll() {
    const std::vector<std::string>& paths = bundle_->AssetPaths();
    // Twenty paths take three polls: 8, 8 and 4.
    for (int count = 0; count < kAssetsPerPoll && next_ < paths.size(); ++count, ++next_) {
        if (auto asset = bundle_->LoadAsset(paths[next_])) {
            assets_.push_back(std::move(asset));
        }
    }
    return next_ >= paths.size();
}

}  // namespace engine
