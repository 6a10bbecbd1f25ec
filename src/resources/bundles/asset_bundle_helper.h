#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <vector>

/// The names of bundles ("AB") and the order in which they load. Answers are cached for the run.
namespace OrvModel::AssetBundleHelper {

/// The bundle that holds the manifest. It is the one name that keeps its case.
inline constexpr char kManifestBundle[] = "StreamingAssets";

const std::string& IntToString(int value);
/// Appends the extension of bundle files.
const std::string& StringToAB(const std::string& value);
const std::string& IntToAB(int value);
const std::string& BundleNameToLower(const std::string& value);

/// All that the bundle needs, however indirectly. Throws when bundles are in use and there is no manifest.
std::vector<std::string> GetDependencies(const std::string& assetBundleName);

/// For when the manifest is replaced.
void ForgetDependencies();

/// The bundle and all that it needs, each after its own dependencies. Throws for a cycle.
std::vector<std::string> GetSortedDependencies(const std::string& assetBundleName);

using Weights = tsl::ordered_map<std::string, std::int64_t>;

/// Enters the weights of the bundle and of those below it; `parents` is the way by which it was reached. A
/// bundle weighs the number of its dependencies plus their weights, and so more than any of them, however
/// many others share that one.
void CollectDependencies(std::vector<std::string>& parents, const std::string& assetBundleName,
                         Weights& info);

}  // namespace OrvModel::AssetBundleHelper
