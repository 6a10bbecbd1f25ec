#pragma once

#include <string>

#include "core/async/task.h"
#include "resources/download/version_config.h"

namespace OrvModel::BundleHelper {

/// Updates the bundles from the server, then loads the manifest bundle. A failure is logged, and the task
/// completes all the same.
OrvTask<> DownloadBundle();

/// The digest of the copy that would be loaded: the downloaded one, or else the shipped one, or else "".
std::string GetBundleMD5(const VersionConfig& streamingVersionConfig, const std::string& bundleName);

}  // namespace OrvModel::BundleHelper
