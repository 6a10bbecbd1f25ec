/*
 * Parses lists of the bundles that each bundle needs, and follows them to find all that one bundle
 * needs. The constructor limits and checks the lists once, so `AllDependencies` walks them without
 * further checks.
 */
#include "engine/bundles/bundle_manifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/properties.h"
#include "engine/bundles/archive.h"

namespace engine {
namespace {

/// Bounds the work of resolving a hostile manifest.
constexpr std::size_t kMostNames = 16'384;

}  // namespace

BundleManifest::BundleManifest(std::string path, std::string_view json) : Asset(std::move(path)) {
    const std::string file = Path() + ".manifest";
    const nlohmann::json document = ParseJson(json, file);
    const Properties bundles(document, file, nullptr);
    std::size_t names = 0;
    for (const std::string& bundle : bundles.Keys()) {
        std::vector<std::string>& needed = listed_[bundle];
        bundles.Read(bundle, needed);
        // A bundle with three dependencies adds 4, and one with an empty list still adds 1.
        names += 1 + needed.size();
        if (names > kMostNames) {
            bundles.Fail(bundle, "makes the manifest too large");
        }
        if (!std::ranges::all_of(needed, IsPlainRelativeName)) {
            bundles.Fail(bundle, "names a file outside the bundle folder");
        }
    }
}

std::vector<std::string> BundleManifest::AllDependencies(std::string_view bundle) const {
    std::vector<std::string> all;
    std::set<std::string_view> seen;
    const auto addListedFor = [&](std::string_view name) {
        if (const auto found = listed_.find(name); found != listed_.end()) {
            for (const std::string& needed : found->second) {
                // The views point at strings in `listed_`, not at the copies in `all`, which move
                // when that vector grows.
                if (seen.insert(needed).second) {
                    all.push_back(needed);
                }
            }
        }
    };
    addListedFor(bundle);
    // A cycle that leads back here shows in the list of the bundle that closes it.
    seen.insert(bundle);
    // `all` is both the result and the queue, and grows during the loop, so only an index will do.
    // If A needs B and C, and B needs C and D, the result is B, C, D.
    for (std::size_t index = 0; index < all.size(); ++index) {
        addListedFor(all[index]);
    }
    return all;
}

}  // namespace engine
