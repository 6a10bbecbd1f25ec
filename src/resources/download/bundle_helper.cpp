#include "resources/download/bundle_helper.h"

#include <filesystem>

#include "core/async/dispose_after.h"
#include "core/components/entity.h"
#include "core/define.h"
#include "core/helpers/md5_helper.h"
#include "resources/bundles/asset_bundle_helper.h"
#include "resources/bundles/path_helper.h"
#include "resources/bundles/resources_component.h"
#include "resources/download/bundle_downloader_component.h"

namespace OrvModel {
namespace {

OrvTask<> UpdateFiles(Ref<BundleDownloaderComponent> downloader) {
    const OrvTask<> compared = downloader->StartAsync();
    co_await compared;
    const OrvTask<> downloaded = downloader->DownloadAsync();
    co_await downloaded;
}

void LoadManifest() {
    using AssetBundleHelper::kManifestBundle;
    const auto resources = Game::Scene().GetComponent<ResourcesComponent>();
    resources->LoadOneBundle(kManifestBundle);
    auto manifest = std::dynamic_pointer_cast<engine::BundleManifest>(
        resources->GetAsset(kManifestBundle, "AssetBundleManifest"));
    if (!manifest) {
        throw InvalidCastError("The asset 'AssetBundleManifest' is not a bundle manifest.");
    }
    ResourcesComponent::SetAssetBundleManifestObject(std::move(manifest));
}

}  // namespace

OrvTask<> BundleHelper::DownloadBundle() {
    if (!Define::Current().IsAsync) {
        co_return;
    }
    try {
        const auto downloader = Game::Scene().AddComponent<BundleDownloaderComponent>();
        const OrvTask<> updated = DisposeAfter(downloader, UpdateFiles(downloader));
        co_await updated;
        LoadManifest();
    } catch (const std::exception&) {
        Log::Error(std::current_exception());
    }
}

std::string BundleHelper::GetBundleMD5(const VersionConfig& streamingVersionConfig,
                                       const std::string& bundleName) {
    const auto downloaded = std::filesystem::path(PathHelper::AppHotfixResPath()) / bundleName;
    if (std::filesystem::is_regular_file(downloaded)) {
        return MD5Helper::FileMD5(downloaded);
    }
    const auto shipped = streamingVersionConfig.FileInfoDict.find(bundleName);
    return shipped != streamingVersionConfig.FileInfoDict.end() ? shipped->second.MD5 : "";
}

}  // namespace OrvModel
