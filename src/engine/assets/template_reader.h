/*
 * Declares the reader that turns JSON text into a shared `Template`; it keeps references to the
 * asset store and the behaviour registry, so both must outlive it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/template.h"

namespace engine {

class Assets;
class BehaviourRegistry;
class NodeExpander;
class Properties;

/// Builds templates from their JSON files. Owned by `Assets`.
class TemplateReader {
public:
    TemplateReader(Assets& assets, const BehaviourRegistry& behaviours);
    // Defined out of line because destroying `expander_` needs the complete `NodeExpander`, which
    // is only forward-declared here.
    ~TemplateReader();

    /// Throws `DataError`.
    std::shared_ptr<Template> Read(const std::string& path, std::string_view json);

private:
    void Fill(SceneObject& object, const Properties& node, const std::string& place) const;

    Assets& assets_;
    const BehaviourRegistry& behaviours_;
    std::unique_ptr<NodeExpander> expander_;
};

}  // namespace engine
