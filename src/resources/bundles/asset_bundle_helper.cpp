/*
 * Makes the names of bundles and works out an order of loading in which each bundle follows what
 * it depends on. GetSortedDependencies has CollectDependencies walk down from one bundle and weigh
 * all that it reaches, then sorts by weight. The walk asks GetDependencies, which reads the
 * manifest and caches the answer for the run. ForgetDependencies must therefore follow a change of
 * manifest, or the old answers stay in use.
 */
#include "resources/bundles/asset_bundle_helper.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>

#include "core/define.h"
#include "core/errors.h"
#include "core/helpers/saturate.h"
#include "engine/engine.h"
#include "resources/bundles/resources_component.h"

namespace OrvModel::AssetBundleHelper {
namespace {

using WeightLimits = std::numeric_limits<std::int64_t>;

// The name functions return references into these maps. A std::map leaves them valid when entries
// are added.
struct Caches {
    std::map<int, std::string> IntToStringDict;
    std::map<std::string, std::string> StringToABDict;
    // Entered beforehand, so the lookup finds this name and never lowers it.
    std::map<std::string, std::string> BundleNameToLowerDict{{kManifestBundle, kManifestBundle}};
    std::map<std::string, std::vector<std::string>> DependenciesCache;
};

template <class Key, class Value, class Compute>
const Value& Cached(std::map<Key, Value> Caches::*member, const Key& key, Compute compute) {
    std::map<Key, Value>& cache = engine::PerRun<Caches>().*member;
    const auto found = cache.find(key);
    // compute runs only on a miss and before anything is inserted, so if it throws nothing is
    // cached and the next call tries again.
    return (found != cache.end() ? found : cache.emplace(key, compute()).first)->second;
}

}  // namespace

const std::string& IntToString(int value) {
    return Cached(&Caches::IntToStringDict, value, [&] { return std::to_string(value); });
}

const std::string& StringToAB(const std::string& value) {
    return Cached(&Caches::StringToABDict, value,
                  [&] { return value + std::string(engine::kBundleExtension); });
}

const std::string& IntToAB(int value) {
    return StringToAB(IntToString(value));
}

const std::string& BundleNameToLower(const std::string& value) {
    return Cached(&Caches::BundleNameToLowerDict, value, [&] {
        std::string lower = value;
        // Taking the character as unsigned matters, because tolower is undefined for negative
        // values other than EOF.
        std::ranges::transform(value, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return lower;
    });
}

std::vector<std::string> GetDependencies(const std::string& assetBundleName) {
    return Cached(&Caches::DependenciesCache, assetBundleName, [&]() -> std::vector<std::string> {
        if (!Define::Current().IsAsync) {
            return {};
        }
        const auto& manifest = ResourcesComponent::AssetBundleManifestObject();
        if (!manifest) {
            throw NullReferenceError("The bundle manifest has not been loaded.");
        }
        return manifest->AllDependencies(assetBundleName);
    });
}

void ForgetDependencies() {
    engine::PerRun<Caches>().DependenciesCache.clear();
}

std::vector<std::string> GetSortedDependencies(const std::string& assetBundleName) {
    std::vector<std::string> parents;
    Weights info;
    CollectDependencies(parents, assetBundleName, info);

    std::vector<std::string> names;
    for (const auto& [name, weight] : info) {
        names.push_back(name);
    }
    // If A needs B and C, and B needs C, then C weighs 0, B weighs 1 and A weighs (1 + 1) + (0 +
    // 1) = 3, which gives C, B, A. Equal weights keep the order in which the walk met them.
    std::ranges::stable_sort(names, {}, [&info](const std::string& name) { return info.at(name); });
    return names;
}

void CollectDependencies(std::vector<std::string>& parents, const std::string& assetBundleName,
                         Weights& info) {
    // The entry also marks the bundle as visited, so one that several others share is walked once.
    // The 0 is provisional, but no one reads it early: a bundle still being weighed is in parents,
    // and the caller's cycle check stops there first.
    if (!info.try_emplace(assetBundleName, 0).second) {
        return;
    }
    parents.push_back(assetBundleName);
    std::int64_t weight = 0;
    for (const std::string& dependency : GetDependencies(assetBundleName)) {
        if (std::ranges::find(parents, dependency) != parents.end()) {
            throw InvalidOperationError(
                fmt::format("包有循环依赖，请重新标记: {} {}", assetBundleName, dependency));
        }
        // Weights double with each level, so a longer chain cannot be weighed.
        const bool isTooDeep = parents.size() > WeightLimits::digits;
        if (!isTooDeep) {
            CollectDependencies(parents, dependency, info);
            // Where each bundle needs all those below it, the weights run 0, 1, 3, 7 and so on.
            // The + 1 cannot overflow, as a bundle that reaches the maximum throws before its
            // weight is entered.
            weight = SaturateAdd(weight, info.at(dependency) + 1);
        }
        if (isTooDeep || weight == WeightLimits::max()) {
            throw InvalidOperationError("The dependencies are nested too deeply: " + parents.front());
        }
    }
    // Looked up afresh, since the calls above may have added entries and moved the stored ones.
    info.at(assetBundleName) = weight;
    // Leaves only the current path in parents; otherwise a dependency shared by two siblings would
    // pass for a cycle.
    parents.pop_back();
}

}  // namespace OrvModel::AssetBundleHelper
