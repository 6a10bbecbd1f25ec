#pragma once

#include <cstdint>
#include <string>

#include "core/app_type.h"
#include "core/components/entity.h"
#include "data/config/a_config_component.h"
#include "net/transport/ip_end_point.h"

/// The settings of a server deployment, one component each. The game reads none of them; a server process
/// fills them from its own start-up file.
namespace OrvModel {

/// Where a client connects.
class ClientConfig : public AConfigComponent {
public:
    std::string Address;
};

class DBConfig : public AConfigComponent {
public:
    std::string ConnectionString;
    std::string DBName;
};

class HttpConfig : public AConfigComponent {
public:
    std::string Url;
    std::int32_t AppId = 0;
    std::string AppKey;
    std::string ManagerSystemUrl;
};

/// The address on which the servers of the deployment reach this one. A reader fills `Address`;
/// `EndInit` parses it into `IPEndPoint`.
class InnerConfig : public AConfigComponent {
public:
    /// Throws `FormatError` when `Address` is not a numeric IPv4 address, a colon and a port.
    void EndInit() override;

    OrvModel::IPEndPoint IPEndPoint;
    std::string Address;
};

/// The addresses on which clients reach the process.
class OuterConfig : public AConfigComponent {
public:
    std::string Address;
    std::string Address2;
};

class RunServerConfig : public AConfigComponent {
public:
    std::string IP;
};

/// One process of the deployment and its roles.
class StartConfig : public Entity, public HideInHierarchy {
public:
    std::int32_t AppId = 0;
    OrvModel::AppType AppType = OrvModel::AppType::None;
    std::string ServerIP;
};

}  // namespace OrvModel
