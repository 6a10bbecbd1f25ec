#pragma once

#include <string>

#include "engine/assets/properties.h"
#include "engine/scene/behaviour.h"

namespace OrvModel {

/// Lets a template give a panel a name.
class PanelConfig final : public engine::Behaviour {
public:
    void Read(const engine::Properties& properties) override { properties.Read("PanelName", PanelName); }

    std::string PanelName;
};

}  // namespace OrvModel
