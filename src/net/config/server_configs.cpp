/*
 * Parses the address once, at `EndInit`; setting `Address` later leaves `IPEndPoint` unchanged.
 */
#include "net/config/server_configs.h"

#include "net/transport/network_helper.h"

namespace OrvModel {

void InnerConfig::EndInit() {
    AConfigComponent::EndInit();
    IPEndPoint = NetworkHelper::ToIPEndPoint(Address);
}

}  // namespace OrvModel
