#include "resources/download/bundle_downloader_component.h"

#include <exception>

#include "core/async/dispose_after.h"
#include "core/components/entity.h"
#include "core/helpers/saturate.h"
#include "core/time/delay.h"
#include "resources/bundles/path_helper.h"
#include "resources/download/bundle_folder.h"
#include "resources/download/bundle_helper.h"
#include "resources/download/global_config_component.h"

namespace OrvModel {
namespace {

constexpr int kAttempts = 3;
constexpr std::int64_t kRetryPauseMilliseconds = 1000;

std::string RemoteUrl(const std::string& file) {
    const auto& servers = GlobalConfigComponent::Instance()->GlobalProto;
    if (!servers) {
        throw NullReferenceError("The address of the download server has not been set.");
    }
    return servers->GetUrl() + "StreamingAssets/" + file;
}

OrvTask<std::string> ResponseOf(Ref<WebRequestAsync> request, std::string url) {
    const OrvTask<> received = request->DownloadAsync(url);
    co_await received;
    co_return request->Request->Body();
}

}  // namespace

OrvTask<> BundleDownloaderComponent::StartAsync() {
    const OrvTask<> remote = ReadRemoteManifestAsync();
    co_await remote;

    const OrvTask<std::string> fetched =
        FetchAsync(engine::FileUrl(PathHelper::AppResPath4Web() + "/" + kVersionFile));
    const std::string text = co_await fetched;
    const VersionConfig shipped = VersionConfig::Parse(text);

    BundleFolder::Prepare(remoteVersionConfig);
    for (const auto& [name, info] : remoteVersionConfig.FileInfoDict) {
        if (info.MD5 != BundleHelper::GetBundleMD5(shipped, info.File)) {
            bundles.push_back(info.File);
            TotalSize = SaturateAdd(TotalSize, info.Size);
        }
    }
}

OrvTask<> BundleDownloaderComponent::DownloadAsync() {
    while (!bundles.empty()) {
        downloadingBundle = bundles.front();
        bundles.pop_front();
        const OrvTask<bool> attempts = DownloadWithRetriesAsync(downloadingBundle);
        const bool succeeded = co_await attempts;
        const std::string name = std::exchange(downloadingBundle, "");
        if (!succeeded) {
            bundles.push_front(name);
            throw std::runtime_error(
                fmt::format("{} could not be downloaded in {} attempts", name, kAttempts));
        }
        downloadedBundles.insert(name);
    }
}

int BundleDownloaderComponent::Progress() const {
    constexpr double kPercent = 100;
    if (TotalSize == 0) {
        return 0;
    }
    double bytes = webRequest ? static_cast<double>(webRequest->ByteDownloaded()) : 0;
    for (const auto& [name, info] : remoteVersionConfig.FileInfoDict) {
        if (downloadedBundles.contains(info.File)) {
            bytes += static_cast<double>(info.Size);
        }
    }
    return SaturateCast<int>(bytes * kPercent / static_cast<double>(TotalSize));
}

void BundleDownloaderComponent::OnDispose() {
    Reset();
    if (const auto request = std::exchange(webRequest, nullptr)) {
        request->Dispose();
    }
    if (const auto parent = Entity()) {
        parent->RemoveComponent<BundleDownloaderComponent>();
    }
}

void BundleDownloaderComponent::Reset() {
    remoteVersionConfig = {};
    bundles.clear();
    TotalSize = 0;
    downloadedBundles.clear();
    downloadingBundle.clear();
}

OrvTask<std::string> BundleDownloaderComponent::FetchAsync(std::string url) {
    webRequest = ComponentFactory::Create<WebRequestAsync>(FromPool::Yes);
    return WhileAlive(this, DisposeAfter(webRequest, ResponseOf(webRequest, std::move(url))));
}

OrvTask<> BundleDownloaderComponent::ReadRemoteManifestAsync() {
    std::string url;
    try {
        url = RemoteUrl(kVersionFile);
        const OrvTask<std::string> fetched = FetchAsync(url);
        const std::string text = co_await fetched;
        remoteVersionConfig = VersionConfig::Parse(text);
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("url: " + url));
    }
}

OrvTask<bool> BundleDownloaderComponent::DownloadWithRetriesAsync(std::string name) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0) {
            co_await Delay(this, kRetryPauseMilliseconds);
        }
        try {
            const OrvTask<std::string> fetched = FetchAsync(RemoteUrl(name));
            const std::string bytes = co_await fetched;
            BundleFolder::Replace(RemoteInfo(name), bytes);
            co_return true;
        } catch (const std::exception&) {
            Log::Error("download bundle error: {0}\n{1}", name, engine::Describe(std::current_exception()));
        }
    }
    co_return false;
}

const FileVersionInfo& BundleDownloaderComponent::RemoteInfo(const std::string& file) const {
    for (const auto& [name, info] : remoteVersionConfig.FileInfoDict) {
        if (info.File == file) {
            return info;
        }
    }
    throw InvalidOperationError("The server does not list " + file);
}

}  // namespace OrvModel
