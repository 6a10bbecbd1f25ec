#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// Shows a text in its rectangle. What does not fit overflows. Unlike an image, it lets the pointer through
/// unless it is told to block.
class Text final : public Graphic {
public:
    Text() { blocks = false; }

    /// UTF-8.
    std::string text;
    TextFormat format;
    /// The outline's thickness at the full size, in canvas units; 0 is none. It fades with `color`.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};

    /// The text as it is set now.
    const TextLayout& Layout() const;

    void Paint(const Placement& placement, DrawList& list) const override;
    void Read(const Properties& properties) override;

private:
    /// A layout, with all that it was made from.
    struct Cache {
        std::string text;
        TextFormat format;
        Vec2 room;
        TextLayout layout;
    };

    const TextLayout& LayoutIn(Vec2 room) const;

    mutable std::optional<Cache> cache_;
};

}  // namespace engine
