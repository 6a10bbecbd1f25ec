#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

class AssetFiles;

/// Writes out what a template's nodes inherit through `base` and `style`. Owned by the template reader.
class NodeExpander {
public:
    explicit NodeExpander(const AssetFiles& files) : files_(files) {}

    /// The same tree without `base`, `style` or nulls. In it every node is an object, every `name` a text and
    /// every `children` a list. Throws `DataError`, naming `file`.
    nlohmann::json Expand(const nlohmann::json& root, const std::string& file);

private:
    using Json = nlohmann::json;

    /// Lays `node` over `result`: first its base, then its styles, then its own keys.
    void Apply(Json& result, const Json& node, const std::string& place, int depth);
    void ApplyChildren(Json& result, const Json& children, const std::string& place, int depth);
    const Json& Base(const std::string& path, const std::string& place);
    const Json& Style(const std::string& name, const std::string& place);
    std::map<std::string, Json> ReadStyles() const;

    const AssetFiles& files_;
    std::map<std::string, Json> bases_;
    std::optional<std::map<std::string, Json>> styles_;
    int nodesLeft_ = 0;
};

}  // namespace engine
