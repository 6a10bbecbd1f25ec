#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

namespace OrvModel {

/// Fills the text widget on its object with a row of the `Language` table, once, when it starts.
class Label final : public engine::Behaviour {
public:
    int id = 0;
    std::string preStr;
    std::string afterStr;

    void Read(const engine::Properties& properties) override;

private:
    void OnStart() override;

    engine::Handle<engine::Text> labelText;
};

}  // namespace OrvModel
