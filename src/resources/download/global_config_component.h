#pragma once

#include <optional>
#include <string>

#include "core/components/component.h"
#include "core/components/instance.h"
#include "core/log/log.h"

namespace OrvModel {

/// Where the servers are.
struct GlobalProto {
    /// The address of this platform's downloads. It is also written to the log.
    std::string GetUrl() const {
        std::string url = AssetBundleServerUrl + "Android/";
        Log::Debug(url);
        return url;
    }

    /// Ends in "/".
    std::string AssetBundleServerUrl;
    std::string Address;
};

/// Holds the settings of the download. The root scene owns it.
class GlobalConfigComponent final : public Component, public WithInstance<GlobalConfigComponent> {
public:
    void Awake() { SetInstance(this); }

    /// There is no default server: this is empty unless `Init` was given an address.
    std::optional<OrvModel::GlobalProto> GlobalProto;
};

}  // namespace OrvModel
