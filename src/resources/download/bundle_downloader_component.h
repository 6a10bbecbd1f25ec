#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>

#include "core/async/task.h"
#include "core/components/component.h"
#include "resources/download/version_config.h"
#include "resources/download/web_request_async.h"

namespace OrvModel {

/// Brings the device's bundle folder up to date with the server. The root scene owns it for one update; once
/// disposed it leaves its parent, and the routines that wait for it are freed.
class BundleDownloaderComponent final : public Component {
public:
    void Awake() { Reset(); }

    /// Compares the manifests, deletes stale files and queues those that differ.
    OrvTask<> StartAsync();

    /// Fetches the queued files. It fails when one of them has failed three times; that one stays queued.
    OrvTask<> DownloadAsync();

    /// In percent of `TotalSize`.
    int Progress() const;

    std::deque<std::string> bundles;
    /// The bytes of all the files that were queued.
    std::int64_t TotalSize = 0;
    std::set<std::string> downloadedBundles;
    std::string downloadingBundle;

private:
    void OnDispose() override;
    void Reset();

    /// The response, through a `webRequest` that lasts for this one request.
    OrvTask<std::string> FetchAsync(std::string url);
    OrvTask<> ReadRemoteManifestAsync();
    /// False when every attempt has failed. Each failure is logged.
    OrvTask<bool> DownloadWithRetriesAsync(std::string name);
    const FileVersionInfo& RemoteInfo(const std::string& file) const;

    VersionConfig remoteVersionConfig;
    Ref<WebRequestAsync> webRequest;
};

}  // namespace OrvModel
