#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Base of the widgets that show something in their object's rectangle, and that the pointer can hit.
class Graphic : public Widget {
public:
    Color color;
    /// Whether the pointer stops here, however transparent it is.
    bool blocks = true;

    bool BlocksPointer() const final { return blocks; }
    void Read(const Properties& properties) override;
};

}  // namespace engine
