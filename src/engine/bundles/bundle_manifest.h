#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// Says which bundles each bundle needs. It is itself an asset, in the manifest bundle.
class BundleManifest final : public Asset {
public:
    /// Throws `DataError`.
    BundleManifest(std::string path, std::string_view json);

    /// The bundles listed for this one, then those that they need in turn. Empty for an unknown bundle.
    std::vector<std::string> AllDependencies(std::string_view bundle) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> listed_;
};

}  // namespace engine
